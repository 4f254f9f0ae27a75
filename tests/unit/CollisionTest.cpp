// The occupancy test: world bounds, tiles, and the cells of the elf, the
// characters and the blocks.
#include <gtest/gtest.h>

#include "../fixtures/world/TestWorld.h"

namespace {

struct PointCase {
    int x;
    int y;
    bool blocked;
};

// A 20 x 20 map: x runs 32..640 and y 32..672 inside the bounds.
TEST(CollisionTest, WorldBoundsOnBothAxes)
{
    TestWorld world(20, 20);
    world.placePlayer(300, 300);
    const PointCase cases[] = {
        {31, 100, true},  {32, 100, false},  {640, 100, false}, {641, 100, true},
        {100, 31, true},  {100, 32, false},  {100, 672, false}, {100, 673, true},
        {32, 32, false},  {640, 672, false}, {-5, 100, true},   {100, -5, true},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(world.game.isBlocked(&world.game.player, c.x, c.y), c.blocked)
            << "at (" << c.x << ", " << c.y << ")";
    }
}

TEST(CollisionTest, TilesBelowFourLetMoversThrough)
{
    struct TileCase {
        int code;
        bool blocked;
    };
    const TileCase cases[] = {{-1, false}, {0, false}, {3, false}, {4, true}, {14, true}, {59, true}};
    for (const TileCase& c : cases) {
        TestWorld world;
        world.placePlayer(500, 500);
        world.wall(3, 4, c.code);
        EXPECT_EQ(world.game.isBlocked(&world.game.player, 3 * 32 + 16, 4 * 32), c.blocked)
            << "tile " << c.code;
    }
}

// A character's cell is taken from (x - 16, y); a block's from its corner.
TEST(CollisionTest, CellsOfCharactersAndBlocks)
{
    TestWorld world;
    world.placePlayer(500, 500);
    world.wall(2, 3);
    const PointCase cases[] = {
        {48, 100, false}, {79, 100, false}, {80, 100, true}, {111, 100, true}, {112, 100, false},
        {79, 127, false}, {79, 128, false}, {80, 96, true},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(world.game.isBlocked(&world.game.player, c.x, c.y), c.blocked)
            << "at (" << c.x << ", " << c.y << ")";
    }

    // A block half way through a push still fills the cell of its corner.
    Block& block = world.addBlockAt(1, 5);
    block.x = 63;
    EXPECT_TRUE(world.game.isBlocked(&world.game.player, 48, 5 * 32 + 10));
    EXPECT_TRUE(world.game.isBlocked(&world.game.player, 79, 5 * 32 + 31));
    EXPECT_FALSE(world.game.isBlocked(&world.game.player, 80, 5 * 32));
}

// Rows up to mapHeight + 1 are inside the bounds, so a 100-row map asks for
// rows 100 and 101, past the grid. They hold nothing; the cells that follow
// the column in memory (the next column's top rows) are walls here and must
// not be what decides.
TEST(CollisionTest, RowsPastTheGridHoldNothing)
{
    TestWorld world(100, 100);
    world.placePlayer(500, 500);
    const int column = 10;
    world.wall(column + 1, 0);
    world.wall(column + 1, 1);
    world.wall(column, 99);
    const int x = column * 32 + 16;
    EXPECT_TRUE(world.game.isBlocked(&world.game.player, x, 99 * 32));
    EXPECT_FALSE(world.game.isBlocked(&world.game.player, x, 100 * 32));
    EXPECT_FALSE(world.game.isBlocked(&world.game.player, x, 100 * 32 + 32));
    EXPECT_TRUE(world.game.isBlocked(&world.game.player, x, 100 * 32 + 33));

    TestWorld shorter(100, 99);
    shorter.placePlayer(500, 500);
    shorter.wall(column + 1, 0);
    EXPECT_FALSE(shorter.game.isBlocked(&shorter.game.player, x, 100 * 32));
}

TEST(CollisionTest, MoverIsNeverRefusedByItsOwnCell)
{
    TestWorld world;
    world.placePlayer(200, 200);
    Npc& npc = world.addNpcAt(300, 300);
    Block& block = world.addBlockAt(5, 5);

    EXPECT_FALSE(world.game.isBlocked(&world.game.player, 200, 200));
    EXPECT_FALSE(world.game.isBlocked(&npc, 300, 300));
    EXPECT_FALSE(world.game.isBlocked(&block, 5 * 32 + 16, 5 * 32));
    EXPECT_FALSE(world.game.player.touched);

    // The same cells refuse everybody else.
    EXPECT_TRUE(world.game.isBlocked(&world.game.player, 300, 300));
    EXPECT_TRUE(world.game.isBlocked(&npc, 5 * 32 + 16, 5 * 32));
    EXPECT_TRUE(world.game.isBlocked(&block, 300, 300));
    EXPECT_FALSE(world.game.player.touched);
}

TEST(CollisionTest, OnlyOthersTouchTheElf)
{
    TestWorld world;
    world.placePlayer(200, 200);  // cell (5, 6)
    Npc& npc = world.addNpcAt(400, 400);
    Block& block = world.addBlockAt(9, 9);

    // The elf asking for its own cell: no touch.
    EXPECT_FALSE(world.game.isBlocked(&world.game.player, 190, 210));
    EXPECT_FALSE(world.game.player.touched);

    EXPECT_TRUE(world.game.isBlocked(&npc, 190, 210));
    EXPECT_TRUE(world.game.player.touched);

    world.game.player.touched = false;
    EXPECT_TRUE(world.game.isBlocked(&block, 5 * 32 + 16, 6 * 32));
    EXPECT_TRUE(world.game.player.touched);

    // A free cell leaves the flag as it is; nothing here clears it.
    EXPECT_FALSE(world.game.isBlocked(&npc, 300, 300));
    EXPECT_TRUE(world.game.player.touched);
}

// The wall is found first, so the elf standing on a wall's cell (as the edge
// of a map can leave it) is not touched through the wall.
TEST(CollisionTest, NeverTouchedThroughAWallOrTheBounds)
{
    TestWorld world;
    world.placePlayer(200, 200);
    world.wall(5, 6);
    Npc& npc = world.addNpcAt(400, 400);
    EXPECT_TRUE(world.game.isBlocked(&npc, 200, 200));
    EXPECT_FALSE(world.game.player.touched);

    world.placePlayer(20, 200);  // column 0 by truncation, but x < 32
    EXPECT_TRUE(world.game.isBlocked(&npc, 20, 200));
    EXPECT_FALSE(world.game.player.touched);
}

} // namespace
