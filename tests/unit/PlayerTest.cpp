// The elf: arrow keys, refused steps, the camera, the walk, blink and idle
// animation, the capture sequence, and the fresh elf of each new game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

#include "../fixtures/world/TestWorld.h"

namespace {

TEST(PlayerTest, StepsOnlyWhenMoreThanTwentyMillisecondsPassed)
{
    TestWorld world;
    world.placePlayer(300, 300);
    key[KEY_RIGHT] = 1;
    world.advanceClock(21);
    world.game.updatePlayer();
    EXPECT_EQ(world.game.player.x, 305);

    world.advanceClock(20);
    world.game.updatePlayer();
    EXPECT_EQ(world.game.player.x, 305);

    world.advanceClock(1);
    world.game.updatePlayer();
    EXPECT_EQ(world.game.player.x, 310);

    // A late gate still gives one step only.
    world.advanceClock(500);
    world.game.updatePlayer();
    world.game.updatePlayer();
    EXPECT_EQ(world.game.player.x, 315);
}

TEST(PlayerTest, ArrowsDoNothingWhileControlsAreOff)
{
    TestWorld world;
    world.placePlayer(300, 300);
    world.game.run.enter(RunState::TALKING);
    world.game.player.direction = LEFT;
    key[KEY_RIGHT] = key[KEY_DOWN] = 1;
    world.advanceClock(21);
    world.game.updatePlayer();
    EXPECT_EQ(world.game.player.x, 300);
    EXPECT_EQ(world.game.player.y, 300);
    EXPECT_EQ(world.game.player.direction, NONE);
}

// On a 40 x 30 map the camera follows for 320 <= x < 960 and 240 <= y < 800
// and otherwise keeps its last value.
TEST(PlayerTest, CameraFollowsOnlyInsideItsRanges)
{
    struct CameraCase {
        int x;
        int y;
        int cameraX;
        int cameraY;
    };
    const CameraCase cases[] = {
        {500, 500, 500, 500}, {320, 240, 320, 240}, {319, 500, -1, 500}, {959, 799, 959, 799},
        {960, 500, -1, 500},  {500, 239, 500, -1},  {500, 800, 500, -1}, {100, 900, -1, -1},
    };
    for (const CameraCase& c : cases) {
        TestWorld world(40, 30);
        world.game.cameraX = -1;
        world.game.cameraY = -1;
        world.placePlayer(c.x, c.y);
        world.advanceClock(21);
        world.game.updatePlayer();
        EXPECT_EQ(world.game.cameraX, c.cameraX) << "at (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(world.game.cameraY, c.cameraY) << "at (" << c.x << ", " << c.y << ")";
    }
}

// The camera's ranges follow the screen size the mode was set with.
TEST(PlayerTest, CameraRangesFollowTheScreenSize)
{
    TestWorld world(40, 30);
    screenWidth = 800;
    screenHeight = 600;
    world.game.cameraX = -1;
    world.game.cameraY = -1;
    world.placePlayer(350, 350);  // x < 400 and y >= 300, y < 960 - 300 + 80
    world.advanceClock(21);
    world.game.updatePlayer();
    EXPECT_EQ(world.game.cameraX, -1);
    EXPECT_EQ(world.game.cameraY, 350);
    screenWidth = 640;
    screenHeight = 480;
}

TEST(PlayerTest, WalkCyclePingPongsOverThreeFrames)
{
    msClock = 50000;
    Player p;
    p.frameX = 32;
    p.direction = RIGHT;
    const int expected[] = {0, 32, 64, 32, 0, 32, 64};
    for (int frame : expected) {
        msClock += 251;
        p.animate();
        EXPECT_EQ(p.frameX, frame);
        EXPECT_EQ(p.frameY, 192);
    }
    // Not yet due: nothing changes.
    msClock += 250;
    p.animate();
    EXPECT_EQ(p.frameX, 64);
}

// Whatever frame a walk starts from (the standing frame, either end of the
// cycle, the blink frame, an idle frame, a fresh record's frame 0) and
// whichever way the cycle last ran, every walking tick shows one of the
// character's own three walking frames, each a step from the last. A frame
// outside the cycle walks on from the standing frame (32), the way the cycle
// last ran. The elf and the other characters walk by the same rule.
TEST(PlayerTest, WalkingShowsOnlyTheWalkingFrames)
{
    struct Start {
        int offset;  // frameX - sheetColumn x 128 when the walk starts
        bool forward;
        bool idle;
        int first;   // the first walking frame shown, less sheetColumn x 128
    };
    const Start starts[] = {
        {0, false, false, 32},  // at either end of the cycle it turns back
        {0, true, false, 32},
        {32, false, false, 0},
        {32, true, false, 64},
        {64, false, false, 32},
        {64, true, false, 32},
        {96, false, false, 0},  // the blink frame: on from the standing frame
        {96, true, false, 64},
        {-128, false, false, 0},  // another character's frames
        {-128, true, false, 64},
        {64, true, true, 64},   // the idle row's frames
        {96, false, true, 0},
    };

    auto check = [](auto& character, const Start& start, int sheetColumn) {
        const int first = sheetColumn * 128;
        int last = -1;
        for (int tick = 0; tick < 7; tick++) {
            msClock += 400;
            character.animate();
            int offset = character.frameX - first;
            EXPECT_TRUE(offset == 0 || offset == 32 || offset == 64) << "tick " << tick << ": " << offset;
            if (last >= 0) {
                EXPECT_EQ(std::abs(offset - last), 32) << "tick " << tick;
            } else {
                EXPECT_EQ(offset, start.first) << "the first walking frame";
            }
            last = offset;
        }
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << "from " << s.offset << (s.forward ? " forward" : " back")
                                        << (s.idle ? " idle" : ""));
        msClock = 50000;
        Player elf;
        elf.frameX = s.offset;
        elf.animForward = s.forward;
        elf.idle = s.idle;
        elf.direction = RIGHT;
        check(elf, s, 0);
        if (!s.idle) {
            Npc npc;
            npc.sheetColumn = 1;
            npc.frameX = 128 + s.offset;
            npc.animForward = s.forward;
            npc.animDelay = 250;
            npc.behaviour = HUNT;
            npc.direction = LEFT;
            check(npc, s, 1);
        }
    }

    // A fresh elf whose first frame is already a walking one.
    msClock = 50000;
    Player fresh;
    fresh.direction = DOWN;
    fresh.animate();
    EXPECT_EQ(fresh.frameX, 32);
}

// Standing still after a walking tick: the standing frame, the blink frame
// each first tick more than 800 ms after the last flash, and from the first
// tick more than 5000 ms after walking the idle row alternating 96 and 64.
TEST(PlayerTest, BlinkYawnAndIdleAgainstTheClock)
{
    msClock = 50000;
    Player p;
    p.frameX = 32;
    p.direction = DOWN;
    msClock += 251;
    p.animate();  // the last walking tick
    ASSERT_EQ(p.frameX, 0);

    struct Tick {
        int n;  // ticks of 251 ms since the walking tick
        int frameX;
        int frameY;
        bool idle;
    };
    const Tick ticks[] = {
        {1, 32, 0, false},   {2, 32, 0, false},   {3, 32, 0, false},   {4, 96, 0, false},
        {5, 32, 0, false},   {7, 32, 0, false},   {8, 96, 0, false},   {12, 96, 0, false},
        {19, 32, 0, false},  {20, 96, 256, true}, {21, 64, 256, true}, {22, 96, 256, true},
        {23, 64, 256, true}, {24, 96, 256, true}, {25, 64, 256, true},
    };
    p.direction = NONE;
    const int start = msClock;
    size_t next = 0;
    for (int n = 1; n <= 25; n++) {
        msClock = start + n * 251;
        p.animate();
        if (next < sizeof ticks / sizeof ticks[0] && ticks[next].n == n) {
            const Tick& t = ticks[next++];
            EXPECT_EQ(p.frameX, t.frameX) << "tick " << n;
            EXPECT_EQ(p.frameY, t.frameY) << "tick " << n;
            EXPECT_EQ(p.idle, t.idle) << "tick " << n;
        }
    }
    ASSERT_EQ(next, sizeof ticks / sizeof ticks[0]);

    // Walking again starts from the standing frame and leaves the idle row.
    p.direction = LEFT;
    msClock += 251;
    p.animate();
    EXPECT_FALSE(p.idle);
    EXPECT_EQ(p.frameY, 64);
    EXPECT_EQ(p.frameX, 64);  // from the standing frame 32, stepping forward
    EXPECT_EQ(p.blinkTime, msClock.load());
    EXPECT_EQ(p.yawnTime, msClock.load());
}

TEST(PlayerTest, CaptureFramesOverTime)
{
    msClock = 50000;
    Player p;
    p.lastAnimTime = 50000;
    p.touched = true;
    p.capture();
    EXPECT_FALSE(p.alive);
    EXPECT_EQ(p.direction, CAUGHT);
    EXPECT_TRUE(p.touched);

    struct Step {
        int at;  // ms after the capture
        int frameX;
        int frameY;
        int deathStage;
    };
    const Step steps[] = {
        {0, 32, 256, 0},    {1000, 32, 256, 0}, {1001, 32, 320, 1}, {2001, 32, 320, 1},
        {2002, 64, 320, 2}, {3003, 64, 320, 3}, {9000, 64, 320, 4},
    };
    for (const Step& s : steps) {
        msClock = 50000 + s.at;
        p.animate();
        EXPECT_EQ(p.frameX, s.frameX) << s.at << " ms";
        EXPECT_EQ(p.frameY, s.frameY) << s.at << " ms";
        EXPECT_EQ(p.deathStage, s.deathStage) << s.at << " ms";
        EXPECT_EQ(p.direction, CAUGHT);
    }
}

// A caught elf is no longer updated by the frame: keys do nothing.
TEST(PlayerTest, CaughtElfIgnoresTheKeys)
{
    TestWorld world;
    world.placePlayer(300, 300);
    world.game.player.capture();
    key[KEY_RIGHT] = key[KEY_ENTER] = 1;
    world.run(10, 30);
    EXPECT_EQ(world.game.player.x, 300);
    EXPECT_EQ(world.game.player.direction, CAUGHT);
}

// Each new game starts from a fresh elf at (576, 592), even after a caught
// one; only the sprite comes from the level. Escape held keeps the play
// sequence from loading a level, and run in an empty folder the song is
// missing, which only prints a message without a display.
TEST(PlayerTest, NewGameStartsWithAFreshElf)
{
    TestWorld world;
    Player& p = world.game.player;
    p.x = 123;
    p.y = 456;
    p.direction = LEFT;
    p.idle = true;
    p.touched = true;
    p.lastMoveTime = 4242;
    p.blinkTime = 4242;
    p.capture();
    ASSERT_FALSE(p.alive);

    char folder[] = "/tmp/holly-world-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string previous(4096, '\0');
    ASSERT_NE(getcwd(&previous[0], previous.size()), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    key[KEY_ESC] = 1;
    world.game.playSequence();
    key[KEY_ESC] = 0;
    ASSERT_EQ(chdir(previous.c_str()), 0);
    rmdir(folder);

    const Player fresh;
    EXPECT_TRUE(p.alive);
    EXPECT_EQ(p.x, 576);
    EXPECT_EQ(p.y, 592);
    EXPECT_EQ(p.direction, NONE);
    EXPECT_EQ(p.deathStage, 0);
    EXPECT_FALSE(p.touched);
    EXPECT_FALSE(p.idle);
    EXPECT_EQ(p.lastMoveTime, fresh.lastMoveTime);
    EXPECT_EQ(p.lastAnimTime, fresh.lastAnimTime);
    EXPECT_EQ(p.blinkTime, fresh.blinkTime);
    EXPECT_EQ(p.yawnTime, fresh.yawnTime);
    EXPECT_EQ(p.moveDelay, 20);
    EXPECT_EQ(p.animDelay, 250);
}

} // namespace
