// The occupancy test: world bounds, tiles, and the cells of the elf, the
// characters and the blocks.
#include <gtest/gtest.h>
#include <vector>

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
    world.game.placeOccupants();  // moved by hand, so placed again by hand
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
    world.game.placeOccupants();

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

// The grid of who stands where, on its own: one record in a cell refuses
// everybody but itself; two refuse everybody; a record that moves on leaves
// its old cell to whoever is left there.
TEST(CollisionTest, OccupancyGridCountsWhoStandsInACell)
{
    Occupancy grid;
    int a = 0;
    int b = 0;
    int stranger = 0;
    int placeA = Occupancy::NOWHERE;
    int placeB = Occupancy::NOWHERE;
    const int cell = Occupancy::slotOf(Cell{3, 4});
    const int next = Occupancy::slotOf(Cell{4, 4});

    EXPECT_FALSE(grid.takenByOther(cell, &a));
    grid.move(&a, placeA, cell);
    EXPECT_EQ(placeA, cell);
    EXPECT_FALSE(grid.takenByOther(cell, &a));
    EXPECT_TRUE(grid.takenByOther(cell, &b));
    grid.move(&b, placeB, cell);
    EXPECT_TRUE(grid.takenByOther(cell, &a));
    EXPECT_TRUE(grid.takenByOther(cell, &b));
    EXPECT_TRUE(grid.takenByOther(cell, &stranger));
    grid.move(&a, placeA, next);
    EXPECT_FALSE(grid.takenByOther(cell, &b));
    EXPECT_TRUE(grid.takenByOther(cell, &a));
    EXPECT_TRUE(grid.takenByOther(next, &b));
    grid.move(&b, placeB, Occupancy::NOWHERE);
    EXPECT_FALSE(grid.takenByOther(cell, &stranger));

    // The grid reaches every cell the bounds let through and no further.
    EXPECT_NE(Occupancy::slotOf(Cell{99, 101}), Occupancy::NOWHERE);
    EXPECT_EQ(Occupancy::slotOf(Cell{100, 5}), Occupancy::NOWHERE);
    EXPECT_EQ(Occupancy::slotOf(Cell{5, 102}), Occupancy::NOWHERE);
    EXPECT_EQ(Occupancy::slotOf(Cell{-1, 5}), Occupancy::NOWHERE);
}

// Whether anyone but the mover stands in the cell, found the slow way.
bool someoneElseIn(const Game& game, Cell cell, const void* mover)
{
    for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
        const Npc* npc = static_cast<const Npc*>(node->data);
        if (npc != mover && characterCell(npc->x, npc->y) == cell) {
            return true;
        }
    }
    for (ListNode* node = game.blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (block != mover && blockCell(block->x, block->y) == cell) {
            return true;
        }
    }
    return false;
}

// A crowd wanders, hunts and bounces in a small yard, blocks slide, and the
// passes keep the grid as they go: after every frame, each cell answers for
// the elf, a character and a block exactly as walking the lists would.
TEST(CollisionTest, GridFollowsEveryMoveOfTheCrowd)
{
    TestWorld world(12, 10);
    world.placePlayer(6 * 32 + 16, 5 * 32 + 8);
    world.wall(4, 4);
    const Behaviour kinds[] = {RANDOM, HUNT, BOUNCE_HORIZONTAL, BOUNCE_VERTICAL, RANDOM};
    for (int i = 0; i < 20; i++) {
        Npc& npc = world.addNpcAt(32 * (1 + i % 10) + 16, 32 * (1 + i / 10 * 6) + 8, kinds[i % 5], true);
        npc.moveDelay = 5 + i % 7;
    }
    for (int i = 0; i < 6; i++) {
        Block& block = world.addBlockAt(2 + i, 8, true, 4);
        block.direction = i % 2 == 0 ? UP : RIGHT;
        block.stepsLeft = 8;
    }
    const Npc* someNpc = world.npcOrder()[3];
    const void* movers[] = {&world.game.player, someNpc, world.game.blocks->data};
    std::vector<Cell> start;
    for (const Npc* npc : world.npcOrder()) {
        start.push_back(characterCell(npc->x, npc->y));
    }

    int mismatches = 0;
    for (int frame = 0; frame < 300 && mismatches < 5; frame++) {
        world.run(1, 3);
        Cell elf = characterCell(world.game.player.x, world.game.player.y);
        for (int column = 0; column < 12; column++) {
            for (int row = 1; row <= 11; row++) {
                Cell cell{column, row};
                if (world.game.map[column][row] >= 4) {
                    continue;
                }
                for (const void* mover : movers) {
                    if (mover != &world.game.player && cell == elf) {
                        continue;
                    }
                    if (world.game.isBlocked(mover, column * 32 + 32, row * 32) !=
                        someoneElseIn(world.game, cell, mover)) {
                        ADD_FAILURE() << "frame " << frame << " cell (" << column << ", " << row << ")";
                        mismatches++;
                    }
                }
            }
        }
    }
    std::vector<Npc*> now = world.npcOrder();
    int moved = 0;
    for (size_t i = 0; i < now.size(); i++) {
        moved += characterCell(now[i]->x, now[i]->y) != start[i] ? 1 : 0;
    }
    EXPECT_GT(moved, 5);
}

// Within one pass, the second of two movers heading for the same cell finds
// the first already there: each step is written to the grid as it is taken.
TEST(CollisionTest, TheFirstIntoACellKeepsItInTheSamePass)
{
    {
        TestWorld world;
        world.placePlayer(500, 500);
        Npc& first = world.addNpcAt(143, 200, BOUNCE_HORIZONTAL);   // column 3, steps into 4
        Npc& second = world.addNpcAt(176, 200, BOUNCE_HORIZONTAL);  // column 5, steps into 4
        first.direction = RIGHT;
        second.direction = LEFT;
        world.run(1, 1);
        EXPECT_EQ(characterCell(first.x, first.y).column, 4);
        EXPECT_EQ(characterCell(second.x, second.y).column, 5);
    }
    {
        TestWorld world;
        world.placePlayer(500, 500);
        Block& first = world.addBlockAt(3, 3, true, 1);
        Block& second = world.addBlockAt(5, 3, true, 1);
        first.x = 124;  // column 3, steps into 4
        second.x = 160; // column 5, steps into 4
        first.direction = RIGHT;
        second.direction = LEFT;
        first.stepsLeft = second.stepsLeft = 1;
        world.run(1, 5);
        EXPECT_EQ(blockCell(first.x, first.y).column, 4);
        EXPECT_EQ(blockCell(second.x, second.y).column, 5);
    }
}

} // namespace
