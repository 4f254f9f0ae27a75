// The game's command line. With no options the game behaves as it always
// has: a 640 x 480 window, the village level, no recording.
#pragma once

#include <string>

struct Options {
    bool help = false;
    bool version = false;
    bool fullscreen = false;   // ask for the whole screen instead of a window
    int scale = 1;             // draw the 640 x 480 picture this many times larger
    bool scaleGiven = false;   // --scale was asked for (the whole screen otherwise takes the largest)
    std::string levelPath;     // another level file to play; empty: the village
    std::string recordPath;    // write the play's input changes here
    std::string replayPath;    // feed a recorded play back instead of real input
    bool headless = false;     // replay into memory bitmaps, no window
    int traceEvery = 1;        // replay trace: one line every this many frames
    bool unpaced = false;      // replay three passes per millisecond (a check)
};

// Reads argv into options. Returns true when the line was understood;
// otherwise error holds one line saying what is wrong.
bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error);

// The usage text printed by --help and after a mistake.
const char* usageText();

// "holly-hollow VERSION".
const char* versionText();
