#pragma once

#include <string>

// Starts the library and every service the game needs: the 640 x 480 24-bit
// graphics mode, the timer, keyboard, mouse and sound. Ends the process on a
// failure it cannot go on from; without a usable sound device the game runs
// silently.
void startUp();

// Where startUp reads the player's settings (window or full screen, scale,
// volume) before it sets the mode, and the command line's word on top of
// them; "" reads none.
struct SettingsOverrides;
void setStartSettings(const std::string& path, const SettingsOverrides& overrides);

// Start-up for a replay with no window: no display, timer, keyboard, mouse or
// sound; the screen is a 640 x 480 memory picture.
void startUpHeadless();
