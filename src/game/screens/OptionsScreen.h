// The Options screen, opened from the main menu: window or full screen,
// scale, music volume, sound effects, and "Back". Up and Down (or the
// pointer) pick a line, Left and Right change its value, Enter, Space or a
// click steps it on (or goes back). Changes take effect at once and are kept
// in the settings file when the screen closes. The scale shown is the one
// in effect (a scale that did not fit shows as the one the picture has).
// Alt+Enter switches the screen here too. Escape leaves the game, as
// everywhere.
#pragma once

#include <string>

#include "support/Settings.h"

struct BITMAP;

enum OptionLine { OPTION_SCREEN, OPTION_SCALE, OPTION_MUSIC, OPTION_EFFECTS, OPTION_BACK, OPTION_COUNT };

const int MENU_SCALE_LIMIT = 4;

struct OptionsState {
    Settings chosen;          // what the screen shows and the run uses
    bool scaleStepped = false;  // the player changed the scale here
    int scaleLimit = MENU_SCALE_LIMIT;  // the largest scale offered (that fits)
    int highlight = -1;       // the line in RED; -1: none
    bool back = false;        // "Back" was picked, or Escape is held
    int lastPointerX = -1;
    int lastPointerY = -1;
    bool buttonHeld = true;   // held when the screen opened: let go first
    bool upHeld = true;
    bool downHeld = true;
    bool leftHeld = true;
    bool rightHeld = true;
    bool pickHeld = true;
    bool dirty = true;        // the look changed since the last present
};

// The text of one line, e.g. "Music volume:  70%".
std::string optionText(const Settings& settings, int line);

// A line's value one step on (step 1) or back (-1); the scale runs 1 to
// scaleLimit (at most 4 here: a larger one is set in the file or on the
// command line) and goes round at the ends; the music goes in tens of
// percent and stops at off and at 100%.
Settings stepOption(const Settings& settings, int line, int step, int scaleLimit = MENU_SCALE_LIMIT);

// Draws the lines into the lower part of the menu picture.
void drawOptions(BITMAP* menu, const OptionsState& state);

// One pass: input, the changes it makes (applyDisplay called when the screen
// or the scale changed; it returns false when the new mode could not be set,
// and the change is taken back; else it puts the scale in effect into
// settings), the redraw and, when present is true, the present.
typedef bool (*DisplayApply)(Settings& settings);
void optionsPass(BITMAP* menu, OptionsState& state, DisplayApply applyDisplay, bool present);

// The whole screen in the menu's picture, until Back or Escape.
void runOptionsScreen(BITMAP* menu);
