// Talking and pushing: the cell in front of the elf (walking or standing),
// Space acting on its release without holding up the game, Enter closing a
// conversation at once, and the talking character picking up what it was
// doing.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

#include "../fixtures/world/TestWorld.h"

namespace {

const int ELF_STEP_MS = 21;  // the elf updates when more than 20 ms passed

// Space held for a few of the elf's updates, then let go; the first update
// after that takes the press. Any other keys stay as the test set them.
void pressSpace(TestWorld& world, int heldUpdates = 3)
{
    key[KEY_SPACE] = 1;
    world.run(heldUpdates, ELF_STEP_MS);
    key[KEY_SPACE] = 0;
    world.run(1, ELF_STEP_MS);
}

// Tells whether f came back while Space was still held. A call that waits for
// the release is let out by releasing Space after a second, so the fault
// shows as a failure instead of a hang.
template <typename F>
bool returnsWithSpaceHeld(F f)
{
    key[KEY_SPACE] = 1;
    auto done = std::async(std::launch::async, f);
    bool returned = done.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    key[KEY_SPACE] = 0;
    done.get();
    return returned;
}

// The elf at (164, 200) stands in cell (4, 6). Walking or standing, it acts
// on the cell next to its own on the side it faces, and a push goes that
// way.
TEST(InteractionTest, TargetCellByFacing)
{
    struct TargetCase {
        Direction direction;
        Direction facing;
        int column;
        int row;
    };
    const TargetCase cases[] = {
        {DOWN, DOWN, 4, 7},  {UP, UP, 4, 5},     {RIGHT, RIGHT, 5, 6}, {LEFT, LEFT, 3, 6},
        {NONE, DOWN, 4, 7},  {NONE, UP, 4, 5},   {NONE, RIGHT, 5, 6},  {NONE, LEFT, 3, 6},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << ", facing " << c.facing);
        TestWorld world;
        world.placePlayer(164, 200);
        world.game.player.direction = c.direction;
        world.game.player.facing = c.facing;
        // A block in every candidate cell; only the target's is pushed.
        std::vector<Block*> all;
        const int cells[][2] = {{0, 0}, {4, 6}, {4, 5}, {5, 6}, {4, 7}, {3, 6}, {5, 5}};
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
            EXPECT_EQ(block->stepsLeft, block == target ? 8 : 0);
            EXPECT_EQ(block->direction, block == target ? c.facing : NONE);
        }
        EXPECT_FALSE(world.game.talking());
    }
}

// Wherever the elf stands inside its cell, standing still it reaches the
// cell it faces and nothing across the map.
TEST(InteractionTest, AStandingElfTalksToTheCharacterItFaces)
{
    struct StandCase {
        int walkKey;       // walked toward the talker until stopped, then let go
        int talkerX, talkerY;
    };
    // The elf starts at (300, 300), cell (8, 9).
    const StandCase cases[] = {
        {KEY_RIGHT, 400, 300}, {KEY_LEFT, 200, 300}, {KEY_DOWN, 300, 400}, {KEY_UP, 300, 200},
    };
    for (const StandCase& c : cases) {
        SCOPED_TRACE(c.walkKey);
        TestWorld world;
        world.placePlayer(300, 300);
        Npc& talker = world.addTalkerAt(c.talkerX, c.talkerY, "Hello");
        // A friendly character in the world's corner cell must stay silent.
        Npc& corner = world.addTalkerAt(32, 32, "Not me");
        key[c.walkKey] = 1;
        world.run(30, ELF_STEP_MS);
        key[c.walkKey] = 0;
        world.run(5, ELF_STEP_MS);
        ASSERT_EQ(world.game.player.direction, NONE);
        pressSpace(world);
        EXPECT_TRUE(world.game.talking());
        EXPECT_EQ(talker.behaviour, TEMP);
        EXPECT_EQ(corner.behaviour, WALL_LEFT);
        EXPECT_TRUE(world.game.messageBox.created);
    }
}

// Standing with its back to a character, or beside it, the elf says nothing.
TEST(InteractionTest, AStandingElfOnlyReachesTheWayItFaces)
{
    TestWorld world;
    world.placePlayer(300, 300);  // cell (8, 9)
    Npc& behind = world.addTalkerAt(264, 300, "Behind");  // cell (7, 9)
    world.game.player.facing = RIGHT;
    pressSpace(world);
    EXPECT_FALSE(world.game.talking());
    EXPECT_EQ(behind.behaviour, WALL_LEFT);
    world.game.player.facing = LEFT;
    pressSpace(world);
    EXPECT_TRUE(world.game.talking());
}

TEST(InteractionTest, AStandingElfPushesTheBlockItFaces)
{
    TestWorld world;
    world.placePlayer(100, 200);  // cell (2, 6)
    Block& block = world.addBlockAt(2, 8);
    key[KEY_DOWN] = 1;
    world.run(20, ELF_STEP_MS);  // stopped at the bottom of row 7
    key[KEY_DOWN] = 0;
    world.run(3, ELF_STEP_MS);
    ASSERT_EQ(world.game.player.y / 32, 7);
    pressSpace(world);
    EXPECT_EQ(block.direction, DOWN);
    world.run(20, ELF_STEP_MS);
    EXPECT_EQ(block.y, 9 * 32);
    EXPECT_EQ(block.x, 2 * 32);
}

// While Space is held the elf's update comes back and the world goes on: a
// character keeps walking, and the press acts only once Space is let go.
TEST(InteractionTest, TheWorldGoesOnWhileSpaceIsHeld)
{
    TestWorld world;
    world.placePlayer(100, 200);
    world.game.player.facing = RIGHT;
    Npc& talker = world.addTalkerAt(128, 200, "Hello");
    Npc& walker = world.addNpcAt(400, 400, BOUNCE_HORIZONTAL);
    world.advanceClock(ELF_STEP_MS);
    ASSERT_TRUE(returnsWithSpaceHeld([&world] { world.game.updatePlayer(); }));
    world.game.player.facing = RIGHT;
    forgetKeyHits();

    key[KEY_SPACE] = 1;
    int startX = walker.x;
    world.run(10, ELF_STEP_MS);
    EXPECT_GT(walker.x, startX);
    EXPECT_FALSE(world.game.talking());
    key[KEY_SPACE] = 0;
    world.run(1, ELF_STEP_MS);
    EXPECT_TRUE(world.game.talking());
    EXPECT_EQ(talker.behaviour, TEMP);
}

// Space pressed while the elf steps acts from the cell the step goes to
// (the elf's own from the step's start): a friend one cell beyond it is
// talked to, and the step still ends in the middle of its cell.
TEST(InteractionTest, SpaceWhileSteppingActsFromTheCellTheStepEnters)
{
    TestWorld world;
    world.game.player.restOn(Cell{2, 6});
    Npc& npc = world.addTalkerAt(characterXOn(Cell{4, 6}), characterYOn(Cell{4, 6}), "Merry-Christmas!",
                                 BOUNCE_VERTICAL);
    npc.direction = UP;
    key[KEY_RIGHT] = 1;
    key[KEY_SPACE] = 1;
    world.run(1, ELF_STEP_MS);
    key[KEY_RIGHT] = 0;
    EXPECT_EQ(world.game.player.state, ElfState::STEPPING);
    EXPECT_FALSE(world.game.talking());
    key[KEY_SPACE] = 0;
    world.run(1, ELF_STEP_MS);
    EXPECT_TRUE(world.game.talking());
    EXPECT_FALSE(world.game.controlsEnabled());
    EXPECT_EQ(npc.behaviour, TEMP);
    EXPECT_EQ(npc.savedBehaviour, BOUNCE_VERTICAL);
    EXPECT_TRUE(world.game.messageBox.created);
    world.run(10, ELF_STEP_MS);
    EXPECT_EQ(world.game.player.state, ElfState::RESTING);
    EXPECT_EQ(world.game.player.x, characterXOn(Cell{3, 6}));
}

// Space with nothing ahead opens no talk, held or let go: it only gives its
// sign.
TEST(InteractionTest, SpaceWithNothingAheadOnlyGivesASign)
{
    TestWorld world;
    world.placePlayer(100, 200);
    pressSpace(world);
    EXPECT_FALSE(world.game.talking());
    EXPECT_TRUE(world.game.controlsEnabled());
    EXPECT_TRUE(world.game.noAnswer.shown);
}

// Who in the target cell is acted on.
TEST(InteractionTest, FirstFriendlyCharacterBeforeAnyBlock)
{
    {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.facing = RIGHT;
        Block& block = world.addBlockAt(3, 6);
        Npc& npc = world.addTalkerAt(120, 210, "Hello");
        world.game.interact();
        EXPECT_TRUE(world.game.talking());
        EXPECT_EQ(npc.behaviour, TEMP);
        EXPECT_EQ(block.stepsLeft, 0);
        EXPECT_EQ(block.direction, NONE);
    }
    {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.facing = RIGHT;
        Npc& hostile = world.addNpcAt(120, 210, HUNT, false);
        Block& block = world.addBlockAt(3, 6);
        world.game.interact();
        EXPECT_FALSE(world.game.talking());
        EXPECT_EQ(hostile.behaviour, HUNT);
        EXPECT_EQ(block.stepsLeft, 8);
    }
    {
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.facing = RIGHT;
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
    EXPECT_FALSE(world.game.talking());
    EXPECT_EQ(npc.behaviour, WALL_LEFT);
    EXPECT_EQ(block.stepsLeft, 0);
}

// An open conversation: the arrows do nothing; Enter closes it at once,
// Space only once it is let go, and the world goes on while it is held.
TEST(InteractionTest, ClosingAConversation)
{
    for (bool withEnter : {true, false}) {
        SCOPED_TRACE(withEnter ? "Enter" : "Space");
        TestWorld world;
        world.placePlayer(100, 200);
        world.game.player.facing = RIGHT;
        Npc& npc = world.addTalkerAt(128, 200, "Hello");
        world.game.interact();
        ASSERT_TRUE(world.game.talking());

        key[KEY_LEFT] = 1;
        world.run(1, ELF_STEP_MS);
        EXPECT_EQ(world.game.player.x, 100);
        EXPECT_EQ(world.game.player.direction, NONE);
        EXPECT_TRUE(world.game.talking());

        if (withEnter) {
            key[KEY_ENTER] = 1;
            world.run(1, ELF_STEP_MS);
        } else {
            key[KEY_SPACE] = 1;
            world.run(3, ELF_STEP_MS);
            EXPECT_TRUE(world.game.talking()) << "Space closes only once let go";
            key[KEY_SPACE] = 0;
            world.run(1, ELF_STEP_MS);
        }
        EXPECT_FALSE(world.game.talking());
        EXPECT_TRUE(world.game.controlsEnabled());
        EXPECT_FALSE(world.game.messageBox.created);
        // The arrows were ignored on the closing update too.
        EXPECT_EQ(world.game.player.x, 100);
        // The character picked up its own behaviour at its next update.
        EXPECT_EQ(npc.behaviour, WALL_LEFT);
    }
}

// Enter closes the talk while Space is still down: letting Space go then is
// not a new press that would open the talk again.
TEST(InteractionTest, SpaceHeldThroughAnEnterCloseDoesNotReopen)
{
    TestWorld world;
    world.placePlayer(100, 200);
    world.game.player.facing = RIGHT;
    world.addTalkerAt(128, 200, "Hello");
    pressSpace(world);
    ASSERT_TRUE(world.game.talking());
    key[KEY_SPACE] = 1;
    world.run(2, ELF_STEP_MS);
    key[KEY_ENTER] = 1;
    world.run(1, ELF_STEP_MS);
    ASSERT_FALSE(world.game.talking());
    key[KEY_ENTER] = 0;
    key[KEY_SPACE] = 0;
    world.run(3, ELF_STEP_MS);
    EXPECT_FALSE(world.game.talking());
}

// Closing never waits for Space: a conversation can be ended from anywhere
// in the frame while the key is down.
TEST(InteractionTest, CloseConversationDoesNotWaitForSpace)
{
    TestWorld world;
    world.placePlayer(100, 200);
    world.game.player.facing = RIGHT;
    world.addTalkerAt(128, 200, "Hello");
    world.game.interact();
    ASSERT_TRUE(world.game.talking());
    ASSERT_TRUE(returnsWithSpaceHeld([&world] { world.game.closeConversation(); }));
    EXPECT_FALSE(world.game.talking());
}

// The talking character stands in TEMP while the talk lasts, then its next
// update gives it back its behaviour: a charging ram waits while the elf
// stands beside it and charges on once the elf has gone.
TEST(InteractionTest, TalkingCharacterResumesAfterTheTalk)
{
    TestWorld world(30, 20);
    world.placePlayer(100, 200);
    world.game.player.facing = RIGHT;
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
    EXPECT_EQ(ram.x, 128);
    world.placePlayer(100, 400);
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
    ASSERT_TRUE(world.game.talking());
    world.run(20, 31);
    EXPECT_FALSE(world.game.player.alive);
    EXPECT_FALSE(world.game.talking());
    EXPECT_TRUE(world.game.controlsEnabled());
    EXPECT_EQ(talker.behaviour, WALL_LEFT);
}

} // namespace
