// Holly Hollow: a small top-down Christmas game.
#include <allegro.h>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/TitleScreen.h"
#include "game/Game.h"
#include "game/ReplayTrace.h"
#include "support/DataPath.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/QuitSignal.h"
#include "support/RecordingGuard.h"

#include <string>
#include <vector>

namespace {

const int USAGE_EXIT_STATUS = 2;
const int NO_DATA_EXIT_STATUS = 1;
const int UNPACED_PASSES_PER_MS = 3;
const int RECORDING_FAILED_EXIT_STATUS = 1;
const char* const VILLAGE_LEVEL_PATH = ".//Data//Levels//level1.txt";

// The recording may not be written over anything the game reads.
bool recordingTargetFree(const Options& options, std::string& error)
{
    std::string level = options.levelPath.empty() ? dataPath(VILLAGE_LEVEL_PATH) : options.levelPath;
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
    setDisplayOptions(options.fullscreen, options.scale);

    // The input files are opened before any window, so a wrong name ends
    // the program at once.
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

    Game* game = new Game();
    game->chosenLevelPath = options.levelPath;
    if (options.headless) {
        startUpHeadless();
    } else {
        startUp();
    }
    catchQuitSignals();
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
    // A recording that could not be written whole was said at once; the
    // status says it again.
    return recordingWriteFailure().empty() ? 0 : RECORDING_FAILED_EXIT_STATUS;
}
END_OF_MAIN()
