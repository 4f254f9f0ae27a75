// The second level, Frost Mill (Data/Levels/level2.txt, laid out by
// tools/level/mill-tmx.py and saved by Tiled): it loads whole with the
// game's loader, checks clean, and its puzzles work: the ice block at the
// mouth of the hedge lane slides up to the archer and shields the lane, the
// gift in the garden gate goes in one cell a push, rocks stop the rams on
// the way across their meadow, and on the mill pond every ice block reaches
// the cell the way over the pond needs it in, by the game's own passes.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelWalk.h"
#include "game/Game.h"
#include "game/level/LevelCheck.h"
#include "game/play/Reach.h"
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
    EXPECT_EQ(game.mapWidth, 96);
    EXPECT_EQ(game.mapHeight, 42);
    EXPECT_EQ(recordsOf<Block>(game.blocks).size(), 9u);
    EXPECT_EQ(recordsOf<Npc>(game.npcs).size(), 17u);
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
    Npc* westRam = npcAt(Cell{11, 25});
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
    EXPECT_EQ(ramStopsAt(westRam, Cell{18, 25}), (Cell{15, 25}));
    // Crossing the east ram's column below its rock.
    EXPECT_EQ(ramStopsAt(eastRam, Cell{30, 27}), (Cell{30, 24}));
    EXPECT_FALSE(game.player.touched);
}

struct PondSlide {
    const char* what;
    Cell block;
    std::vector<Direction> pushes;
    Cell rests;
    Cell freed;     // with no archer: a door the block stood in or before, free once it rests
    Cell archer;    // {0, 0}: no archer looks on
    Cell crossing;  // where the elf then passes in that archer's sight
};

// The way over the mill pond, basin by basin from its door in the
// south-west to the race up to the mill: each ice block where the route
// needs it, in the slides the route gives it, and each archer's line
// crossed behind one.
TEST_F(SecondLevelTest, EveryIceBlockOfTheMillPondReachesWhereTheWayNeedsIt)
{
    const PondSlide cases[] = {
        {"the first basin's block, slid from the pond's door east into its archer's column", {43, 36}, {RIGHT},
         {70, 36}, {0, 0}, {70, 39}, {70, 35}},
        {"the block in the door to the second basin, pushed on through it", {90, 33}, {UP}, {90, 31}, {90, 33}, {0, 0},
         {0, 0}},
        {"the second basin's block, pushed north into the archer's row, where a wall leaves the elf a way across",
         {48, 31}, {UP}, {48, 30}, {0, 0}, {42, 30}, {49, 30}},
        {"the third basin's block, slid east off the way to the door to the last", {89, 22}, {RIGHT}, {90, 22}, {89, 21}, {0, 0},
         {0, 0}},
        {"the last basin's block, west to the hedge and up the race to the mill's archer", {69, 18}, {LEFT, UP},
         {43, 11}, {0, 0}, {43, 10}, {43, 12}},
    };
    for (const PondSlide& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        Block* block = blockAt(c.block);
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(block->slides);
        bool watched = c.archer.column != 0;
        if (watched) {
            Npc* archer = npcAt(c.archer);
            ASSERT_NE(archer, nullptr);
            ASSERT_EQ(archer->behaviour, ARCHER);
            EXPECT_TRUE(elfSeenAt(c.crossing));
            // The level again, for a look that no earlier catch has ended.
            restart();
            block = blockAt(c.block);
            ASSERT_NE(block, nullptr);
        }
        for (Direction direction : c.pushes) {
            slide(block, direction);
        }
        EXPECT_EQ(cellOf(*block), c.rests);
        if (watched) {
            EXPECT_FALSE(elfSeenAt(c.crossing));
        } else {
            EXPECT_EQ(blockAt(c.freed), nullptr);
            EXPECT_LT(game.map[c.freed.column][c.freed.row], 4);
        }
    }
}

// Pushed north instead, the third basin's block runs through the door
// into the rock beyond and shuts it: the elf in the door cannot move it on.
// It stays so until a catch starts the level again, which puts every
// block back where the level placed it.
TEST_F(SecondLevelTest, ABlockSlidAstrayShutsTheDoorUntilTheLevelStartsAgain)
{
    Block* block = blockAt(Cell{89, 22});
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(slide(block, UP), (Cell{89, 20}));
    EXPECT_EQ(slide(block, UP), (Cell{89, 20}));
    EXPECT_EQ(elfCell(), (Cell{89, 21}));
    ReachMap reach = reachableFrom(game, Cell{89, 21});
    EXPECT_FALSE(reach.reached(Cell{88, 20}));
    // The second basin's archer is near: the elf walks back into his row.
    EXPECT_TRUE(reach.reached(Cell{46, 30}));
    EXPECT_TRUE(elfSeenAt(Cell{46, 30}));

    restart();
    EXPECT_EQ(blockAt(Cell{89, 20}), nullptr);
    EXPECT_NE(blockAt(Cell{89, 22}), nullptr);
    EXPECT_EQ(blocks().size(), 9u);
}

} // namespace
