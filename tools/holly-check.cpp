// holly-check LEVEL...: checks level files the way the game reads them and
// prints every fault as "file:line:column: error: text" (or "warning:").
// Run it from the folder the game starts in: the map and picture paths in a
// level are read from there. Exit status 0 when no level has an error, 1
// when one has, 2 on a wrong command line.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/Game.h"
#include "game/level/LevelCheck.h"
#include "support/Fatal.h"
#include "support/LinkedList.h"
#include "support/DataPath.h"

namespace {

const char* const USAGE =
    "usage: holly-check LEVEL...\n"
    "Checks Holly Hollow level files and the maps they name, as the game reads\n"
    "them: from ./Data, or else from the data installed beside holly-check.\n"
    "Prints file:line:column: error|warning: text for each fault; exit status\n"
    "0 clean, 1 errors found.\n";

int listLength(const ListNode* node)
{
    int iLength = 0;
    for (; node != nullptr; node = node->link) {
        iLength++;
    }
    return iLength;
}

// The game's own refusal of a level, thrown out of its loader so the
// checker can go on with the next file.
struct GameRefusal {
    std::string message;
};

void throwRefusal(const char* message)
{
    throw GameRefusal{message};
}

// A level that checks clean is loaded by the game itself, which must build
// what the checker read. The level is opened as the game opens a level
// named on its command line, whatever the length of its path.
void loadInGame(const char* levelPath, const CheckedLevel& checked, LevelReport& report)
{
    Game game;
    game.chosenLevelPath = levelPath;
    try {
        game.loadLevel();
    } catch (const GameRefusal& refusal) {
        report.error(-1, "the game refuses the level: " + refusal.message);
        return;
    }
    int iBlocks = listLength(game.blocks);
    int iNpcs = listLength(game.npcs);
    if (game.mapWidth != checked.mapWidth || game.mapHeight != checked.mapHeight
        || iBlocks != checked.blockCount || iNpcs != checked.npcCount
        || static_cast<int>(game.checkpoints.size()) != checked.checkpointCount) {
        report.error(-1, "the game loads a different level than the checker read ("
                             + std::to_string(iBlocks) + " blocks, " + std::to_string(iNpcs)
                             + " characters, " + std::to_string(game.checkpoints.size())
                             + " checkpoints)");
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs(USAGE, stderr);
        return 2;
    }
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(USAGE, stdout);
            return 0;
        }
        if (argv[i][0] == '-' && argv[i][1] != '\0') {
            fprintf(stderr, "holly-check: unknown option %s\n", argv[i]);
            fputs(USAGE, stderr);
            return 2;
        }
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "holly-check: could not start Allegro\n");
        return 2;
    }
    set_color_depth(24);
    // The map and pictures a level names are found the way the game finds
    // them: in ./Data, or else in the data installed beside this program.
    // With neither, the paths stay as they are and each missing file is
    // reported where the level names it.
    std::string notFound;
    chooseDataFolder(executablePath(argv[0]), notFound);
    setFatalHandler(throwRefusal);
    int iErrors = 0;
    for (int i = 1; i < argc; i++) {
        LevelReport report;
        CheckedLevel checked = checkLevel(argv[i], report);
        if (report.errorCount() == 0) {
            loadInGame(argv[i], checked, report);
        }
        for (const std::string& line : formatReport(report)) {
            printf("%s\n", line.c_str());
        }
        iErrors += report.errorCount();
    }
    return iErrors > 0 ? 1 : 0;
}
END_OF_MAIN()
