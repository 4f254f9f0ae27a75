// Holly Hollow: a small top-down Christmas game.
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/TitleScreen.h"
#include "game/Game.h"
#include "game/ReplayTrace.h"
#include "game/SavedProgress.h"
#include "support/DataPath.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/Settings.h"

namespace {

const int USAGE_EXIT_STATUS = 2;
const int NO_DATA_EXIT_STATUS = 1;
const int UNPACED_PASSES_PER_MS = 3;

// A level named on the command line must be a file that can be read; said
// before any window opens rather than after the title and the menu.
bool levelReadable(const std::string& path, std::string& error)
{
    struct stat status;
    FILE* file = fopen(path.c_str(), "r");
    if (file == nullptr) {
        error = std::string("cannot read the level file '") + path + "': " + strerror(errno);
        return false;
    }
    bool plain = fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
    fclose(file);
    if (!plain) {
        error = std::string("cannot read the level file '") + path + "': not a plain file";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        fprintf(stderr, "holly-hollow: %s\n%s", error.c_str(), usageText());
        return USAGE_EXIT_STATUS;
    }
    if (options.help) {
        fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        fputs(versionText(), stdout);
        return 0;
    }

    // The data is looked for before any window opens: without it there is
    // nothing to show.
    std::string notFound;
    if (!chooseDataFolder(executablePath(argv[0]), notFound)) {
        fprintf(stderr, "holly-hollow: %s", notFound.c_str());
        return NO_DATA_EXIT_STATUS;
    }
    SettingsOverrides overrides;
    overrides.fullscreen = options.fullscreen ? 1 : options.windowed ? 0 : -1;
    overrides.scale = options.scale;
    overrides.musicVolume = options.musicVolume;
    overrides.soundEffects = options.soundEffects;

    // The input files are opened before any window, so a wrong name ends
    // the program at once.
    if (!options.levelPath.empty() && !levelReadable(options.levelPath, error)) {
        fprintf(stderr, "holly-hollow: %s\n", error.c_str());
        return 1;
    }
    if (!options.replayPath.empty() && !startReplay(options.replayPath.c_str(), error)) {
        fprintf(stderr, "holly-hollow: %s\n", error.c_str());
        return 1;
    }
    if (!options.recordPath.empty() && !startRecording(options.recordPath.c_str(), error)) {
        fprintf(stderr, "holly-hollow: %s\n", error.c_str());
        return 1;
    }
    if (options.unpaced) {
        setPassesPerMillisecond(UNPACED_PASSES_PER_MS);
    }

    Game* game = new Game();
    game->chosenLevelPath = options.levelPath;
    // A headless replay is a check: it reads and writes none of the
    // player's files.
    if (!options.headless) {
        setProgressFile(defaultProgressFile());
        setStartSettings(defaultSettingsFile(), overrides);
    }
    if (options.headless) {
        startUpHeadless();
    } else {
        startUp();
    }
    if (!options.replayPath.empty()) {
        startTrace(options.traceEvery);
    }
    runTitleScreen();
    bool leave = false;
    while (!key[KEY_ESC] && !leave) {
        leave = game->mainMenu();
        if (!leave) {
            game->playSequence();
        }
    }
    stopTrace();
    stopInput();
    delete game;
    return 0;
}
END_OF_MAIN()
