// Holly Hollow: a small top-down Christmas game.
#include <allegro.h>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/TitleScreen.h"
#include "game/Game.h"
#include "game/ReplayTrace.h"
#include "game/campaign/LevelOrder.h"
#include "game/campaign/SavedProgress.h"
#include "support/DataPath.h"
#include "support/Display.h"
#include "support/InputFile.h"
#include "support/InputSeam.h"
#include "support/PlayerNotice.h"
#include "support/QuitSignal.h"
#include "support/RecordingGuard.h"
#include "support/Settings.h"

namespace {

const int USAGE_EXIT_STATUS = 2;
const int NO_DATA_EXIT_STATUS = 1;
const int UNPACED_PASSES_PER_MS = 3;
const int RECORDING_FAILED_EXIT_STATUS = 1;

// The recording may not be written over anything the game reads.
bool recordingTargetFree(const Options& options, std::string& error)
{
    std::string level = options.levelPath.empty() ? dataPath(levelPathOf(VILLAGE_LEVEL).c_str()) : options.levelPath;
    std::string map = mapPathOfLevel(level);
    std::vector<std::string> files = {level, options.replayPath};
    if (!map.empty()) {
        files.push_back(dataPath(map.c_str()));
    }
    std::string which;
    if (recordingWouldReplace(options.recordPath, files, {dataPath("Data")}, which)) {
        error = "the recording " + options.recordPath + " would replace " + which
                + ", which the game reads";
        return false;
    }
    if (recordingWouldReplaceKept(options.recordPath, {defaultProgressFile(), defaultSettingsFile()}, which)) {
        error = "the recording " + options.recordPath + " would replace " + which
                + " (or its temporary file), which the game keeps for the player";
        return false;
    }
    return true;
}

// A level named on the command line must be a file that can be read; said
// before any window opens rather than after the title and the menu.
bool levelReadable(const std::string& path, std::string& error)
{
    std::string why;
    FILE* file = openInputFile(path.c_str(), "r", why);
    if (file == nullptr) {
        // The reason without the file's name, which the message puts first.
        std::string named = path + ": ";
        if (why.compare(0, named.size(), named) == 0) {
            why = why.substr(named.size());
        }
        error = std::string("cannot read the level file '") + path + "': " + why;
        return false;
    }
    fclose(file);
    return true;
}

// Without a home folder (HOME unset and no account's home) there is nowhere
// to keep progress or settings: said once, on standard error and the menu.
void sayWhenNothingIsKept()
{
    if (!defaultProgressFile().empty() && !defaultSettingsFile().empty()) {
        return;
    }
    fprintf(stderr, "holly-hollow: no home folder (HOME is not set, and the account names none): "
                    "progress and settings will not be kept\n");
    tellPlayer("No home folder: progress and settings are not kept.");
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
    if (!options.recordPath.empty()
        && (!recordingTargetFree(options, error) || !startRecording(options.recordPath.c_str(), error))) {
        fprintf(stderr, "holly-hollow: %s\n", error.c_str());
        return 1;
    }
    if (options.unpaced) {
        setPassesPerMillisecond(UNPACED_PASSES_PER_MS);
    }
    if (!options.replayPath.empty()) {
        std::string note = limitReplay(options.until);
        if (!note.empty()) {
            fprintf(stderr, "holly-hollow: %s\n", note.c_str());
        }
    }

    Game* game = new Game();
    game->chosenLevelPath = options.levelPath;
    // A headless replay is a check: it reads and writes none of the
    // player's files.
    if (!options.headless) {
        setProgressFile(defaultProgressFile());
        setStartSettings(defaultSettingsFile(), overrides);
        sayWhenNothingIsKept();
    }
    if (options.headless) {
        startUpHeadless();
    } else {
        startUp();
    }
    catchQuitSignals();
    if (!options.replayPath.empty()) {
        startTrace(options.traceEvery);
    }
    bool leave = runTitleScreen();
    while (!key[KEY_ESC] && !leave) {
        leave = game->mainMenu();
        if (!leave) {
            game->playSequence();
        }
    }
    stopTrace();
    stopInput();
    delete game;
    // A recording that could not be written whole was said at once; the
    // status says it again.
    return recordingWriteFailure().empty() ? 0 : RECORDING_FAILED_EXIT_STATUS;
}
END_OF_MAIN()
