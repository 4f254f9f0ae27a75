// Construction values of the three movers: the elf, the characters and the
// blocks.
#include <gtest/gtest.h>

#include "world/Block.h"
#include "world/Npc.h"
#include "world/Player.h"

// The record is a plain local, so what is read back is what construction alone left in it. Alive,
// 20 and 250 are the values that a zero-filled record would get wrong.
TEST(MoverRecords, ANewPlayerStandsAliveWithItsTwoDelays)
{
    Player player;
    EXPECT_TRUE(player.alive);
    EXPECT_EQ(player.direction, NONE);
    EXPECT_EQ(player.moveDelay, 20);
    EXPECT_EQ(player.animDelay, 250);
    // The array holds copies, so a failure prints the wrong value but not its field. EXPECT lets
    // the loop go on and report the remaining ones.
    const int zeros[] = {player.x,         player.y,           player.frameX,
                         player.frameY,    player.lastMoveTime, player.blinkTime,
                         player.yawnTime,  player.sheetColumn,  player.sheetRow,
                         player.lastAnimTime, player.deathStage};
    for (int value : zeros) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_FALSE(player.animForward);
    EXPECT_FALSE(player.idleToggle);
    EXPECT_FALSE(player.idle);
    EXPECT_FALSE(player.touched);
    EXPECT_EQ(player.sprite, nullptr);
}

TEST(MoverRecords, ANewNpcIsAHostileWandererWithNothingLoaded)
{
    Npc npc;
    EXPECT_FALSE(npc.canTalk);
    EXPECT_EQ(npc.behaviour, RANDOM);
    // Defined although the game writes it before reading it: a character
    // that never talked goes back to wandering.
    EXPECT_EQ(npc.savedBehaviour, RANDOM);
    EXPECT_EQ(npc.direction, NONE);
    EXPECT_EQ(npc.sprite, nullptr);
    EXPECT_EQ(npc.messages, nullptr);
    EXPECT_FALSE(npc.animForward);
    // occupancySlot is not in this list because it starts at -1, which RecordPoolTest checks;
    // zeroing the whole record would therefore break it.
    const int zeros[] = {npc.x,           npc.y,           npc.moveDelay,   npc.stepsLeft,
                         npc.frameX,      npc.frameY,      npc.sheetColumn, npc.sheetRow,
                         npc.lastAnimTime, npc.animDelay,  npc.lastMoveTime};
    for (int value : zeros) {
        EXPECT_EQ(value, 0);
    }
}

TEST(MoverRecords, ANewBlockRestsAndDoesNotSlide)
{
    Block block;
    EXPECT_EQ(block.direction, NONE);
    EXPECT_EQ(block.stepsLeft, 0);
    EXPECT_FALSE(block.slides);
    EXPECT_EQ(block.image, nullptr);
    // Unlike the player's 20, a new block's moveDelay is 0.
    const int zeros[] = {block.x, block.y, block.frameX, block.frameY, block.lastMoveTime,
                         block.moveDelay};
    for (int value : zeros) {
        EXPECT_EQ(value, 0);
    }
}

TEST(MoverRecords, DirectionAndBehaviourKeepTheirNumbers)
{
    // The level file and the sprite sheet rows depend on these values.
    EXPECT_EQ(NONE, 0);
    EXPECT_EQ(DOWN, 1);
    EXPECT_EQ(UP, 2);
    EXPECT_EQ(RIGHT, 3);
    EXPECT_EQ(LEFT, 4);
    EXPECT_EQ(DOWN_RIGHT, 5);
    EXPECT_EQ(DOWN_LEFT, 6);
    EXPECT_EQ(UP_RIGHT, 7);
    EXPECT_EQ(UP_LEFT, 8);
    // ReplayTest compares traced directions with bare numbers, 0 for standing and 9 for the
    // capture, so renumbering breaks it too.
    EXPECT_EQ(CAUGHT, 9);
    // Behaviours count from 0 again, so RANDOM equals NONE and RAM equals CAUGHT. An entry slipped
    // in before HUNT without explicit values would turn HUNT into 2 and shift those after it.
    EXPECT_EQ(RANDOM, 0);
    EXPECT_EQ(HUNT, 1);
    EXPECT_EQ(TEMP, 2);
    EXPECT_EQ(FROZEN, 3);
    EXPECT_EQ(BOUNCE_HORIZONTAL, 4);
    EXPECT_EQ(BOUNCE_VERTICAL, 5);
    EXPECT_EQ(WALL_LEFT, 6);
    EXPECT_EQ(WALL_RIGHT, 7);
    EXPECT_EQ(ARCHER, 8);
    EXPECT_EQ(RAM, 9);
}
