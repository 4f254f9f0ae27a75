// A short scripted game on a small hand-built level, run frame by frame as
// the game loop runs it (without drawing), with a fixed clock step and
// scripted keys: the elf walks, pushes a crate one cell, sets an ice block
// sliding, and the hunter the ice block had shut in catches it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../fixtures/world/TestWorld.h"

namespace {

// '#' stone wall, '.' snow, '~' ice pond (walkable), 'T' fir tree;
// E elf, C crate, I sliding ice block, H hunter, B friendly bouncer.
const char* const LEVEL[] = {
    "################",
    "#B.........#H###",
    "#.E..C.....#.###",
    "#...~~.....#.###",
    "#...~~..T..#.###",
    "#...~......#.###",
    "#...........I..#",
    "################",
};
const int LEVEL_ROWS = sizeof LEVEL / sizeof LEVEL[0];
const int FRAME_MS = 7;  // the elf steps every third frame, blocks every second

struct Actors {
    Block* crate = nullptr;
    Block* ice = nullptr;
    Npc* hunter = nullptr;
    Npc* bouncer = nullptr;
};

// Characters stand at x = 32c + 24 and y = 32r + 19 in their cell (c, r).
Actors buildLevel(TestWorld& world)
{
    Actors actors;
    for (int row = 0; row < LEVEL_ROWS; row++) {
        for (int column = 0; LEVEL[row][column] != '\0'; column++) {
            char cell = LEVEL[row][column];
            int code = cell == '#' ? WALL : cell == '~' ? 2 : cell == 'T' ? 4 : 0;
            world.game.map[column][row] = code;
            int x = column * 32 + 24;
            int y = row * 32 + 19;
            if (cell == 'E') {
                world.game.player.restOn(Cell{column, row});
            } else if (cell == 'C') {
                actors.crate = &world.addBlockAt(column, row, false, 10);
            } else if (cell == 'I') {
                actors.ice = &world.addBlockAt(column, row, true, 10);
            } else if (cell == 'H') {
                // Two pixels lower, so its 5-pixel steps come exactly level
                // with the elf; a hunter a few pixels off and less than a
                // cell away sideways keeps choosing up or down.
                actors.hunter = &world.addNpcAt(x, y + 2, HUNT);
            } else if (cell == 'B') {
                actors.bouncer = &world.addNpcAt(x, y, BOUNCE_HORIZONTAL, true);
            }
        }
    }
    world.game.mapWidth = static_cast<int>(strlen(LEVEL[0]));
    world.game.mapHeight = LEVEL_ROWS;
    return actors;
}


// Holds the keys of a script step; every other key is up.
void holdKeys(const std::vector<int>& keys)
{
    releaseAllKeys();
    for (int k : keys) {
        key[k] = 1;
    }
}

// Frames with the arrow keys given held.
void walk(TestWorld& world, const std::vector<int>& keys, int frames)
{
    holdKeys(keys);
    world.run(frames, FRAME_MS);
    releaseAllKeys();
}

// Space pressed with the arrow keys given held: the world goes on while it
// is down, and the elf's first update after it is let go takes the press.
void pressSpace(TestWorld& world, const std::vector<int>& keys)
{
    holdKeys(keys);
    key[KEY_SPACE] = 1;
    world.run(6, FRAME_MS);
    key[KEY_SPACE] = 0;
    world.run(3, FRAME_MS);
    releaseAllKeys();
}

TEST(ScriptedPlayTest, CrateIceBlockAndHunter)
{
    TestWorld world(16, 8);
    Actors actors = buildLevel(world);
    ASSERT_NE(actors.crate, nullptr);
    ASSERT_NE(actors.ice, nullptr);
    ASSERT_NE(actors.hunter, nullptr);
    ASSERT_NE(actors.bouncer, nullptr);
    world.game.cameraX = 320;
    world.game.cameraY = 240;
    Player& elf = world.game.player;
    ASSERT_EQ(elf.x, characterXOn(Cell{2, 2}));
    ASSERT_EQ(elf.y, characterYOn(Cell{2, 2}));

    // Right along row 2 until the crate in column 5 stops the elf in the
    // middle of column 4, facing it.
    walk(world, {KEY_RIGHT}, 60);
    EXPECT_EQ(elf.x, characterXOn(Cell{4, 2}));
    EXPECT_EQ(elf.y, characterYOn(Cell{4, 2}));
    EXPECT_EQ(elf.facing, RIGHT);
    EXPECT_EQ(actors.crate->x, 160);

    // Space while walking into it pushes the crate one cell.
    pressSpace(world, {KEY_RIGHT});
    EXPECT_EQ(actors.crate->direction, RIGHT);
    EXPECT_FALSE(world.game.talking());

    // Down column 4, over the ice pond, to the bottom of row 6; the crate
    // finishes its push meanwhile.
    walk(world, {KEY_DOWN}, 90);
    EXPECT_EQ(elf.x, characterXOn(Cell{4, 6}));
    EXPECT_EQ(elf.y, characterYOn(Cell{4, 6}));
    EXPECT_EQ(actors.crate->x, 192);
    EXPECT_EQ(actors.crate->y, 64);
    EXPECT_EQ(actors.crate->stepsLeft, 0);

    // Right along row 6 up to the ice block; the hunter waits above it at the
    // bottom of its shaft.
    walk(world, {KEY_RIGHT}, 150);
    EXPECT_EQ(elf.x, characterXOn(Cell{11, 6}));
    EXPECT_TRUE(elf.alive);
    EXPECT_EQ(actors.hunter->y / 32, 5);
    EXPECT_EQ((actors.hunter->x - 16) / 32, 12);

    // The push sets the ice block sliding to the far wall, which lets the
    // hunter out of its shaft, and it catches the elf.
    pressSpace(world, {KEY_RIGHT});
    EXPECT_EQ(actors.ice->direction, RIGHT);
    EXPECT_EQ(actors.ice->stepsLeft, 8);
    walk(world, {}, 150);

    EXPECT_EQ(actors.ice->x, 448);
    EXPECT_EQ(actors.ice->y, 192);
    EXPECT_EQ(actors.ice->direction, NONE);
    EXPECT_EQ(actors.ice->stepsLeft, 0);

    EXPECT_FALSE(elf.alive);
    EXPECT_EQ(elf.direction, CAUGHT);
    EXPECT_EQ(elf.x, characterXOn(Cell{11, 6}));
    EXPECT_EQ(elf.y, characterYOn(Cell{11, 6}));
    EXPECT_EQ((actors.hunter->x - 16) / 32, 12);
    EXPECT_EQ(actors.hunter->y / 32, 6);

    // The friendly bouncer kept to its lane all game.
    EXPECT_EQ(actors.bouncer->y, 51);
    EXPECT_GE((actors.bouncer->x - 16) / 32, 1);
    EXPECT_LE((actors.bouncer->x - 16) / 32, 10);

    // The characters are in depth order and the camera never had room to
    // move on so small a map.
    std::vector<Npc*> order = world.npcOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], actors.bouncer);
    EXPECT_EQ(order[1], actors.hunter);
    EXPECT_EQ(world.game.cameraX, 320);
    EXPECT_EQ(world.game.cameraY, 240);

    // The caught elf shows its capture frames while the world runs on.
    elf.animate();
    world.advanceClock(1001);
    elf.animate();
    EXPECT_GE(elf.deathStage, 1);
    EXPECT_EQ(elf.frameY, 320);
}

} // namespace
