// The characters: their behaviours, animation and movement ticks, and the
// pass of each frame with its rollback, catching and depth order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../fixtures/world/TestWorld.h"
#include "support/Random.h"

namespace {

// A character on its own, not in any world, with both gates due on every
// call that follows a clock step of more than 30 ms.
Npc standingNpc(Behaviour behaviour, Direction direction = NONE)
{
    Npc npc;
    npc.x = 300;
    npc.y = 300;
    npc.behaviour = behaviour;
    npc.direction = direction;
    npc.moveDelay = 30;
    npc.animDelay = 30;
    npc.sheetColumn = 1;
    npc.sheetRow = 1;
    npc.frameX = 160;
    return npc;
}

TEST(NpcTest, MoveStepsFivePixelsByDirection)
{
    struct MoveCase {
        Direction direction;
        int dx;
        int dy;
    };
    const MoveCase cases[] = {
        {NONE, 0, 0},       {DOWN, 0, 5},        {UP, 0, -5},       {RIGHT, 5, 0},
        {LEFT, -5, 0},      {DOWN_RIGHT, 5, 5},  {DOWN_LEFT, -5, 5}, {UP_RIGHT, 5, -5},
        {UP_LEFT, -5, -5},
    };
    for (const MoveCase& c : cases) {
        msClock = 10000;
        Npc npc = standingNpc(RANDOM, c.direction);
        npc.stepsLeft = 3;
        npc.lastMoveTime = 10000;
        npc.move();  // not due yet
        EXPECT_EQ(npc.x, 300);
        EXPECT_EQ(npc.stepsLeft, 3);
        msClock += 31;
        npc.move();
        EXPECT_EQ(npc.x, 300 + c.dx) << "direction " << c.direction;
        EXPECT_EQ(npc.y, 300 + c.dy) << "direction " << c.direction;
        EXPECT_EQ(npc.stepsLeft, 2) << "direction " << c.direction;
    }
}

TEST(NpcTest, WalkingRowFollowsTheDirection)
{
    struct RowCase {
        Direction direction;
        int frameY;
    };
    // Sheet row 1: walking rows start at 384.
    const RowCase cases[] = {
        {DOWN, 384},      {DOWN_RIGHT, 384}, {DOWN_LEFT, 384}, {LEFT, 448},
        {UP, 512},        {UP_RIGHT, 512},   {UP_LEFT, 512},   {RIGHT, 576},
    };
    for (const RowCase& c : cases) {
        msClock = 20000;
        Npc npc = standingNpc(WALL_LEFT, c.direction);
        npc.animate();
        EXPECT_EQ(npc.frameY, c.frameY) << "direction " << c.direction;
        EXPECT_EQ(npc.frameX, 128) << "direction " << c.direction;
    }
}

// Standing, walking in place, and frozen characters, tick by tick.
TEST(NpcTest, AnimationOfStandingWalkingAndFrozen)
{
    msClock = 30000;
    Npc archer = standingNpc(ARCHER, DOWN);
    Npc still = standingNpc(WALL_RIGHT, NONE);
    still.frameX = 128;
    still.frameY = 448;
    Npc frozen = standingNpc(FROZEN, DOWN);
    frozen.frameX = 0;
    frozen.frameY = 0;
    const int archerFrames[] = {128, 160, 192, 160, 128, 160};
    for (int frame : archerFrames) {
        msClock += 31;
        archer.update(0, 0, true);
        still.update(0, 0, true);
        frozen.update(0, 0, true);
        EXPECT_EQ(archer.frameX, frame);
        EXPECT_EQ(archer.frameY, 384);
        EXPECT_EQ(still.frameX, 160);
        EXPECT_EQ(still.frameY, 448);  // the last facing is kept
        EXPECT_EQ(frozen.frameX, 0);
        EXPECT_EQ(frozen.frameY, 0);
    }
    EXPECT_EQ(archer.x, 300);
    EXPECT_EQ(archer.y, 300);
    EXPECT_EQ(frozen.y, 300);

    // Not due: no frame change.
    msClock += 30;
    archer.update(0, 0, true);
    EXPECT_EQ(archer.frameX, 160);
}

// Each leg of a wanderer lasts 15 movement ticks, and the direction of a leg
// is the one its draw of 0..8 names.
TEST(NpcTest, RandomWalkLegsOfFifteenTicks)
{
    const Direction byDraw[9] = {NONE,    RIGHT,    LEFT,       UP,       DOWN,
                                 UP_LEFT, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT};
    const int legs = 6;
    srand(1234);
    Direction expected[legs];
    for (int i = 0; i < legs; i++) {
        expected[i] = byDraw[randomUpTo(8)];
    }

    srand(1234);
    msClock = 40000;
    Npc npc = standingNpc(RANDOM);
    npc.x = 1000;
    npc.y = 1000;
    for (int leg = 0; leg < legs; leg++) {
        for (int tick = 0; tick < 15; tick++) {
            int x = npc.x;
            int y = npc.y;
            msClock += 31;
            npc.update(0, 0, true);
            ASSERT_EQ(npc.direction, expected[leg]) << "leg " << leg << " tick " << tick;
            EXPECT_EQ(npc.stepsLeft, 14 - tick);
            Npc probe = standingNpc(RANDOM, expected[leg]);
            probe.x = x;
            probe.y = y;
            probe.lastMoveTime = msClock - 31;
            probe.move();
            EXPECT_EQ(npc.x, probe.x);
            EXPECT_EQ(npc.y, probe.y);
            // Within a leg an update whose move is not due changes nothing.
            // (After a leg's last tick the next update draws anew, due or not.)
            if (tick < 14) {
                npc.update(0, 0, true);
                EXPECT_EQ(npc.stepsLeft, 14 - tick);
                EXPECT_EQ(npc.x, probe.x);
            }
        }
    }
}

TEST(NpcTest, HuntChoosesTowardThePlayer)
{
    struct HuntCase {
        int px;
        int py;
        Direction direction;
    };
    // The hunter stands at (300, 300); it faced LEFT before.
    const HuntCase cases[] = {
        {200, 200, UP_LEFT},  {200, 400, DOWN_LEFT}, {400, 200, UP_RIGHT}, {400, 400, DOWN_RIGHT},
        {400, 310, RIGHT},    {200, 290, LEFT},      {300, 400, DOWN},     {290, 200, UP},
        {310, 320, DOWN},     {290, 280, UP},        {400, 332, DOWN_RIGHT}, {332, 400, DOWN_RIGHT},
        {400, 268, UP_RIGHT}, {400, 269, RIGHT}, {331, 269, UP},        {300, 300, LEFT},
    };
    for (const HuntCase& c : cases) {
        Npc npc = standingNpc(HUNT, LEFT);
        npc.stepsLeft = 7;
        npc.hunt(c.px, c.py);
        EXPECT_EQ(npc.direction, c.direction) << "player at (" << c.px << ", " << c.py << ")";
        EXPECT_EQ(npc.stepsLeft, 0);
    }

    // Through update the hunter also steps.
    msClock = 50000;
    Npc hunter = standingNpc(HUNT);
    hunter.update(310, 320, true);
    EXPECT_EQ(hunter.direction, DOWN);
    EXPECT_EQ(hunter.y, 305);
}

TEST(NpcTest, BounceStartsAndTurns)
{
    struct TurnCase {
        Direction before;
        Direction horizontal;
        Direction vertical;
    };
    const TurnCase cases[] = {
        {NONE, RIGHT, UP}, {RIGHT, LEFT, RIGHT}, {LEFT, RIGHT, LEFT},
        {UP, UP, DOWN},    {DOWN, DOWN, UP},     {DOWN_LEFT, DOWN_LEFT, DOWN_LEFT},
    };
    for (const TurnCase& c : cases) {
        Npc h = standingNpc(BOUNCE_HORIZONTAL, c.before);
        h.bounceHorizontal();
        EXPECT_EQ(h.direction, c.horizontal) << "from " << c.before;
        Npc v = standingNpc(BOUNCE_VERTICAL, c.before);
        v.bounceVertical();
        EXPECT_EQ(v.direction, c.vertical) << "from " << c.before;
    }

    msClock = 60000;
    Npc h = standingNpc(BOUNCE_HORIZONTAL);
    Npc v = standingNpc(BOUNCE_VERTICAL);
    h.update(0, 0, true);
    v.update(0, 0, true);
    EXPECT_EQ(h.direction, RIGHT);
    EXPECT_EQ(h.x, 305);
    EXPECT_EQ(v.direction, UP);
    EXPECT_EQ(v.y, 295);

    // Once moving, an update does not turn it again.
    h.direction = LEFT;
    msClock += 31;
    h.update(0, 0, true);
    EXPECT_EQ(h.direction, LEFT);
    EXPECT_EQ(h.x, 300);
}

TEST(NpcTest, RamMovesOnlyWhileCharging)
{
    msClock = 70000;
    Npc ram = standingNpc(RAM);
    ram.update(0, 0, true);
    EXPECT_EQ(ram.x, 300);
    EXPECT_EQ(ram.y, 300);
    ram.direction = LEFT;
    msClock += 31;
    ram.update(0, 0, true);
    EXPECT_EQ(ram.x, 295);
}

// A talking character stands, keeps walking in place, and goes back to what
// it did once no conversation is open.
TEST(NpcTest, TalkingCharacterResumesItsBehaviour)
{
    msClock = 80000;
    Npc npc = standingNpc(TEMP, RIGHT);
    npc.savedBehaviour = BOUNCE_HORIZONTAL;
    for (int i = 0; i < 3; i++) {
        msClock += 31;
        npc.update(0, 0, false);
        EXPECT_EQ(npc.behaviour, TEMP);
        EXPECT_EQ(npc.x, 300);
        EXPECT_EQ(npc.frameY, 576);
    }
    EXPECT_NE(npc.frameX, 160);  // the walk cycle went on in place

    msClock += 31;
    npc.update(0, 0, true);
    EXPECT_EQ(npc.behaviour, BOUNCE_HORIZONTAL);
    EXPECT_EQ(npc.x, 300);  // the resuming update does not move yet
    msClock += 31;
    npc.update(0, 0, true);
    EXPECT_EQ(npc.x, 305);
}

// A character the level file starts out talking ("TEMP") has no behaviour of
// its own saved; it resumes as a wanderer.
TEST(NpcTest, CharacterStartedAsTalkingResumesAsWanderer)
{
    msClock = 90000;
    Npc npc;  // as the level loader makes it
    npc.behaviour = TEMP;
    npc.moveDelay = 30;
    npc.update(0, 0, false);
    EXPECT_EQ(npc.behaviour, TEMP);
    npc.update(0, 0, true);
    EXPECT_EQ(npc.behaviour, RANDOM);
}

// The pass ------------------------------------------------------------------

TEST(NpcPassTest, DepthOrderEveryPass)
{
    TestWorld world;
    world.placePlayer(600, 600);
    Npc& a = world.addNpcAt(100, 200);
    Npc& b = world.addNpcAt(200, 96);
    Npc& c = world.addNpcAt(300, 160);
    world.game.updateNpcs();
    std::vector<Npc*> order = world.npcOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &b);
    EXPECT_EQ(order[1], &c);
    EXPECT_EQ(order[2], &a);
    int keys[3];
    int i = 0;
    for (ListNode* node = world.game.npcs; node != nullptr; node = node->link) {
        keys[i++] = node->iKey;
    }
    EXPECT_EQ(keys[0], 96);
    EXPECT_EQ(keys[1], 160);
    EXPECT_EQ(keys[2], 200);

    // A character walking down past another is re-sorted at the next pass.
    b.y = 250;
    world.game.updateNpcs();
    order = world.npcOrder();
    EXPECT_EQ(order[0], &c);
    EXPECT_EQ(order[1], &a);
    EXPECT_EQ(order[2], &b);
}

// A friend that walks by itself waits while the elf stands in one of the
// eight cells around its own, whatever its behaviour's plans, and goes on
// with them once the elf is further off; hostile ones never wait.
TEST(NpcPassTest, FriendsWaitWhileTheElfStandsBesideThem)
{
    struct Case {
        Behaviour behaviour;
        bool friendly;
        int elfColumn;  // the friend stands in cell (8, 9)
        int elfRow;
        bool waits;
    };
    const Case cases[] = {
        {BOUNCE_HORIZONTAL, true, 9, 9, true},  {BOUNCE_HORIZONTAL, true, 7, 8, true},
        {BOUNCE_VERTICAL, true, 8, 10, true},   {BOUNCE_VERTICAL, true, 9, 10, true},
        {RANDOM, true, 7, 10, true},            {HUNT, true, 8, 8, true},
        {BOUNCE_HORIZONTAL, true, 10, 9, false}, {BOUNCE_VERTICAL, true, 8, 12, false},
        {BOUNCE_HORIZONTAL, false, 9, 10, false}, {BOUNCE_VERTICAL, false, 7, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.behaviour) + (c.friendly ? " friend" : " hostile") + ", elf in "
                     + std::to_string(c.elfColumn) + "," + std::to_string(c.elfRow));
        TestWorld world;
        world.placePlayer(c.elfColumn * 32 + 32, c.elfRow * 32 + 16);
        Npc& npc = world.addNpcAt(288, 304, c.behaviour, c.friendly);
        npc.moveDelay = 30;
        npc.direction = c.behaviour == BOUNCE_VERTICAL ? DOWN : LEFT;
        npc.stepsLeft = 10;
        for (int pass = 0; pass < 6; pass++) {
            world.advanceClock(31);
            world.game.updateNpcs();
        }
        bool moved = npc.x != 288 || npc.y != 304;
        EXPECT_EQ(moved, !c.waits);
        if (c.waits) {
            EXPECT_EQ(npc.frameX, npc.sheetColumn * 128 + 32) << "it shows its standing frame";
            EXPECT_EQ(npc.stepsLeft, 10) << "a wanderer's leg waits too";
            // The elf goes: the friend goes on the way it was going.
            world.placePlayer(600, 600);
            world.advanceClock(31);
            world.game.updateNpcs();
            EXPECT_TRUE(npc.x != 288 || npc.y != 304);
        }
        EXPECT_TRUE(world.game.player.alive);
    }
}

// A hunter walking into the elf's cell catches it; a friendly hunter beside
// the elf waits for it where it stands.
TEST(NpcPassTest, HostileCatchesFriendlyWaits)
{
    for (bool friendly : {false, true}) {
        TestWorld world;
        world.placePlayer(300, 340);  // cell (8, 10)
        Npc& hunter = world.addNpcAt(300, 300, HUNT, friendly);
        world.run(20, 31);
        const Player& p = world.game.player;
        // The hostile one walks to the last free spot of row 9 and on into
        // the elf; the friendly one does not take a step.
        EXPECT_EQ(hunter.y, friendly ? 300 : 315);
        EXPECT_EQ(hunter.x, 300);
        if (friendly) {
            EXPECT_TRUE(p.alive);
            EXPECT_FALSE(p.touched);
            EXPECT_EQ(p.direction, NONE);
        } else {
            EXPECT_FALSE(p.alive);
            EXPECT_EQ(p.direction, CAUGHT);
        }
    }
}

// The elf walking into a hostile character's cell is only stopped.
TEST(NpcPassTest, ElfWalkingIntoACharacterIsOnlyStopped)
{
    TestWorld world;
    world.game.player.restOn(Cell{8, 9});
    world.addNpcAt(characterXOn(Cell{10, 9}), characterYOn(Cell{10, 9}), WALL_LEFT);
    key[KEY_RIGHT] = 1;
    world.run(30, 25);
    EXPECT_EQ(world.game.player.x, characterXOn(Cell{9, 9}));
    EXPECT_TRUE(world.game.player.alive);
    EXPECT_FALSE(world.game.player.touched);
}

// Only a refusal at the elf's own cell may catch it. A crate pushed against
// the elf is refused there on every pass; a hostile character bouncing
// between two walls far away must not take that touch for its own.
TEST(NpcPassTest, OnlyARefusalAtTheElfsCellCatches)
{
    TestWorld world;
    world.placePlayer(500, 500);  // cell (15, 15)
    Block& crate = world.addBlockAt(16, 15);
    crate.direction = LEFT;
    crate.stepsLeft = 8;
    world.wall(3, 7);
    world.wall(3, 11);
    Npc& imp = world.addNpcAt(120, 298, BOUNCE_VERTICAL);  // column 3, row 9
    bool touchedByCrate = false;
    bool impRefused = false;
    for (int frame = 0; frame < 40; frame++) {
        world.advanceClock(31);
        world.frame();
        touchedByCrate = touchedByCrate || world.game.player.touched;
        impRefused = impRefused || imp.direction == DOWN;
    }
    ASSERT_TRUE(touchedByCrate) << "the crate was refused at the elf's cell";
    ASSERT_TRUE(impRefused) << "the imp was refused by a wall";
    EXPECT_TRUE(world.game.player.alive);
    EXPECT_EQ(world.game.player.direction, NONE);
    EXPECT_EQ(crate.x, 16 * 32);

    // Walking into the elf's own cell still catches it.
    world.addNpcAt(500, 460, HUNT);
    world.run(20, 31);
    EXPECT_FALSE(world.game.player.alive);
}

TEST(NpcPassTest, RefusedStepsTurnBouncersAndStopRams)
{
    TestWorld world;
    world.placePlayer(600, 600);
    // A corridor in row 5 from column 3 to column 8, walls at both ends.
    world.wall(2, 5);
    world.wall(9, 5);
    Npc& bouncer = world.addNpcAt(150, 170, BOUNCE_HORIZONTAL);
    Npc& ram = world.addNpcAt(150, 240, RAM);
    world.wall(2, 7);
    ram.direction = LEFT;

    int minX = bouncer.x;
    int maxX = bouncer.x;
    bool turnedLeft = false;
    for (int i = 0; i < 200; i++) {
        world.run(1, 31);
        minX = std::min(minX, bouncer.x);
        maxX = std::max(maxX, bouncer.x);
        turnedLeft = turnedLeft || bouncer.direction == LEFT;
    }
    EXPECT_TRUE(turnedLeft);
    EXPECT_EQ(maxX, 300);  // 150 + 5k, the last inside column 8 (x 272..303)
    EXPECT_EQ(minX, 115);  // 150 - 5k, the last inside column 3 (x 112..143)
    EXPECT_EQ(bouncer.y, 170);

    EXPECT_EQ(ram.direction, NONE);
    EXPECT_EQ(ram.x, 115);  // its first refused step, into column 2, stopped it
    EXPECT_EQ(ram.y, 240);
}

// A wanderer refused by a wall keeps its direction for the rest of its leg.
TEST(NpcPassTest, WandererKeepsPushingAgainstAWall)
{
    TestWorld world;
    world.placePlayer(600, 600);
    for (int row = 0; row < 20; row++) {
        world.wall(9, row);
    }
    Npc& npc = world.addNpcAt(9 * 32 + 10, 300, RANDOM);  // column 8, next to the wall
    npc.direction = RIGHT;
    npc.stepsLeft = 10;
    for (int tick = 0; tick < 9; tick++) {
        world.run(1, 31);
        EXPECT_EQ(npc.direction, RIGHT);
        EXPECT_LE(npc.x, 9 * 32 + 15);
    }
    EXPECT_EQ(npc.stepsLeft, 1);
}

} // namespace

// A character fresh from the level file starts at frame 0 of the sheet. Its
// walk cycle must show its own frames from the first tick, never the
// player's (block 0) or a gap left of the sheet.
TEST(NpcTest, FreshCharactersWalkInTheirOwnFrames)
{
    struct FreshCase {
        Behaviour behaviour;
        int sheetColumn;
        int sheetRow;
        Direction direction;
    };
    const FreshCase cases[] = {
        {ARCHER, 1, 1, DOWN},
        {HUNT, 1, 0, RIGHT},
        {RAM, 0, 1, LEFT},
    };
    for (const FreshCase& c : cases) {
        msClock = 50000;
        Npc npc;
        npc.behaviour = c.behaviour;
        npc.sheetColumn = c.sheetColumn;
        npc.sheetRow = c.sheetRow;
        npc.direction = c.direction;
        npc.animDelay = 30;
        for (int tick = 0; tick < 8; tick++) {
            msClock += 31;
            npc.animate();
            EXPECT_GE(npc.frameX, c.sheetColumn * 128) << "behaviour " << c.behaviour << " tick " << tick;
            EXPECT_LE(npc.frameX, c.sheetColumn * 128 + 64) << "behaviour " << c.behaviour << " tick " << tick;
        }
    }
}
