// Level memory benchmark: loads a level of many characters (2,000 unless
// given) on the real pictures and map, and prints the heap the load holds,
// per character, and the process's peak resident size.
// Run from the folder that holds Data:  build/bench-level-memory [characters]
#include <allegro.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "support/Display.h"
#include "game/Game.h"
#include "support/Timing.h"

namespace {

const char* const MAP_PATH = ".//Data//Levels//level1map.txt";

// A level of frozen characters on the cells of a 50-column grid.
std::string manyCharacters(int count)
{
    std::string text = "Bench 1 1 Many 2 2 Start 17 18 Version 1 0\n";
    text += std::string(MAP_PATH) + "\n0\n" + std::to_string(count) + "\n";
    for (int i = 0; i < count; i++) {
        text += "FROZEN " + std::to_string(2 + i % 50) + " " + std::to_string(2 + i / 50) +
                " 0 100 200 Hello\n";
    }
    return text;
}

// Heap bytes in use, the large blocks the C library maps on their own (a
// picture) included.
size_t heapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap a loaded level of that many characters holds, or 0 when the
// level file cannot be written.
size_t heldByLoad(int count)
{
    char cPath[] = "/tmp/holly-bench-XXXXXX";
    int fd = mkstemp(cPath);
    std::string level = manyCharacters(count);
    if (fd < 0 || write(fd, level.data(), level.size()) != static_cast<ssize_t>(level.size())) {
        fprintf(stderr, "could not write the level file\n");
        return 0;
    }
    close(fd);
    Game* game = new Game();
    game->levelPath = cPath;
    size_t before = heapInUse();
    game->loadLevel();
    size_t held = heapInUse() - before;
    delete game;
    unlink(cPath);
    return held;
}

} // namespace

int main(int argc, char** argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 2000;
    if (count < 0 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "usage: bench-level-memory [characters]\n");
        return 2;
    }
    set_color_depth(24);
    screenWidth = 640;
    screenHeight = 480;
    msClock = 1000;

    size_t emptyLevel = heldByLoad(0);
    size_t manyLevel = heldByLoad(count);
    if (emptyLevel == 0 || manyLevel == 0) {
        return 1;
    }

    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    double perCharacter =
        count > 0 ? (static_cast<double>(manyLevel) - static_cast<double>(emptyLevel)) / count : 0.0;
    printf("heap held by a level of 0 characters %.2f MB, of %d characters %.2f MB: %.0f bytes a "
           "character; peak resident %.1f MB\n",
           emptyLevel / 1e6, count, manyLevel / 1e6, perCharacter, usage.ru_maxrss / 1024.0);
    return 0;
}
