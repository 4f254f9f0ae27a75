// Talking and pushing: the cell in front of the elf, Space acting on its
// release, Enter closing a conversation at once, and the talking character
// picking up what it was doing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "../fixtures/world/TestWorld.h"

namespace {

// Holds Space down now and lets it go from another thread a little later;
// released() tells whether the key had been let go already.
class SpacePress {
public:
    SpacePress()
    {
        key[KEY_SPACE] = 1;
        releaser = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            let_go = true;
            key[KEY_SPACE] = 0;
        });
    }
    ~SpacePress() { releaser.join(); }
    bool released() const { return let_go; }

private:
    std::atomic<bool> let_go{false};
    std::thread releaser;
};

TEST(InteractionTest, TargetCellByFacing)
{
    struct TargetCase {
        Direction direction;
        int column;
        int row;
    };
    // The elf at (100, 200) stands in cell (2, 6).
    const TargetCase cases[] = {
        {NONE, 0, 0}, {DOWN, 2, 6}, {UP, 2, 5}, {RIGHT, 3, 6}, {LEFT, 2, 6},
    };
    for (const TargetCase& c : cases) {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.direction = c.direction;
        // A block in every candidate cell; only the target's is pushed.
        std::vector<Block*> all;
        const int cells[][2] = {{0, 0}, {2, 6}, {2, 5}, {3, 6}, {2, 7}, {1, 6}, {3, 5}};
        Block* target = nullptr;
        for (const auto& cell : cells) {
            Block& block = world.addBlockAt(cell[0], cell[1]);
            all.push_back(&block);
            if (cell[0] == c.column && cell[1] == c.row) {
                target = &block;
            }
        }
        ASSERT_NE(target, nullptr);
        world.game.interact();
        for (Block* block : all) {
            EXPECT_EQ(block->stepsLeft, block == target ? 8 : 0) << "facing " << c.direction;
            EXPECT_EQ(block->direction, block == target ? c.direction : NONE);
        }
        EXPECT_FALSE(world.game.talking);
    }
}

// The elf at (100, 200) holding RIGHT presses Space: its step to (105, 200)
// comes first, so the target is cell (3, 6). The talk starts only once Space
// is let go.
TEST(InteractionTest, SpaceWithAnArrowTalksToTheCharacterAhead)
{
    TestWorld world;
    world.placePlayer(100, 200);
    Npc& npc = world.addTalkerAt(128, 200, "Merry-Christmas!", BOUNCE_VERTICAL);
    npc.direction = UP;
    key[KEY_RIGHT] = 1;
    world.advanceClock(21);
    {
        SpacePress press;
        world.game.updatePlayer();
        EXPECT_TRUE(press.released());
    }
    EXPECT_EQ(world.game.player.x, 105);
    EXPECT_TRUE(world.game.talking);
    EXPECT_FALSE(world.game.controlsEnabled);
    EXPECT_EQ(npc.behaviour, TEMP);
    EXPECT_EQ(npc.savedBehaviour, BOUNCE_VERTICAL);
    EXPECT_TRUE(world.game.messageBox.created);
}

// Facing left, the target is the column of the elf's own (tentative)
// position: the elf reaches a character on its left only when the step takes
// it into that character's cell, and the step is taken back afterwards.
TEST(InteractionTest, FacingLeftReachesOnlyTheCellTheStepEnters)
{
    struct LeftCase {
        int x;
        bool talks;
    };
    // The talker stands in cell (2, 6); x 113 steps to 108, column 2.
    const LeftCase cases[] = {{113, true}, {118, false}};
    for (const LeftCase& c : cases) {
        TestWorld world;
        world.placePlayer(c.x, 200);
        Npc& npc = world.addTalkerAt(80, 200, "Hello");
        key[KEY_LEFT] = 1;
        world.advanceClock(21);
        {
            SpacePress press;
            world.game.updatePlayer();
        }
        EXPECT_EQ(world.game.talking, c.talks) << "from x " << c.x;
        EXPECT_EQ(npc.behaviour, c.talks ? TEMP : WALL_LEFT);
        EXPECT_EQ(world.game.player.x, c.talks ? c.x : c.x - 5);
    }
}

TEST(InteractionTest, SpaceWithAnArrowPushesTheBlockAhead)
{
    TestWorld world;
    world.placePlayer(100, 200);
    Block& block = world.addBlockAt(3, 6);  // (96, 192)
    key[KEY_RIGHT] = 1;
    world.advanceClock(21);
    {
        SpacePress press;
        world.game.updatePlayer();
    }
    EXPECT_EQ(block.direction, RIGHT);
    EXPECT_EQ(block.stepsLeft, 8);
    EXPECT_FALSE(world.game.talking);
    EXPECT_EQ(world.game.player.x, 105);  // column 2 still: not refused

    // The next block passes carry it one cell on.
    key[KEY_RIGHT] = 0;
    for (int i = 0; i < 10; i++) {
        world.advanceClock(11);
        world.game.updateBlocks();
    }
    EXPECT_EQ(block.x, 128);
}

// Space with nothing ahead still waits for its release, then does nothing.
TEST(InteractionTest, SpaceWithNothingAheadWaitsAndDoesNothing)
{
    TestWorld world;
    world.placePlayer(100, 200);
    world.advanceClock(21);
    SpacePress press;
    world.game.updatePlayer();
    EXPECT_TRUE(press.released());
    EXPECT_FALSE(world.game.talking);
    EXPECT_TRUE(world.game.controlsEnabled);
}

// Who in the target cell is acted on.
TEST(InteractionTest, FirstFriendlyCharacterBeforeAnyBlock)
{
    {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.direction = RIGHT;
        Block& block = world.addBlockAt(3, 6);
        Npc& npc = world.addTalkerAt(120, 210, "Hello");
        world.game.interact();
        EXPECT_TRUE(world.game.talking);
        EXPECT_EQ(npc.behaviour, TEMP);
        EXPECT_EQ(block.stepsLeft, 0);
        EXPECT_EQ(block.direction, NONE);
    }
    {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.direction = RIGHT;
        Npc& hostile = world.addNpcAt(120, 210, HUNT, false);
        Block& block = world.addBlockAt(3, 6);
        world.game.interact();
        EXPECT_FALSE(world.game.talking);
        EXPECT_EQ(hostile.behaviour, HUNT);
        EXPECT_EQ(block.stepsLeft, 8);
    }
    {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.direction = RIGHT;
        Npc& first = world.addTalkerAt(120, 210, "First");
        Npc& second = world.addTalkerAt(125, 200, "Second");
        world.game.interact();
        EXPECT_EQ(first.behaviour, TEMP);
        EXPECT_EQ(second.behaviour, WALL_LEFT);
    }
}

// Enter alone neither talks nor pushes.
TEST(InteractionTest, EnterAloneDoesNothing)
{
    TestWorld world;
    world.placePlayer(100, 200);
    Npc& npc = world.addTalkerAt(128, 200, "Hello");
    Block& block = world.addBlockAt(2, 7);
    key[KEY_RIGHT] = 1;
    key[KEY_ENTER] = 1;
    world.advanceClock(21);
    world.game.updatePlayer();
    key[KEY_RIGHT] = 0;
    key[KEY_DOWN] = 1;
    world.advanceClock(21);
    world.game.updatePlayer();
    EXPECT_FALSE(world.game.talking);
    EXPECT_EQ(npc.behaviour, WALL_LEFT);
    EXPECT_EQ(block.stepsLeft, 0);
}

// An open conversation: the arrows do nothing; Enter closes it at once,
// Space only once it is let go.
TEST(InteractionTest, ClosingAConversation)
{
    for (bool withEnter : {true, false}) {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.direction = RIGHT;
        Npc& npc = world.addTalkerAt(128, 200, "Hello");
        world.game.interact();
        ASSERT_TRUE(world.game.talking);

        key[KEY_LEFT] = 1;
        world.advanceClock(21);
        world.game.updatePlayer();
        EXPECT_EQ(world.game.player.x, 100);
        EXPECT_EQ(world.game.player.direction, NONE);
        EXPECT_TRUE(world.game.talking);

        world.advanceClock(21);
        if (withEnter) {
            key[KEY_ENTER] = 1;
            world.game.updatePlayer();
        } else {
            SpacePress press;
            world.game.updatePlayer();
            EXPECT_TRUE(press.released());
        }
        EXPECT_FALSE(world.game.talking) << "enter " << withEnter;
        EXPECT_TRUE(world.game.controlsEnabled);
        EXPECT_FALSE(world.game.messageBox.created);
        EXPECT_EQ(npc.behaviour, TEMP);  // until its next update
        // The arrows were ignored on the closing update too.
        EXPECT_EQ(world.game.player.x, 100);
    }
}

// The talking character stands in TEMP while the talk lasts, then its next
// update gives it back its behaviour: a charging ram charges on.
TEST(InteractionTest, TalkingCharacterResumesAfterTheTalk)
{
    TestWorld world(30, 20);
    world.placePlayer(100, 200);
    world.game.player.direction = RIGHT;
    Npc& ram = world.addTalkerAt(128, 200, "Baa", RAM);
    ram.direction = RIGHT;
    world.game.interact();
    ASSERT_EQ(ram.behaviour, TEMP);

    for (int i = 0; i < 5; i++) {
        world.advanceClock(31);
        world.game.updateNpcs();
    }
    EXPECT_EQ(ram.behaviour, TEMP);
    EXPECT_EQ(ram.x, 128);
    EXPECT_EQ(ram.direction, RIGHT);

    world.game.closeConversation();
    world.advanceClock(31);
    world.game.updateNpcs();
    EXPECT_EQ(ram.behaviour, RAM);
    world.advanceClock(31);
    world.game.updateNpcs();
    EXPECT_EQ(ram.x, 133);
    EXPECT_EQ(ram.direction, RIGHT);
}

// The elf can be caught while it talks: hostile characters keep moving, and
// the catch ends the conversation.
TEST(InteractionTest, HostileCharacterCatchesATalkingElf)
{
    TestWorld world;
    world.placePlayer(300, 340);
    world.game.player.direction = DOWN;
    Npc& talker = world.addTalkerAt(300, 372, "Watch-out!");
    world.addNpcAt(300, 300, HUNT);
    world.game.interact();
    ASSERT_TRUE(world.game.talking);
    world.run(20, 31);
    EXPECT_FALSE(world.game.player.alive);
    EXPECT_FALSE(world.game.talking);
    EXPECT_TRUE(world.game.controlsEnabled);
    EXPECT_EQ(talker.behaviour, WALL_LEFT);
}

} // namespace
