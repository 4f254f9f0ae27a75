// Archers shoot along a clear row or column; rams charge when the elf lines
// up with them.
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "../fixtures/world/TestWorld.h"
#include "world/Cell.h"

namespace {

struct ArcherCase {
    const char* name;
    int archerX;
    int archerY;
    int playerX;
    int playerY;
    int wallColumn;  // -1: no wall
    int wallRow;
    bool caught;
};

// Archer at (160, 320) is cell (4, 10).
const ArcherCase archerCases[] = {
    // Player below in column 4: the scan tests y = 448, 416, 384, 352.
    {"below, clear", 160, 320, 160, 480, -1, 0, true},
    {"below, wall in row 14", 160, 320, 160, 480, 4, 14, false},
    {"below, wall in row 13", 160, 320, 160, 480, 4, 13, false},
    {"below, wall in row 12", 160, 320, 160, 480, 4, 12, false},
    {"below, wall in row 11", 160, 320, 160, 480, 4, 11, false},
    {"below, wall behind the elf", 160, 320, 160, 480, 4, 16, true},
    {"below, wall in another column", 160, 320, 160, 480, 5, 12, true},
    // The archer's own cell never hides the elf, wherever either stands.
    {"below at 400: seen", 160, 320, 160, 400, -1, 0, true},
    {"below at 390: seen", 160, 320, 160, 390, -1, 0, true},
    {"archer low in its cell, elf high in the next", 160, 351, 160, 352, -1, 0, true},
    // Player above: the scan starts 40 below the elf.
    {"above, clear", 160, 480, 160, 320, -1, 0, true},
    {"above, wall in row 11", 160, 480, 160, 320, 4, 11, false},
    {"above, wall in row 14", 160, 480, 160, 320, 4, 14, false},
    // The cell right under the elf counts wherever the elf stands in its own.
    {"above at 350: wall in the row under the elf", 160, 480, 160, 350, 4, 11, false},
    {"above at 350: wall in row 12", 160, 480, 160, 350, 4, 12, false},
    // Player to the right in row 10: the scan tests x = 280, 248, 216, 184.
    {"right, clear", 160, 320, 320, 320, -1, 0, true},
    {"right, wall in column 5", 160, 320, 320, 320, 5, 10, false},
    {"right, wall in column 8", 160, 320, 320, 320, 8, 10, false},
    {"right, wall behind the elf", 160, 320, 320, 320, 10, 10, true},
    // Player to the left: x = 192, 224, 256, 288.
    {"left, clear", 320, 320, 160, 320, -1, 0, true},
    {"left, wall in column 5", 320, 320, 160, 320, 5, 10, false},
    {"left, wall in column 8", 320, 320, 160, 320, 8, 10, false},
    // Next to each other nothing lies between.
    {"right next to it", 160, 320, 192, 320, -1, 0, true},
    // Not lined up: no shot.
    {"diagonal", 160, 320, 320, 480, -1, 0, false},
};

TEST(SightTest, ArcherScansBetweenItselfAndTheElf)
{
    for (const ArcherCase& c : archerCases) {
        TestWorld world(20, 20);
        if (c.wallColumn >= 0) {
            world.wall(c.wallColumn, c.wallRow);
        }
        world.placePlayer(c.playerX, c.playerY);
        world.lookAt((c.playerX + c.archerX) / 2, (c.playerY + c.archerY) / 2);
        Npc& archer = world.addNpcAt(c.archerX, c.archerY, ARCHER);
        archer.sheetColumn = 1;
        archer.sheetRow = 1;
        archer.direction = DOWN;
        world.game.checkSightLines();
        EXPECT_EQ(!world.game.player.alive, c.caught) << c.name;
        if (c.caught) {
            EXPECT_EQ(archer.behaviour, FROZEN) << c.name;
            EXPECT_EQ(archer.frameX, 224) << c.name;
            EXPECT_EQ(archer.frameY, 320) << c.name;
            EXPECT_EQ(world.game.player.direction, CAUGHT) << c.name;
        } else {
            EXPECT_EQ(archer.behaviour, ARCHER) << c.name;
        }
        // The scan asks for the elf: it never counts as a touch.
        EXPECT_FALSE(world.game.player.touched) << c.name;
    }
}

// Only whole cells decide: wherever the elf stands inside its cell, and
// wherever the archer stands inside its own, the archer shoots exactly when
// no cell strictly between them would refuse the elf. Both axes, both sides,
// a wall next to the elf, next to the archer, or none, the archer far off or
// right beside the elf.
TEST(SightTest, EveryPositionInsideTheCellsGivesTheSameAnswer)
{
    struct Line {
        const char* name;
        int dc, dr;  // the archer's cell, counted from the elf's
    };
    const Line lines[] = {
        {"archer below", 0, 4}, {"archer above", 0, -4}, {"archer right", 4, 0}, {"archer left", -4, 0},
        {"archer just below", 0, 1}, {"archer just above", 0, -1},
        {"archer just right", 1, 0}, {"archer just left", -1, 0},
    };
    enum WallAt { NO_WALL, NEXT_TO_ELF, NEXT_TO_ARCHER };
    const int elfColumn = 8;
    const int elfRow = 8;
    for (const Line& line : lines) {
        for (WallAt wallAt : {NO_WALL, NEXT_TO_ELF, NEXT_TO_ARCHER}) {
            int distance = std::abs(line.dc) + std::abs(line.dr);
            if (wallAt != NO_WALL && distance < 2) {
                continue;  // no cell lies between
            }
            SCOPED_TRACE(testing::Message() << line.name << ", wall " << wallAt);
            int stepColumn = line.dc > 0 ? 1 : (line.dc < 0 ? -1 : 0);
            int stepRow = line.dr > 0 ? 1 : (line.dr < 0 ? -1 : 0);
            TestWorld world(20, 20);
            if (wallAt == NEXT_TO_ELF) {
                world.wall(elfColumn + stepColumn, elfRow + stepRow);
            } else if (wallAt == NEXT_TO_ARCHER) {
                world.wall(elfColumn + line.dc - stepColumn, elfRow + line.dr - stepRow);
            }
            Npc& archer = world.addNpcAt(0, 0, ARCHER);
            // The camera on the elf's cell, as its walk there leaves it.
            world.game.cameraX = characterXOn(Cell{elfColumn, elfRow});
            world.game.cameraY = characterYOn(Cell{elfColumn, elfRow});
            bool expectCaught = wallAt == NO_WALL;
            int wrong = 0;
            std::string firstWrong;
            // The archer at either end of its cell, the elf anywhere in its own.
            for (int archerOffset : {0, 31}) {
                archer.x = (elfColumn + line.dc) * 32 + 16 + archerOffset;
                archer.y = (elfRow + line.dr) * 32 + archerOffset;
                for (int dx = 0; dx < 32; dx++) {
                    for (int dy = 0; dy < 32; dy++) {
                        // A fresh run each time: an elf caught once is not shot again.
                        world.game.startLevelClean();
                        Player& elf = world.game.player;
                        elf.x = elfColumn * 32 + 16 + dx;
                        elf.y = elfRow * 32 + dy;
                        archer.behaviour = ARCHER;
                        world.game.checkSightLines();
                        if (elf.alive == expectCaught) {
                            if (wrong++ == 0) {
                                firstWrong = "elf at (" + std::to_string(elf.x) + ", " + std::to_string(elf.y) +
                                             "), archer at (" + std::to_string(archer.x) + ", " +
                                             std::to_string(archer.y) + ")";
                            }
                        }
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << "first: " << firstWrong << (expectCaught ? " not seen" : " seen");
        }
    }
}

// Blocks and other characters, friendly or not, shelter the elf too.
TEST(SightTest, BlocksAndCharactersShelter)
{
    for (int shelter = 0; shelter < 3; shelter++) {
        TestWorld world(20, 20);
        world.placePlayer(160, 480);
        world.lookAtElf();
        Npc& archer = world.addNpcAt(160, 320, ARCHER);
        if (shelter == 0) {
            world.addBlockAt(4, 12);
        } else {
            world.addNpcAt(150, 13 * 32 + 5, WALL_LEFT, shelter == 2);
        }
        world.game.checkSightLines();
        EXPECT_TRUE(world.game.player.alive) << "shelter " << shelter;
        EXPECT_EQ(archer.behaviour, ARCHER);
    }
}

// The shot comes from the elf's own update, after its step.
TEST(SightTest, ElfSteppingIntoTheLineIsShotOnce)
{
    TestWorld world(20, 20);
    world.placePlayer(140, 480);  // column 3
    world.lookAtElf();
    Npc& archer = world.addNpcAt(160, 320, ARCHER);
    archer.sheetColumn = 1;
    archer.sheetRow = 1;
    key[KEY_RIGHT] = 1;
    for (int i = 0; i < 3 && world.game.player.alive; i++) {
        world.run(1, 21);
    }
    EXPECT_FALSE(world.game.player.alive);
    EXPECT_EQ(world.game.player.x, 145);  // (145 - 16) / 32 = 4
    EXPECT_EQ(archer.behaviour, FROZEN);

    // A frozen archer stays frozen in its shooting frame.
    world.run(20, 31);
    EXPECT_EQ(archer.behaviour, FROZEN);
    EXPECT_EQ(archer.frameX, 224);
    EXPECT_EQ(archer.frameY, 320);
}

TEST(SightTest, RestingRamChargesTowardTheElf)
{
    struct RamCase {
        const char* name;
        int ramX;
        int ramY;
        Direction before;
        Direction after;
    };
    // The elf stands at (300, 300): cell (8, 9); every ram is on screen.
    const RamCase cases[] = {
        {"below in the column", 300, 420, NONE, UP},
        {"above in the column", 290, 100, NONE, DOWN},
        {"left in the row", 100, 310, NONE, RIGHT},
        {"right in the row", 500, 290, NONE, LEFT},
        {"not lined up", 500, 420, NONE, NONE},
        {"already charging", 300, 420, LEFT, LEFT},
    };
    for (const RamCase& c : cases) {
        TestWorld world(20, 20);
        world.placePlayer(300, 300);
        world.lookAtElf();
        world.wall(8, 11);  // a wall between does not matter
        Npc& ram = world.addNpcAt(c.ramX, c.ramY, RAM);
        ram.direction = c.before;
        world.game.checkSightLines();
        EXPECT_EQ(ram.direction, c.after) << c.name;
        EXPECT_TRUE(world.game.player.alive) << c.name;
    }
}

// A ram charges, stops at its first refused step and rests; a hostile ram
// that reaches the elf catches it.
TEST(SightTest, RamChargeAndRest)
{
    TestWorld world(20, 20);
    world.placePlayer(300, 240);  // row 7
    world.lookAtElf();
    world.wall(8, 9);
    Npc& ram = world.addNpcAt(300, 372, RAM);  // row 11, below the wall
    world.run(1, 31);
    EXPECT_EQ(ram.direction, UP);
    world.run(40, 31);
    EXPECT_EQ(ram.direction, NONE);
    EXPECT_EQ(ram.y, 322);  // 372 - 5k, the last spot below the wall in row 9
    EXPECT_TRUE(world.game.player.alive);

    // With the wall gone it charges on at the next alignment and catches.
    world.game.map[8][9] = 0;
    world.run(40, 31);
    EXPECT_FALSE(world.game.player.alive);
    EXPECT_EQ(ram.y / 32, 8);  // stopped in the row under the elf
    EXPECT_EQ(ram.direction, NONE);
}

} // namespace
