// Feeds arbitrary bytes to the level checker and the level loader as the
// level file. The map path the bytes name is kept when it is a plain file
// of the scratch folder and otherwise replaced by the scratch map, so that
// the run stays about the level file's tokens and does not read a device. A file the game refuses
// with a message ends the load by a thrown FuzzFatalEnd instead of an exit.
#include <allegro.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "FuzzWorld.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "game/Game.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTokens.h"

namespace {

bool isScratchFile(const char* cPath)
{
    struct stat info;
    return strchr(cPath, '/') == nullptr && stat(cPath, &info) == 0 && S_ISREG(info.st_mode);
}

// The input with its map path word swapped for the scratch map where the
// loader could not open it.
std::string withOpenableMap(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    if (size == 0) {
        return text;
    }
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (stream == nullptr) {
        return text;
    }
    LevelEntry entry;
    bool header = true;
    for (int i = 0; i < LEVEL_ENTRY_COUNT && header; i++) {
        header = readLevelEntry(stream, entry);
    }
    if (header) {
        long afterHeader = ftell(stream);
        char cPath[LEVEL_WORD_SIZE];
        if (readWord(stream, cPath, sizeof cPath) && !isScratchFile(cPath)) {
            size_t start = static_cast<size_t>(afterHeader);
            while (start < size && isTokenSpace(data[start])) {
                start++;
            }
            size_t end = static_cast<size_t>(ftell(stream));
            text.replace(start, end - start, FUZZ_MAP_NAME);
        }
    }
    fclose(stream);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpFuzzWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string level = withOpenableMap(data, size);
    writeFuzzFile("level.txt", level.data(), level.size());
    // A running clock, so that a ram's first animation step is taken.
    msClock = 12345;
    screenWidth = 640;
    screenHeight = 480;
    Game game;
    game.levelPath = "level.txt";
    try {
        // The checker reads the same bytes with the same readers, reporting
        // (a clean level is then loaded by the game itself).
        LevelReport report;
        checkLevel("level.txt", report);
        formatReport(report);
        game.loadLevel();
    } catch (const FuzzFatalEnd&) {
        // Refused with a message: what the load made so far goes with the
        // game, as the leak check at exit sees.
        return 0;
    }
    checkLoadedGame(game);
    return 0;
}
