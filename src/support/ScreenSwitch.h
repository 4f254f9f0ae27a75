// Alt+Enter: the player switches between a window and the whole screen, on
// the title, in the menus and in play; the choice is kept as the setting
// Options shows (and saves). The Enter of an Alt+Enter is no Enter for the
// screens: from its press until it is let go it picks nothing, closes no
// message and starts no level.
#pragma once

struct Settings;

// Once a pass, with the keys of the pass in place (the input seam calls
// it, so a replay sees the same): notes an Alt+Enter that went down.
void watchScreenSwitchKeys();

// The Enter held now is an Alt+Enter's.
bool enterSwitchesScreen();

// Either Enter key is down, and it is no Alt+Enter's.
bool enterDown();

// Forgets the keys seen (a test's fresh start).
void forgetScreenSwitchKeys();

// When an Alt+Enter came since the last call and the game has a display:
// sets the other mode (full screen or a window, at the setting's scale) and
// keeps it as the setting. True when the screen changed: the caller shows
// its picture again. Without a display (a headless replay) the request is
// only taken.
bool switchScreenIfAsked();

// Sets the mode the settings ask for: window or full screen, and the
// scale. When it cannot be had the mode before comes back and the answer is
// false (the game ends when neither can be set).
bool setModeForSettings(const Settings& settings);
