// Frame benchmark on memory bitmaps. For the real level, and for a generated
// stress level (a 100 x 100 map of mixed terrain with tall trees, 100
// characters of every behaviour and 100 blocks), it times drawFrame and, in
// the same run and frame by frame alongside it, the floor frame: one 640 x 400
// copy of the visible world, the visible sprites' masked copies, the tops of
// the tall trees over them, the panel and one 640 x 480 copy to the screen. The camera pans over the map as the
// frames go. Prints the medians, their ratio, and the worst drawFrame against
// its median; then the whole frame with the game's passes on the real level.
// Run from the folder that holds Data:  build/bench-frame [frames]
#include <allegro.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/level/Cells.h"
#include "present/StressLevel.h"
#include "game/Game.h"
#include "game/campaign/LevelOrder.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool onView(int left, int top, int width, int height)
{
    return left < 640 && top < 400 && left + width > 0 && top + height > 0;
}

// The map's code of a tall fir tree and the tiles of its boughs and top,
// which the game draws over the characters one and two cells above its trunk.
const int TALL_TREE_CODE = 4;
const int TALL_BOUGHS_TILE = 19;
const int TALL_TOP_TILE = 9;

// The boughs and tops of the tall trees that reach the view: two masked
// copies a tree, found by looking only at the map's cells under the view and
// the two rows below it.
void floorTreeTops(Game& game, int left, int top)
{
    int firstColumn = std::max(0, left / TILE_SIZE);
    int lastColumn = std::min(MAP_COLUMNS - 1, (left + 640) / TILE_SIZE);
    int firstRow = std::max(1, top / TILE_SIZE);
    int lastRow = std::min(MAP_ROWS - 1, (top + 400) / TILE_SIZE + 2);
    for (int row = firstRow; row <= lastRow; row++) {
        for (int column = firstColumn; column <= lastColumn; column++) {
            if (game.map[column][row] != TALL_TREE_CODE) {
                continue;
            }
            int x = column * TILE_SIZE - left;
            int y = row * TILE_SIZE - top;
            masked_blit(game.tiles[TALL_BOUGHS_TILE], game.view, 0, 0, x, y - TILE_SIZE, TILE_SIZE, TILE_SIZE);
            if (row >= 2) {
                masked_blit(game.tiles[TALL_TOP_TILE], game.view, 0, 0, x, y - 2 * TILE_SIZE, TILE_SIZE, TILE_SIZE);
            }
        }
    }
}

// The floor: what any frame of this picture must at least do.
void floorFrame(Game& game, BITMAP* world)
{
    int left = game.cameraX - game.viewCentreX;
    int top = game.cameraY - game.viewCentreY;
    blit(world, game.backBuffer, 0, 0, 0, 0, 640, 400);
    for (ListNode* node = game.blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (onView(block->x - left, block->y - top, TILE_SIZE, TILE_SIZE)) {
            masked_blit(block->image, game.view, block->frameX, block->frameY, block->x - left, block->y - top,
                        TILE_SIZE, TILE_SIZE);
        }
    }
    auto character = [&](BITMAP* sprite, int frameX, int frameY, int x, int y) {
        if (onView(x - left - 32, y - top - 64, 32, 64)) {
            masked_blit(sprite, game.view, frameX, frameY, x - left - 32, y - top - 64, 32, 64);
        }
    };
    for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
        const Npc* npc = static_cast<const Npc*>(node->data);
        character(npc->sprite, npc->frameX, npc->frameY, npc->x, npc->y);
    }
    character(game.player.sprite, game.player.frameX, game.player.frameY, game.player.x, game.player.y);
    floorTreeTops(game, left, top);
    draw_sprite(game.backBuffer, game.panelImage, 0, 400);
    presentOpaquePicture(game.backBuffer);
}

// The camera's place in frame i: a slow sweep over the whole map.
void placeCamera(Game& game, int i)
{
    int spanX = std::max(1, game.mapWidth * TILE_SIZE - 640);
    int spanY = std::max(1, game.mapHeight * TILE_SIZE - 400);
    int stepX = (i * 3) % (2 * spanX);
    int stepY = (i * 2) % (2 * spanY);
    game.cameraX = 320 + (stepX < spanX ? stepX : 2 * spanX - stepX);
    game.cameraY = 240 + (stepY < spanY ? stepY : 2 * spanY - stepY);
}

struct Figures {
    double drawMedian;
    double drawWorst;
    double drawNearWorst;  // the 99.9th percentile: what is left once the few
                           // frames the system took the processor away from go
    double floorMedian;
    double floorWorst;
    double floorNearWorst;
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * (values.size() - 1))];
}

double median(const std::vector<double>& values)
{
    return percentile(values, 0.5);
}

Figures measure(Game& game, int frames)
{
    BITMAP* world = create_bitmap(640, 400);
    game.drawFrame();
    blit(game.view, world, 0, 0, 0, 0, 640, 400);
    std::vector<double> draw;
    std::vector<double> floor;
    for (int i = 0; i < frames; i++) {
        placeCamera(game, i);
        Clock::time_point start = Clock::now();
        game.drawFrame();
        draw.push_back(millisecondsSince(start));
        start = Clock::now();
        floorFrame(game, world);
        floor.push_back(millisecondsSince(start));
    }
    destroy_bitmap(world);
    return Figures{median(draw), *std::max_element(draw.begin(), draw.end()), percentile(draw, 0.999),
                   median(floor), *std::max_element(floor.begin(), floor.end()), percentile(floor, 0.999)};
}

void report(const char* name, const Figures& figures, int frames)
{
    printf("%s:\n", name);
    printf("  drawFrame     median %.3f ms, worst %.3f ms of %d frames (worst/median %.2f)\n", figures.drawMedian,
           figures.drawWorst, frames, figures.drawWorst / figures.drawMedian);
    printf("  drawFrame     99.9th percentile %.3f ms (%.2f x the median)\n", figures.drawNearWorst,
           figures.drawNearWorst / figures.drawMedian);
    // The floor's own tail shows how much of drawFrame's is the machine's.
    printf("  floor frame   median %.3f ms, 99.9th percentile %.3f ms, worst %.3f ms\n", figures.floorMedian,
           figures.floorNearWorst, figures.floorWorst);
    printf("  drawFrame / floor %.2f\n", figures.drawMedian / figures.floorMedian);
}

// The game's passes alone, one per millisecond of game clock.
double passesOnly(Game& game, int passes)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < passes; i++) {
        msClock += 1;
        game.pass();
    }
    return millisecondsSince(start) / passes;
}

// The cost of one pass, from as many passes as fit in about a third of a
// second (at least three): a slow pass still gives a figure in a sensible
// time. With fixedPasses, exactly that many.
double passRound(Game& game, int fixedPasses)
{
    Clock::time_point start = Clock::now();
    int passes = 0;
    while (fixedPasses > 0 ? passes < fixedPasses
                           : passes < 3 || (passes < 20000 && millisecondsSince(start) < 300.0)) {
        msClock += 1;
        game.pass();
        passes++;
    }
    return millisecondsSince(start) / passes;
}

// The fastest of a few rounds: on a machine other programs share, the
// rounds another program slowed are left out, for the pass at 1,000 and at
// 10,000 characters alike.
double passCost(Game& game, int fixedPasses = 0)
{
    const int ROUNDS = 5;
    double fastest = passRound(game, fixedPasses);
    for (int round = 1; round < ROUNDS; round++) {
        fastest = std::min(fastest, passRound(game, fixedPasses));
    }
    return fastest;
}

// Replaces the stress level's characters by a crowd of `count`, of every
// behaviour, on cells picked at random (two may share a cell).
void makeCrowd(Game& game, int count)
{
    BITMAP* sprite = static_cast<Npc*>(game.npcs->data)->sprite;
    srand(count);
    freeList(game.npcs);
    game.npcs = nullptr;
    ListNode* last = nullptr;
    for (int i = 0; i < count; i++) {
        Npc* npc = stresslevel::crowdCharacter(i, sprite);
        // Appended after the last node, as the level loader does: the crowd
        // is made in a time that grows with its size.
        last = appendWithIKey(last, npc, npc->y);
        last = last->link != nullptr ? last->link : last;
        game.npcs = game.npcs != nullptr ? game.npcs : last;
    }
    // Then laid out and placed as a loaded level's characters are; the
    // first pass sorts the list.
    game.layOutCharacters();
    game.placeOccupants();
}

// 16 ms of play (16 passes) and one picture, as the game does between two
// pictures at 62 a second.
double pictureInterval(Game& game, int pictures)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < pictures; i++) {
        for (int pass = 0; pass < 16; pass++) {
            msClock += 1;
            game.pass();
        }
        game.drawFrame();
    }
    return millisecondsSince(start) / pictures;
}

double wholeFrames(Game& game, int frames)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < frames; i++) {
        msClock += 7;
        game.pass();
        game.drawFrame();
    }
    return millisecondsSince(start) / frames;
}

} // namespace

int main(int argc, char** argv)
{
    // bench-frame --passes N [passes]: only the game passes (200 unless
    // told) with a crowd of N characters, for counting instructions under
    // callgrind or for a profiler.
    int crowdOnly = argc > 2 && std::string(argv[1]) == "--passes" ? atoi(argv[2]) : 0;
    int frames = crowdOnly > 0 ? 1 : (argc > 1 ? atoi(argv[1]) : 10000);
    if (frames < 1 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "usage: bench-frame [frames]  (run from the folder that holds Data)\n");
        return 2;
    }
    set_color_depth(24);
    screenWidth = 640;
    screenHeight = 480;
    screen = create_bitmap(screenWidth, screenHeight);

    Game* game = new Game();
    game->player.x = PLAYER_START_X;
    game->player.y = PLAYER_START_Y;
    game->levelPath = levelPathOf(VILLAGE_LEVEL);
    msClock = 1000;
    game->loadLevel();
    game->backBuffer = create_bitmap(screenWidth, screenHeight);
    game->view = create_sub_bitmap(game->backBuffer, 0, 0, 640, 400);
    game->overlay = create_bitmap(640, 400);

    if (crowdOnly > 0) {
        stresslevel::make(*game);
        makeCrowd(*game, crowdOnly);
        game->player.x = 1616;
        game->player.y = 1616;
        msClock += 100000;
        int passes = argc > 3 ? std::max(1, atoi(argv[3])) : 200;
        passRound(*game, 200);  // the crowd settles
        printf("%d characters: one game pass %.4f ms\n", crowdOnly, passRound(*game, passes));
        fflush(stdout);
        _exit(0);
    }
    printf("real level: %d x %d cells\n", game->mapWidth, game->mapHeight);
    Figures shipped = measure(*game, frames);
    report("real level", shipped, frames);
    game->cameraX = 576;
    game->cameraY = 576;
    printf("  one game pass (a millisecond of play) %.4f ms\n", passesOnly(*game, 20000));
    printf("  whole frame (passes and drawing, 7 ms of clock each) %.3f ms\n", wholeFrames(*game, std::min(frames, 2000)));

    stresslevel::make(*game);
    Figures stress = measure(*game, frames);
    report("stress level (100 x 100, 100 characters, 100 blocks)", stress, frames);
    printf("stress / real drawFrame %.2f\n", stress.drawMedian / shipped.drawMedian);
    game->placeOccupants();
    game->cameraX = 1600;
    game->cameraY = 1600;
    game->player.x = 1616;
    game->player.y = 1616;
    printf("game pass (a millisecond of play), elf standing, the fastest of 5 rounds:\n");
    printf("  stress level, 100 characters   %.4f ms\n", passCost(*game));
    makeCrowd(*game, 1000);
    double thousand = passCost(*game);
    printf("  1,000 characters               %.4f ms\n", thousand);
    makeCrowd(*game, 10000);
    double tenThousand = passCost(*game);
    printf("  10,000 characters              %.4f ms (%.1f x the pass at 1,000)\n", tenThousand,
           tenThousand / thousand);
    makeCrowd(*game, 2000);
    printf("2,000 characters: 16 passes and a picture (16 ms of play) %.3f ms\n", pictureInterval(*game, 200));
    fflush(stdout);
    // The process ends here; the bitmaps and records go with it.
    _exit(0);
}
