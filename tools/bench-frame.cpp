// Frame benchmark: loads the real level and times whole game-loop frames
// (player, characters, blocks, drawing) on memory bitmaps, with the clock
// advanced 7 ms per frame. Prints milliseconds per frame.
// Run from the folder that holds Data:  build/bench-frame [frames]
#include <allegro.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Globals.h"
#include "support/Timing.h"
#include "game/Game.h"

namespace {

double millisecondsFor(Game& game, int frames, bool simulate)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; i++) {
        msClock += 7;
        if (simulate) {
            if (game.player.alive) {
                game.updatePlayer();
            }
            game.updateNpcs();
            game.updateBlocks();
        }
        game.drawFrame();
    }
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / frames;
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? atoi(argv[1]) : 2000;
    if (frames < 1 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "usage: bench-frame [frames]  (run from the folder that holds Data)\n");
        return 2;
    }
    set_color_depth(24);
    screenWidth = 640;
    screenHeight = 480;
    screen = create_bitmap(screenWidth, screenHeight);

    Game* game = new Game();
    game->player.x = 576;
    game->player.y = 576;
    snprintf(game->levelPath, sizeof game->levelPath, ".//Data//Levels//level1.txt");
    msClock = 1000;
    game->loadLevel();
    game->backBuffer = create_bitmap(screenWidth, screenHeight);
    game->view = create_sub_bitmap(game->backBuffer, 0, 0, 640, 400);
    game->overlay = create_bitmap(640, 400);

    printf("level: %d x %d cells\n", game->mapWidth, game->mapHeight);
    printf("drawFrame alone: %.3f ms per frame\n", millisecondsFor(*game, frames, false));
    printf("whole frame (updates and drawing): %.3f ms per frame over %d frames\n",
           millisecondsFor(*game, frames, true), frames);
    fflush(stdout);
    // The process ends here; the bitmaps go with it.
    _exit(0);
}
