// Blocks: a push moves an ordinary block one cell in 4-pixel steps, a
// sliding block runs until it is stopped, and a refused step snaps the block
// back onto its grid cell.
#include <gtest/gtest.h>

#include "../fixtures/world/TestWorld.h"

namespace {

enum Obstacle { NOTHING, WALL_TILE, OTHER_BLOCK, CHARACTER, ELF };

// Puts the obstacle into cell (column, row).
void placeObstacle(TestWorld& world, Obstacle obstacle, int column, int row)
{
    switch (obstacle) {
    case NOTHING:
        break;
    case WALL_TILE:
        world.wall(column, row);
        break;
    case OTHER_BLOCK:
        world.addBlockAt(column, row);
        break;
    case CHARACTER:
        world.addNpcAt(column * 32 + 20, row * 32 + 10);
        break;
    case ELF:
        world.placePlayer(column * 32 + 20, row * 32 + 10);
        break;
    }
}

void push(Block& block, Direction direction)
{
    block.direction = direction;
    block.stepsLeft = 8;
}

// Block passes with the clock moved past the block's delay before each,
// returning the x after each pass.
std::vector<int> passes(TestWorld& world, Block& block, int count)
{
    std::vector<int> xs;
    for (int i = 0; i < count; i++) {
        world.advanceClock(11);
        world.game.updateBlocks();
        xs.push_back(block.x);
    }
    return xs;
}

TEST(BlockTest, PushRightIntoAFreeOrOccupiedCell)
{
    struct PushCase {
        const char* name;
        Obstacle obstacle;
        int lastX;
        bool touched;
    };
    const PushCase cases[] = {
        {"free", NOTHING, 96, false},
        {"wall", WALL_TILE, 64, false},
        {"block", OTHER_BLOCK, 64, false},
        {"character", CHARACTER, 64, false},
        {"elf", ELF, 64, true},
    };
    for (const PushCase& c : cases) {
        TestWorld world;
        world.placePlayer(600, 600);
        Block& block = world.addBlockAt(2, 5);
        placeObstacle(world, c.obstacle, 3, 5);
        push(block, RIGHT);
        std::vector<int> xs = passes(world, block, 10);
        const std::vector<int> expected = {68, 72, 76, 80, 84, 88, 92, c.lastX, c.lastX, c.lastX};
        EXPECT_EQ(xs, expected) << c.name;
        EXPECT_EQ(block.y, 160) << c.name;
        EXPECT_EQ(block.stepsLeft, 0) << c.name;
        EXPECT_EQ(block.direction, RIGHT) << c.name;  // an ordinary block keeps it
        EXPECT_EQ(world.game.player.touched, c.touched) << c.name;
    }
}

// Moving left or up, the block enters the next cell at its first step, so a
// refusal comes at once and on every tick.
TEST(BlockTest, PushLeftOrUpIntoAnOccupiedCellNeverMoves)
{
    for (Direction direction : {LEFT, UP}) {
        TestWorld world;
        world.placePlayer(600, 600);
        Block& block = world.addBlockAt(2, 5);
        if (direction == LEFT) {
            world.wall(1, 5);
        } else {
            world.wall(2, 4);
        }
        push(block, direction);
        for (int i = 0; i < 8; i++) {
            passes(world, block, 1);
            EXPECT_EQ(block.x, 64);
            EXPECT_EQ(block.y, 160);
        }
        EXPECT_EQ(block.stepsLeft, 0);
    }
}

TEST(BlockTest, PushDownAndUpIntoFreeCells)
{
    TestWorld world;
    world.placePlayer(600, 600);
    Block& block = world.addBlockAt(2, 5);
    push(block, DOWN);
    passes(world, block, 8);
    EXPECT_EQ(block.y, 192);
    push(block, UP);
    passes(world, block, 4);
    EXPECT_EQ(block.y, 176);
    passes(world, block, 4);
    EXPECT_EQ(block.y, 160);
    EXPECT_EQ(block.x, 64);
}

TEST(BlockTest, SlidingBlockRunsToTheFirstObstacle)
{
    struct SlideCase {
        Direction direction;
        int endX;
        int endY;
    };
    // From (320, 320), cell (10, 10), with walls in column 4, column 15,
    // row 3 and row 17.
    const SlideCase cases[] = {
        {LEFT, 160, 320},
        {RIGHT, 448, 320},
        {UP, 320, 128},
        {DOWN, 320, 512},
    };
    for (const SlideCase& c : cases) {
        TestWorld world;
        world.placePlayer(600, 600);
        world.wall(4, 10);
        world.wall(15, 10);
        world.wall(10, 3);
        world.wall(10, 17);
        Block& block = world.addBlockAt(10, 10, true);
        push(block, c.direction);
        for (int i = 0; i < 100; i++) {
            passes(world, block, 1);
            if (block.direction == NONE) {
                break;
            }
            EXPECT_EQ(block.stepsLeft, 8);
        }
        EXPECT_EQ(block.direction, NONE) << "direction " << c.direction;
        EXPECT_EQ(block.stepsLeft, 0);
        EXPECT_EQ(block.x, c.endX) << "direction " << c.direction;
        EXPECT_EQ(block.y, c.endY) << "direction " << c.direction;

        // It stays put until the next push, which moves it again.
        passes(world, block, 10);
        EXPECT_EQ(block.x, c.endX);
        EXPECT_EQ(block.y, c.endY);
    }

    TestWorld world;
    world.placePlayer(600, 600);
    world.wall(4, 10);
    Block& block = world.addBlockAt(10, 10, true);
    push(block, LEFT);
    passes(world, block, 100);
    EXPECT_EQ(block.x, 160);
    push(block, RIGHT);
    passes(world, block, 5);
    EXPECT_EQ(block.x, 180);
    EXPECT_EQ(block.direction, RIGHT);
}

// A block in column 0 or row 0 tests points outside the world on every pass.
TEST(BlockTest, BlockOnTheEdgeNeverMoves)
{
    struct EdgeCase {
        int column;
        int row;
        Direction direction;
    };
    const EdgeCase cases[] = {
        {0, 5, RIGHT}, {0, 5, DOWN}, {5, 0, DOWN}, {5, 0, RIGHT}, {0, 0, DOWN},
    };
    for (const EdgeCase& c : cases) {
        TestWorld world;
        world.placePlayer(600, 600);
        Block& block = world.addBlockAt(c.column, c.row);
        push(block, c.direction);
        passes(world, block, 12);
        EXPECT_EQ(block.x, c.column * 32) << c.column << ", " << c.row;
        EXPECT_EQ(block.y, c.row * 32) << c.column << ", " << c.row;
    }
}

// With no delay a block steps on every pass in which the clock has moved.
TEST(BlockTest, NoDelayStepsOncePerClockAdvance)
{
    TestWorld world;
    world.placePlayer(600, 600);
    Block& block = world.addBlockAt(2, 5, false, 0);
    push(block, RIGHT);
    world.game.updateBlocks();  // fresh stamp 0, clock far on: one step
    EXPECT_EQ(block.x, 68);
    world.game.updateBlocks();
    world.game.updateBlocks();
    EXPECT_EQ(block.x, 68);
    world.advanceClock(1);
    world.game.updateBlocks();
    world.game.updateBlocks();
    EXPECT_EQ(block.x, 72);
}

// A resting block (no direction) does not step even with steps left.
TEST(BlockTest, OnlyAPushedBlockSteps)
{
    TestWorld world;
    world.placePlayer(600, 600);
    Block& block = world.addBlockAt(2, 5);
    block.stepsLeft = 8;
    passes(world, block, 5);
    EXPECT_EQ(block.x, 64);
    EXPECT_EQ(block.y, 160);
}

} // namespace
