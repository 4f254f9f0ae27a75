// The second level, Frost Mill (Data/Levels/level2.txt, made in Tiled): it
// loads whole with the game's loader, checks clean, and its puzzles work:
// the ice block at the mouth of the hedge lane slides up to the archer and
// shields the lane, the gift in the garden gate goes in one cell a push,
// and rocks stop the rams on the way across their meadow.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelWalk.h"
#include "game/Game.h"
#include "game/LevelCheck.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

const char* const LEVEL_PATH = ".//Data//Levels//level2.txt";

using levelwalk::cellOf;
using levelwalk::recordsOf;

// Runs in the source folder, where the game's data is.
class SecondLevelTest : public levelwalk::LevelWalkTest {
protected:
    void SetUp() override { loadShippedLevel(LEVEL_PATH); }

    void pushUntilResting(Block* block, Direction direction)
    {
        block->direction = direction;
        block->stepsLeft = 8;
        for (int pass = 0; pass < 2000 && block->direction != NONE && block->stepsLeft > 0; pass++) {
            msClock = msClock + 100;
            game.updateBlocks();
        }
    }

    // A ram, lined up with the elf, charges; the cell it stops in.
    Cell ramStopsAt(Npc* ram, Cell elf)
    {
        placeElfOn(elf);
        game.checkSightLines();
        for (int pass = 0; pass < 2000 && ram->direction != NONE; pass++) {
            msClock = msClock + 100;
            game.updateNpcs();
        }
        return cellOf(*ram);
    }
};

TEST_F(SecondLevelTest, LoadsWholeAndChecksClean)
{
    EXPECT_EQ(game.mapWidth, 39);
    EXPECT_EQ(game.mapHeight, 30);
    EXPECT_EQ(recordsOf<Block>(game.blocks).size(), 4u);
    EXPECT_EQ(recordsOf<Npc>(game.npcs).size(), 12u);
    LevelReport report;
    checkLevel(LEVEL_PATH, report);
    EXPECT_EQ(formatReport(report), std::vector<std::string>());
    // Nothing watches the elf where it starts.
    EXPECT_FALSE(elfSeenAt(Cell{17, 18}));
}

TEST_F(SecondLevelTest, IceBlockSlidesUpTheLaneToTheArcherAndShieldsIt)
{
    Block* ice = blockAt(Cell{22, 14});
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(ice->slides);
    Npc* archer = npcAt(Cell{37, 14});
    ASSERT_NE(archer, nullptr);
    ASSERT_EQ(archer->behaviour, ARCHER);
    EXPECT_FALSE(elfSeenAt(Cell{21, 14}));

    placeElfOn(Cell{21, 14});
    pushUntilResting(ice, RIGHT);
    EXPECT_EQ(cellOf(*ice), (Cell{36, 14}));

    // Up the lane to the gap in the yard's hedge, hidden by the block.
    for (int column = 21; column <= 30; column++)
        EXPECT_FALSE(elfSeenAt(Cell{column, 14})) << "column " << column;
    EXPECT_LT(game.map[30][13], 4);
    // Without it the archer sees the whole lane.
    ice->y = 16 * 32;
    game.placeOccupant(ice);  // moved by hand: the passes did not see it
    EXPECT_TRUE(elfSeenAt(Cell{30, 14}));
}

TEST_F(SecondLevelTest, GiftInTheGardenGateGoesInOneCellAPush)
{
    Block* gift = blockAt(Cell{14, 12});
    ASSERT_NE(gift, nullptr);
    ASSERT_FALSE(gift->slides);
    placeElfOn(Cell{14, 13});
    pushUntilResting(gift, UP);
    EXPECT_EQ(cellOf(*gift), (Cell{14, 11}));
    placeElfOn(Cell{14, 12});
    pushUntilResting(gift, UP);
    EXPECT_EQ(cellOf(*gift), (Cell{14, 10}));
    // The gardener can be reached beside it.
    EXPECT_NE(npcAt(Cell{13, 9}), nullptr);
    EXPECT_LT(game.map[13][10], 4);
}

TEST_F(SecondLevelTest, RocksStopTheRamsWhereTheMeadowIsCrossed)
{
    Npc* westRam = npcAt(Cell{4, 25});
    Npc* eastRam = npcAt(Cell{30, 23});
    ASSERT_NE(westRam, nullptr);
    ASSERT_NE(eastRam, nullptr);
    ASSERT_EQ(westRam->behaviour, RAM);
    ASSERT_EQ(eastRam->behaviour, RAM);
    // The east ram sits boxed in by rocks: the elf in the hedge lane above
    // or on the path down from the hedge gap does not move it.
    EXPECT_EQ(ramStopsAt(eastRam, Cell{30, 14}), (Cell{30, 23}));
    EXPECT_EQ(ramStopsAt(eastRam, Cell{18, 23}), (Cell{30, 23}));
    // The west ram charges the path but stops at the rock short of it.
    EXPECT_EQ(ramStopsAt(westRam, Cell{18, 25}), (Cell{9, 25}));
    // Crossing the east ram's column below its rock.
    EXPECT_EQ(ramStopsAt(eastRam, Cell{30, 27}), (Cell{30, 24}));
    EXPECT_FALSE(game.player.touched);
}

} // namespace
