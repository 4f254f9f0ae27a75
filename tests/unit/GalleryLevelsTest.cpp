// The third and fourth levels past their galleries (Data/Levels/level3.txt
// and level4.txt, laid out by tools/level/gallery-tmx.py and saved by
// Tiled): in the Archers' Gallery's rams' yard a ram led from afar leaves
// its gate, and the rams that a rock stops short leave it after a second
// lead; in the Frozen Cloister every ice block of the lower hall reaches
// its archer's window by its slides and hides the elf passing below, and
// every block of the frozen lake reaches its archers' row and hides the elf
// crossing it. Played with the game's own block, sight and character passes.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelWalk.h"
#include "game/Game.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

using levelwalk::cellOf;

// Runs in the source folder, where the game's data is.
class GalleryLevelsTest : public levelwalk::LevelWalkTest {
protected:
    void load(const char* path) { loadShippedLevel(path); }

    // The elf lines up with the ram on `lure`, and steps aside to `aside`
    // as it charges: the cell the ram stops in, and whether it caught the elf.
    Cell lead(Npc* ram, Cell lure, Cell aside)
    {
        game.player.touched = false;
        placeElfOn(lure);
        game.checkSightLines();
        EXPECT_NE(ram->direction, NONE) << "lined up on " << lure.column << "," << lure.row;
        placeElfOn(aside);
        for (int pass = 0; pass < 2000 && ram->direction != NONE; pass++) {
            msClock = msClock + 100;
            game.updateNpcs();
        }
        EXPECT_FALSE(game.player.touched);
        return cellOf(*ram);
    }
};

struct Lead {
    Cell lure;
    Cell aside;
    Cell stop;
};

struct GateCase {
    Cell ram;
    Cell gate[2];
    std::vector<Lead> leads;
};

TEST_F(GalleryLevelsTest, EveryGateRamOfTheYardIsLedOutOfItsGate)
{
    load(".//Data//Levels//level3.txt");
    const GateCase cases[] = {
        // Led once, it runs to the yard's east hedge.
        {{47, 28}, {{47, 28}, {47, 29}}, {{{55, 28}, {55, 29}, {57, 28}}}},
        // A rock stops it two cells out; led again up its column from afar.
        {{36, 34}, {{36, 33}, {36, 34}}, {{{45, 34}, {45, 35}, {38, 34}}, {{38, 29}, {37, 29}, {38, 25}}}},
        {{25, 28}, {{25, 27}, {25, 28}}, {{{33, 28}, {33, 27}, {35, 28}}}},
        // Out one cell to the rock, then south past the elf stepping east.
        {{14, 30}, {{14, 30}, {14, 31}}, {{{22, 30}, {22, 29}, {15, 30}}, {{15, 35}, {16, 35}, {15, 37}}}},
        // The lower half, walked east: rams charge west.
        {{18, 44}, {{18, 44}, {18, 45}}, {{{7, 44}, {7, 45}, {14, 44}}, {{14, 50}, {15, 50}, {14, 51}}}},
        {{30, 40}, {{30, 40}, {30, 41}}, {{{7, 40}, {7, 41}, {28, 40}}, {{28, 45}, {29, 45}, {28, 51}}}},
        {{42, 48}, {{42, 48}, {42, 49}}, {{{7, 48}, {7, 49}, {31, 48}}}},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE("the ram of " + std::to_string(c.ram.column) + "," + std::to_string(c.ram.row));
        // Every lure lines the elf up with other rams too: each gate from
        // the level as it starts.
        restart();
        Npc* ram = npcAt(c.ram);
        ASSERT_NE(ram, nullptr);
        ASSERT_EQ(ram->behaviour, RAM);
        for (const Lead& step : c.leads) {
            EXPECT_EQ(lead(ram, step.lure, step.aside), step.stop);
        }
        // Out of its gate, and nothing else stands there.
        for (Cell cell : c.gate) {
            EXPECT_LT(game.map[cell.column][cell.row], 4);
            EXPECT_EQ(npcAt(cell), nullptr) << cell.column << "," << cell.row;
        }
    }
}

struct SlideCase {
    Cell block;
    std::vector<Direction> pushes;
    Cell rests;
    Cell archer;
    Cell crossing;  // where the elf passes in the archer's sight
};

TEST_F(GalleryLevelsTest, EveryIceBlockBelowTheCloisterReachesItsCoverInItsSlides)
{
    load(".//Data//Levels//level4.txt");
    const SlideCase cases[] = {
        // The lower hall: archers look down their windows over the pond.
        {{62, 33}, {LEFT, UP}, {58, 27}, {58, 26}, {58, 29}},
        {{53, 31}, {DOWN, LEFT, UP}, {50, 27}, {50, 26}, {50, 29}},
        {{45, 33}, {UP, LEFT}, {42, 28}, {42, 26}, {42, 29}},
        {{38, 33}, {LEFT, UP}, {34, 27}, {34, 26}, {34, 29}},
        {{29, 31}, {DOWN, LEFT, UP}, {26, 27}, {26, 26}, {26, 29}},
        {{21, 33}, {UP, LEFT}, {18, 28}, {18, 26}, {18, 29}},
        // The frozen lake: archers on the west shore look along rows.
        {{57, 51}, {DOWN}, {57, 53}, {1, 53}, {59, 53}},
        {{50, 55}, {DOWN}, {50, 57}, {1, 57}, {52, 57}},
        {{45, 59}, {RIGHT, DOWN}, {54, 61}, {1, 61}, {56, 61}},
        {{40, 63}, {RIGHT, DOWN}, {47, 65}, {1, 65}, {52, 65}},
    };
    for (const SlideCase& c : cases) {
        SCOPED_TRACE("the block of " + std::to_string(c.block.column) + "," + std::to_string(c.block.row));
        restart();
        Block* block = blockAt(c.block);
        ASSERT_NE(block, nullptr);
        ASSERT_TRUE(block->slides);
        Npc* archer = npcAt(c.archer);
        ASSERT_NE(archer, nullptr);
        ASSERT_EQ(archer->behaviour, ARCHER);
        EXPECT_TRUE(elfSeenAt(c.crossing));
        // The level again, for a look that no earlier catch has ended.
        restart();
        block = blockAt(c.block);
        ASSERT_NE(block, nullptr);
        for (Direction direction : c.pushes) {
            slide(block, direction);
        }
        EXPECT_EQ(cellOf(*block), c.rests);
        EXPECT_FALSE(elfSeenAt(c.crossing));
    }
}

} // namespace
