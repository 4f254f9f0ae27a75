// Loads the same level 100 times into one game and then lets the game go,
// printing the heap in use along the way. Built with AddressSanitizer, whose
// leak check runs at exit and fails the run on any block nobody can reach.
#include <allegro.h>
#include <cstdio>
#include <sanitizer/allocator_interface.h>

#include "FuzzWorld.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "game/Game.h"

namespace {

const char LEVEL[] =
    "Start 1 2 Holly 3 4 Sleigh 5 6 Bells 7 8\n"
    "map.txt\n"
    "3\n"
    "3 5 45 60 true\n"
    "1 1 46 20 false\n"
    "2 2 99 20 x\n"
    "4\n"
    "HUNT 4 6 1 40 150 Merry_Christmas!\n"
    "RAM 7 8 0 30 100 Baa\n"
    "ARCHER 9 9 0 30 100 Watch_out\n"
    "nobody 1 1 2 30 100 Who?\n";

const int LOADS = 100;

// What a game loop's teardown frees after each run.
void endGameLoop(Game& game)
{
    for (BITMAP*& tile : game.tiles) {
        destroy_bitmap(tile);
        tile = nullptr;
    }
    destroy_bitmap(game.tileSheet);
    game.tileSheet = nullptr;
    destroy_bitmap(game.minimap);
    game.minimap = nullptr;
    destroy_bitmap(game.player.sprite);
    game.player.sprite = nullptr;
}

} // namespace

int main()
{
    setUpFuzzWorld();
    writeFuzzFile("level.txt", LEVEL, sizeof LEVEL - 1);
    screenWidth = 640;
    screenHeight = 480;
    msClock = 5000;

    // One whole game first: what lives for the whole run (the stream buffers,
    // the loader's note of its games) is made then.
    Game* warmUp = new Game();
    warmUp->levelPath = "level.txt";
    warmUp->loadLevel();
    delete warmUp;

    size_t before = __sanitizer_get_current_allocated_bytes();
    Game* game = new Game();
    game->levelPath = "level.txt";
    game->loadLevel();
    size_t afterFirst = __sanitizer_get_current_allocated_bytes();
    for (int i = 1; i < LOADS; i++) {
        // Every other load follows a game loop, as in play; the others
        // load again straight away, as a test does.
        if (i % 2 == 0) {
            endGameLoop(*game);
        }
        game->loadLevel();
    }
    size_t afterLast = __sanitizer_get_current_allocated_bytes();
    delete game;
    size_t afterGame = __sanitizer_get_current_allocated_bytes();

    printf("heap in use: before %zu, after load 1 %zu, after load %d %zu, after the game %zu\n",
           before, afterFirst, LOADS, afterLast, afterGame);
    printf("growth from load 1 to load %d: %ld bytes; left after the game: %ld bytes\n", LOADS,
           static_cast<long>(afterLast) - static_cast<long>(afterFirst),
           static_cast<long>(afterGame) - static_cast<long>(before));
    fflush(stdout);  // before the leak report at exit
    if (afterLast != afterFirst || afterGame != before) {
        printf("FAIL: repeated level loads keep memory\n");
        return 1;
    }
    printf("OK: no growth over %d loads\n", LOADS);
    return 0;
}
