// The game's command line. With no options the game behaves as it always
// has (a 640 x 480 window unless the player's settings say otherwise, the
// village level, no recording).
#pragma once

#include <string>

struct Options {
    bool help = false;
    bool version = false;
    // These four override the player's settings for this run only; unset
    // (false, 0, -1), the settings hold.
    bool fullscreen = false;   // ask for the whole screen instead of a window
    bool windowed = false;     // ask for a window instead of the whole screen
    int scale = 0;             // draw the 640 x 480 picture this many times larger
    int musicVolume = -1;      // the songs' volume in percent
    int soundEffects = -1;     // 1: sound effects on, 0: off
    std::string levelPath;     // another level file to play; empty: the village
    std::string recordPath;    // write the play's input changes here
    std::string replayPath;    // feed a recorded play back instead of real input
    bool headless = false;     // replay into memory bitmaps, no window
    int traceEvery = 1;        // replay trace: one line every this many frames
    bool unpaced = false;      // replay three passes per millisecond (a check)
    int until = -1;            // replay: end at this game clock; -1: at the recording's end
};

// Reads argv into options. Returns true when the line was understood;
// otherwise error holds one line saying what is wrong.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error);

// The usage text printed by --help and after a mistake.
const char* usageText();

// "holly-hollow VERSION".
const char* versionText();
