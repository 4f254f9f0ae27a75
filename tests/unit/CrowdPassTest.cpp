// A crowd of every behaviour over thousands of the game's passes, against the
// digest of where everything ended up as the pass has always played it. The pass is
// written for speed on crowded levels; this pins every position, direction,
// frame, gate stamp and the elf's fate to what the recorded replays and the
// level files rely on, in combinations no hand-made case reaches.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "../fixtures/world/TestWorld.h"

namespace {

std::uint64_t digestOf(TestWorld& world)
{
    std::uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](long long value) {
        digest = (digest ^ static_cast<std::uint64_t>(value)) * 1099511628211ull;
    };
    for (Npc* npc : world.npcOrder()) {
        mix(npc->x);
        mix(npc->y);
        mix(npc->direction);
        mix(npc->behaviour);
        mix(npc->stepsLeft);
        mix(npc->frameX);
        mix(npc->frameY);
        mix(npc->animForward);
        mix(npc->lastMoveTime);
        mix(npc->lastAnimTime);
    }
    const Player& elf = world.game.player;
    mix(elf.alive);
    mix(elf.x);
    mix(elf.y);
    mix(elf.direction);
    mix(elf.frameX);
    mix(elf.frameY);
    return digest;
}

// A 40 x 40 map with walls and water about, 900 characters of every
// behaviour (friends among them, some waiting to take back a behaviour, some
// on a short leash), some sharing a cell, and a few blocks; the elf stands in
// the middle. The clock moves on by 1 to 7 ms a pass.
std::uint64_t crowdDigest(int passes)
{
    TestWorld world(40, 40);
    srand(2024);
    // Each draw in a statement of its own: the order a call's arguments are
    // worked out in is the compiler's, and the digest must not depend on it.
    for (int i = 0; i < 160; i++) {
        int column = 1 + rand() % 38;
        int row = 1 + rand() % 38;
        int code = 4 + rand() % 3;
        world.wall(column, row, code);
    }
    world.placePlayer(20 * 32 + 16, 20 * 32 + 8);
    for (int i = 0; i < 900; i++) {
        int column = 1 + rand() % 38;
        int row = 1 + rand() % 38;
        Npc& npc = world.addNpcAt(column * 32 + 16 + 16, row * 32 + 8, static_cast<Behaviour>(i % 10), i % 3 == 0);
        npc.moveDelay = 20 + rand() % 40;
        npc.animDelay = 100 + rand() % 200;
        npc.direction = static_cast<Direction>(rand() % 9);
        npc.roamRange = i % 7 == 0 ? 1 + rand() % 3 : 0;
        npc.homeColumn = column;
        npc.homeRow = row;
        npc.savedBehaviour = static_cast<Behaviour>(rand() % 10);
    }
    for (int i = 0; i < 30; i++) {
        int column = 1 + rand() % 38;
        int row = 1 + rand() % 38;
        world.addBlockAt(column, row, i % 2 == 0);
    }
    for (int pass = 0; pass < passes; pass++) {
        world.run(1, 1 + rand() % 7);
    }
    return digestOf(world);
}

TEST(CrowdPassTest, EveryBehaviourEndsWhereItAlwaysHas)
{
    struct Case {
        int passes;
        std::uint64_t digest;
    };
    const Case cases[] = {
        {1, 0xb77941f039e2e4b7ull},
        {200, 0xc1685772e9488d94ull},
        {3000, 0xcf8907cf90d419e1ull},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(crowdDigest(c.passes), c.digest) << c.passes << " passes";
    }
}

} // namespace
