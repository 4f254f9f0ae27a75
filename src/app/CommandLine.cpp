/*
 * Turns the program's arguments into an Options record, or into one line saying what is wrong. The
 * parser walks the words once from left to right, storing each option as it is met, and checks
 * combinations only after the last word. Numeric values pass through one strict reader that leaves
 * the default in place when it refuses a word. Nothing is printed or opened here: the caller acts
 * on the flags and prints the texts.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifndef HOLLY_VERSION
// Must be a quoted string, since versionText joins it to its neighbours as literals.
#define HOLLY_VERSION "0"
#endif

namespace {

// The usage text and the --scale error spell this limit out as 8, so all three change together.
const int MAX_SCALE = 8;

// A whole number in [low, high], nothing else on the word.
bool readNumber(const char* cText, int iLow, int iHigh, int& iValue)
{
    // strtol would read an empty word as 0 and stop at its end, so "" would otherwise pass as a
    // valid volume of 0.
    if (cText == nullptr || *cText == '\0') {
        return false;
    }
    char* cEnd = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale error would reject a good
    // number.
    errno = 0;
    long iRead = strtol(cText, &cEnd, 10);
    // The end pointer catches trailing text: "12x" stops at the x, and "abc" stops at its first
    // letter.
    if (errno != 0 || *cEnd != '\0' || iRead < iLow || iRead > iHigh) {
        return false;
    }
    // The range check comes first, so the cast cannot lose digits where long is wider than int.
    iValue = static_cast<int>(iRead);
    return true;
}

} // namespace

const char* usageText()
{
    return "Usage: holly-hollow [OPTION]...\n"
           "A small top-down Christmas game.\n"
           "\n"
           "  -h, --help        show this text and leave\n"
           "  -v, --version     show the version and leave\n"
           "  --fullscreen      take the whole screen instead of a window\n"
           "  --window          play in a window instead of the whole screen\n"
           "  --scale N         draw the 640x480 picture N times larger (1 to 8)\n"
           "  --music-volume N  the songs' volume in percent (0 to 100; 0 is off)\n"
           "  --sound-effects on|off\n"
           "                    sound effects on or off\n"
           "                    (these five override the saved settings for this run only)\n"
           "  --level FILE      play another level file\n"
           "  --record FILE     write this play's input to FILE\n"
           "  --replay FILE     play back a recorded input FILE and print a trace\n"
           "  --headless        with --replay: no window, no sound\n"
           "  --trace-every N   with --replay: one trace line every N frames (default 1)\n"
           "  --unpaced         with --replay: three game passes per millisecond instead\n"
           "                    of one, as an unpaced loop ran (the trace must not change)\n"
           "  --until STAMP     with --replay: end the replay at game clock STAMP (ms) even\n"
           "                    when the recording goes on, or after a long idle end\n";
}

const char* versionText()
{
    return "holly-hollow " HOLLY_VERSION "\n";
}

bool parseCommandLine(int argc, const char* const* argv, Options& options, std::string& error)
{
    for (int i = 1; i < argc; i++) {
        const char* cArg = argv[i];
        // Null when the option is the last word.
        const char* cValue = i + 1 < argc ? argv[i + 1] : nullptr;
        bool takesValue = strcmp(cArg, "--scale") == 0 || strcmp(cArg, "--level") == 0 ||
                          strcmp(cArg, "--record") == 0 || strcmp(cArg, "--replay") == 0 ||
                          strcmp(cArg, "--trace-every") == 0 || strcmp(cArg, "--music-volume") == 0 ||
                          strcmp(cArg, "--sound-effects") == 0 || strcmp(cArg, "--until") == 0;
        // Past this check cValue is not null for the options listed above, so their branches use
        // it untested.
        if (takesValue && cValue == nullptr) {
            error = std::string("option ") + cArg + " needs a value";
            return false;
        }
        if (strcmp(cArg, "--help") == 0 || strcmp(cArg, "-h") == 0) {
            // Parsing goes on, so "--help --bogus" is still an error.
            options.help = true;
        } else if (strcmp(cArg, "--version") == 0 || strcmp(cArg, "-v") == 0) {
            options.version = true;
        } else if (strcmp(cArg, "--fullscreen") == 0) {
            options.fullscreen = true;
        } else if (strcmp(cArg, "--window") == 0) {
            options.windowed = true;
        } else if (strcmp(cArg, "--music-volume") == 0) {
            if (!readNumber(cValue, 0, 100, options.musicVolume)) {
                error = std::string("--music-volume wants a whole number from 0 to 100, not '") + cValue + "'";
                return false;
            }
            // Steps over the value, or the next pass would read it as an option. Any word is taken
            // as the value: "--level --help" names a level file called --help.
            i++;
        } else if (strcmp(cArg, "--sound-effects") == 0) {
            if (strcmp(cValue, "on") != 0 && strcmp(cValue, "off") != 0) {
                error = std::string("--sound-effects wants on or off, not '") + cValue + "'";
                return false;
            }
            options.soundEffects = strcmp(cValue, "on") == 0 ? 1 : 0;
            i++;
        } else if (strcmp(cArg, "--headless") == 0) {
            options.headless = true;
        } else if (strcmp(cArg, "--unpaced") == 0) {
            options.unpaced = true;
        } else if (strcmp(cArg, "--scale") == 0) {
            // The lowest accepted value is 1, which keeps 0 free to mean that no scale was given.
            if (!readNumber(cValue, 1, MAX_SCALE, options.scale)) {
                error = std::string("--scale wants a whole number from 1 to 8, not '") + cValue + "'";
                return false;
            }
            i++;
        } else if (strcmp(cArg, "--trace-every") == 0) {
            if (!readNumber(cValue, 1, 1000000, options.traceEvery)) {
                error = std::string("--trace-every wants a whole number of frames, not '") + cValue + "'";
                return false;
            }
            i++;
        } else if (strcmp(cArg, "--until") == 0) {
            if (!readNumber(cValue, 0, 2147483647, options.until)) {
                error = std::string("--until wants a game clock in milliseconds, not '") + cValue + "'";
                return false;
            }
            i++;
        } else if (takesValue) {
            // Only the three path options get this far, and --replay is the fallback. A new option
            // added to takesValue needs its own branch above, or its value lands in replayPath.
            std::string& target = strcmp(cArg, "--level") == 0    ? options.levelPath
                                  : strcmp(cArg, "--record") == 0 ? options.recordPath
                                                                  : options.replayPath;
            target = cValue;
            i++;
        } else {
            error = std::string("unknown option '") + cArg + "'";
            return false;
        }
    }
    // Checked after the loop so that word order does not matter: "--headless --replay FILE" and
    // "--replay FILE --headless" both pass.
    if (options.fullscreen && options.windowed) {
        error = "--fullscreen and --window cannot be used together";
        return false;
    }
    if (options.headless && options.replayPath.empty()) {
        error = "--headless only goes with --replay";
        return false;
    }
    // Clock 0 is a valid stamp, so unset is -1 and the test is >= 0.
    if (options.until >= 0 && options.replayPath.empty()) {
        error = "--until only goes with --replay";
        return false;
    }
    if (options.unpaced && options.replayPath.empty()) {
        error = "--unpaced only goes with --replay";
        return false;
    }
    if (!options.recordPath.empty() && !options.replayPath.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    return true;
}
