// How a run of the level ends: the catcher's message with a way to try
// again, an archer's snowball that lands before the capture shows, the end
// of the quest, and the clean start of every new run.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "../fixtures/world/TestWorld.h"
#include "ScratchPath.h"
#include "game/campaign/LevelOrder.h"
#include "game/campaign/SavedProgress.h"
#include "support/NamedColour.h"

namespace {

// The top row of a readable text line (16 pixels tall, 18 apart).
int lineTop(int line) { return 18 * line - 2; }

// White glyph pixels in the box's text rows from line first to line last.
int whiteInLines(const MessageBox& box, int first, int last)
{
    int count = 0;
    for (int y = lineTop(first); y < lineTop(last) + 17 && y < box.height; y++) {
        for (int x = 4; x < box.width - 4; x++) {
            count += getpixel(box.bitmap, x, y) == WHITE;
        }
    }
    return count;
}

// The box as it looks with just this text printed into a fresh one.
std::string boxWith(const char* text, int firstLine = 1)
{
    MessageBox box;
    box.textScale = 2;
    box.createDefault();
    box.printText(text, firstLine);
    std::string pixels;
    for (int y = 0; y < box.height; y++) {
        for (int x = 0; x < box.width; x++) {
            pixels += getpixel(box.bitmap, x, y) == WHITE ? '#' : '.';
        }
    }
    box.release();
    return pixels;
}

std::string boxPixels(const MessageBox& box)
{
    std::string pixels;
    for (int y = 0; y < box.height; y++) {
        for (int x = 0; x < box.width; x++) {
            pixels += getpixel(box.bitmap, x, y) == WHITE ? '#' : '.';
        }
    }
    return pixels;
}

// A hostile character next to the elf whose step down is refused by the
// elf's cell: it catches the elf on the first pass.
Npc& addCatcherAbove(TestWorld& world, const char* message)
{
    Npc& hunter = world.addTalkerAt(300, 308, message, HUNT);
    hunter.canTalk = false;
    return hunter;
}

TEST(OutcomeTest, ACatchShowsTheCatchersMessageAndHowToGoOn)
{
    TestWorld world;
    world.placePlayer(300, 340);
    addCatcherAbove(world, "Gotcha!");
    world.run(3, 31);
    world.game.updateOutcome();

    ASSERT_FALSE(world.game.player.alive);
    const MessageBox& box = world.game.messageBox;
    ASSERT_TRUE(box.created);
    // Line 1 the catcher's message, line 3 the way on, nothing between.
    EXPECT_EQ(boxPixels(box).substr(0, 640 * 33), boxWith("Gotcha!").substr(0, 640 * 33));
    EXPECT_EQ(whiteInLines(box, 2, 2), 0);
    EXPECT_EQ(boxPixels(box).substr(640 * lineTop(3), 640 * 17),
              boxWith("Enter: try again   Escape: leave", 3).substr(640 * lineTop(3), 640 * 17));
}

TEST(OutcomeTest, OnlyAFreshPressOfEnterAfterTheCatchStartsAgain)
{
    struct Case {
        const char* name;
        bool enterHeldAtCatch;
    };
    for (const Case& c : {Case{"Enter up at the catch", false}, Case{"Enter held from before", true}}) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        world.placePlayer(300, 340);
        addCatcherAbove(world, "Gotcha!");
        key[KEY_ENTER] = c.enterHeldAtCatch;
        world.run(3, 31);
        ASSERT_FALSE(world.game.player.alive);
        world.game.updateOutcome();
        // A held Enter does not count: it must go up and down again.
        EXPECT_EQ(world.game.quitRequested, false);
        key[KEY_ENTER] = 0;
        world.game.updateOutcome();
        EXPECT_FALSE(world.game.quitRequested);
        key[KEY_ENTER] = 1;
        world.game.updateOutcome();
        EXPECT_TRUE(world.game.quitRequested);
        EXPECT_FALSE(world.game.playOver()) << "a retry stays in the play sequence";
    }
}

TEST(OutcomeTest, BeingCaughtWhileTalkingClosesTheConversationAndTheTalkerResumes)
{
    TestWorld world;
    world.placePlayer(300, 340);
    world.game.player.direction = DOWN;
    Npc& talker = world.addTalkerAt(300, 372, "Watch_out!", BOUNCE_HORIZONTAL);
    world.game.interact();
    ASSERT_TRUE(world.game.talking());
    ASSERT_EQ(talker.behaviour, TEMP);

    addCatcherAbove(world, "Gotcha!");
    world.run(3, 31);

    ASSERT_FALSE(world.game.player.alive);
    EXPECT_FALSE(world.game.talking());
    EXPECT_TRUE(world.game.controlsEnabled());
    EXPECT_EQ(talker.behaviour, BOUNCE_HORIZONTAL) << "the talker took up its own behaviour again";
    // The box now holds the catch, not the conversation.
    EXPECT_EQ(boxPixels(world.game.messageBox).substr(0, 640 * 33), boxWith("Gotcha!").substr(0, 640 * 33));
}

TEST(OutcomeTest, AnArchersSnowballLandsBeforeTheCaptureShows)
{
    TestWorld world;
    world.placePlayer(160, 480);  // cell (4, 15)
    world.lookAtElf();
    world.game.player.frameX = 32;
    world.game.player.frameY = 64;
    Npc& archer = world.addTalkerAt(160, 288, "Spotted!", ARCHER);  // cell (4, 9), on screen
    archer.canTalk = false;
    archer.sheetRow = 1;

    world.game.checkSightLines();

    // Shot: the elf can no longer move, but it keeps its picture while the
    // snowball flies the six cells to it; no message yet.
    Snowball& ball = world.game.snowball;
    ASSERT_TRUE(ball.flying);
    EXPECT_FALSE(world.game.player.alive);
    EXPECT_EQ(ball.fromY, 288);
    EXPECT_EQ(ball.toY, 480);
    EXPECT_EQ(ball.fromX, ball.toX);
    EXPECT_EQ(ball.flightTime, 480);  // 192 pixels at 400 a second
    world.game.animatePlayer();
    EXPECT_EQ(world.game.player.frameX, 32);
    EXPECT_EQ(world.game.player.frameY, 64);
    world.advanceClock(479);
    world.game.updateOutcome();
    EXPECT_TRUE(ball.flying);
    EXPECT_FALSE(world.game.messageBox.created);

    // Landed: the capture frames and the archer's message.
    world.advanceClock(1);
    world.game.updateOutcome();
    EXPECT_FALSE(ball.flying);
    world.game.animatePlayer();
    EXPECT_EQ(world.game.player.direction, CAUGHT);
    EXPECT_EQ(world.game.player.frameY, 256);
    EXPECT_EQ(world.game.caughtBy(), &archer);
    EXPECT_TRUE(world.game.messageBox.created);
    EXPECT_EQ(boxPixels(world.game.messageBox).substr(0, 640 * 33), boxWith("Spotted!").substr(0, 640 * 33));
}

TEST(OutcomeTest, TalkingToTheQuestsLastCharacterEndsTheLevelAndLeadsToTheMenu)
{
    TestWorld world;
    world.placePlayer(300, 340);
    world.game.player.direction = DOWN;
    Npc& keeper = world.addTalkerAt(300, 372, "You_found_the_hoard!");
    keeper.endsQuest = true;
    world.game.interact();

    EXPECT_TRUE(world.game.questDone());
    EXPECT_FALSE(world.game.controlsEnabled());
    EXPECT_EQ(boxPixels(world.game.messageBox).substr(0, 640 * 33),
              boxWith("You found the hoard!").substr(0, 640 * 33));
    EXPECT_GT(whiteInLines(world.game.messageBox, 2, 4), 0) << "how to go on";

    // Nobody catches the elf any more.
    addCatcherAbove(world, "Gotcha!");
    world.run(3, 31);
    EXPECT_TRUE(world.game.player.alive);

    world.game.updateOutcome();
    key[KEY_ENTER] = 1;
    world.game.updateOutcome();
    EXPECT_TRUE(world.game.quitRequested);
    EXPECT_TRUE(world.game.playOver());
}

TEST(OutcomeTest, EveryRunStartsClean)
{
    // Whatever the last run left: a conversation, a catch (with a snowball
    // still in the air or shown) with a box open and Enter pressed, or the
    // quest done, with the play going on or not.
    const Npc catcher;
    for (RunState left : {RunState::TALKING, RunState::SNOWBALL_FLYING, RunState::CAUGHT, RunState::QUEST_DONE,
                          RunState::PLAY_OVER}) {
        SCOPED_TRACE(static_cast<int>(left));
        TestWorld world;
        Game& game = world.game;
        game.player.x = 1234;
        game.player.capture();
        game.player.touched = true;
        game.run.enter(left, &catcher);
        game.run.enterArmed = true;
        game.messageBox.createDefault();
        game.quitRequested = true;
        game.snowball.flying = true;

        game.startLevelClean();

        EXPECT_TRUE(game.player.alive);
        EXPECT_EQ(game.player.direction, NONE);
        EXPECT_EQ(game.player.deathStage, 0);
        EXPECT_FALSE(game.player.touched);
        EXPECT_EQ(game.player.x, 576);
        EXPECT_EQ(game.player.y, 592) << "the middle of cell (17, 18)";
        EXPECT_FALSE(game.talking());
        EXPECT_TRUE(game.controlsEnabled());
        EXPECT_FALSE(game.messageBox.created);
        EXPECT_FALSE(game.quitRequested);
        EXPECT_FALSE(game.questDone());
        EXPECT_FALSE(game.playOver());
        EXPECT_EQ(game.caughtBy(), nullptr);
        EXPECT_FALSE(game.run.enterArmed);
        EXPECT_EQ(game.run.state, RunState::PLAYING);
        EXPECT_FALSE(game.snowball.flying);
    }
}

TEST(OutcomeTest, ANewPlaySequenceStartsCleanEvenBeforeItsFirstLoad)
{
    // Escape held: the sequence loads no level, yet the game it leaves
    // behind is a fresh one.
    TestWorld world;
    Game& game = world.game;
    game.run.enter(RunState::TALKING);
    game.messageBox.createDefault();
    game.quitRequested = true;
    game.player.capture();
    // From an empty folder: no song to play without a sound driver.
    char folder[] = "/tmp/holly-outcome-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    std::string previous(4096, '\0');
    ASSERT_NE(getcwd(&previous[0], previous.size()), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    key[KEY_ESC] = 1;
    game.playSequence();
    key[KEY_ESC] = 0;
    ASSERT_EQ(chdir(previous.c_str()), 0);
    rmdir(folder);
    EXPECT_TRUE(game.player.alive);
    EXPECT_FALSE(game.talking());
    EXPECT_TRUE(game.controlsEnabled());
    EXPECT_FALSE(game.messageBox.created);
    EXPECT_FALSE(game.quitRequested);
}

TEST(OutcomeTest, AHostileWandererKeepsWithinItsRoamRange)
{
    TestWorld world(40, 40);
    Npc& imp = world.addNpcAt(20 * 32 + 32, 20 * 32 + 16, RANDOM, false);
    imp.homeColumn = 20;
    imp.homeRow = 20;
    imp.roamRange = 3;
    Npc& friendLike = world.addNpcAt(10 * 32 + 32, 10 * 32 + 16, RANDOM, false);
    int farthest = 0;
    int friendFarthest = 0;
    for (int pass = 0; pass < 20000; pass++) {
        world.advanceClock(31);
        world.game.updateNpcs();
        int column = (imp.x - 16) / 32;
        int row = imp.y / 32;
        farthest = std::max(farthest, std::max(std::abs(column - 20), std::abs(row - 20)));
        int fColumn = (friendLike.x - 16) / 32;
        int fRow = friendLike.y / 32;
        friendFarthest = std::max(friendFarthest, std::max(std::abs(fColumn - 10), std::abs(fRow - 10)));
    }
    EXPECT_EQ(farthest, 3) << "it roams its whole range and no further";
    EXPECT_GT(friendFarthest, 3) << "without a range a wanderer goes where it likes";
}

} // namespace

// Every order of the things that move a run on, three deep from a fresh
// start: a talk opened and closed, a catch, an archer's throw, the quest's
// keeper, the snowball landing, a press of Enter. Whatever the
// order, the run is in one state at a time: a talk takes the controls and
// keeps its box; a catch stays with its first catcher, counts once and is
// never followed by the quest; a finished quest is never followed by a
// catch; and only an ended run lets Enter leave the level.
TEST(OutcomeTest, NoOrderOfEventsMixesTwoWaysARunCanGo)
{
    enum Event { TALK, CLOSE_TALK, CATCH, THROW, QUEST, LAND, ENTER, EVENT_COUNT };
    const char* const names[] = {"talk", "close", "catch", "throw", "quest", "land", "enter"};
    const int DEPTH = 3;
    int orders = 1;
    for (int i = 0; i < DEPTH; i++) {
        orders *= EVENT_COUNT;
    }
    for (int order = 0; order < orders; order++) {
        TestWorld world;
        Game& game = world.game;
        game.chosenLevelPath = "alone.txt";  // a level of its own: nothing is saved
        world.placePlayer(300, 340);
        game.player.direction = DOWN;
        world.addTalkerAt(300, 372, "Hello");
        Npc& hunter = world.addTalkerAt(600, 600, "Gotcha!", HUNT);
        hunter.canTalk = false;
        Npc& archer = world.addTalkerAt(40, 40, "Spotted!", ARCHER);
        archer.canTalk = false;
        Npc& keeper = world.addTalkerAt(600, 40, "The hoard!");
        keeper.endsQuest = true;

        std::string done;
        const Npc* firstCatcher = nullptr;
        bool questSeen = false;
        for (int step = 0, rest = order; step < DEPTH; step++, rest /= EVENT_COUNT) {
            Event event = static_cast<Event>(rest % EVENT_COUNT);
            done += std::string(names[event]) + " ";
            SCOPED_TRACE(done);
            bool endedBefore = game.run.ended();
            switch (event) {
            case TALK: game.interact(); break;
            case CLOSE_TALK: game.closeConversation(); break;
            case CATCH: game.catchPlayer(&hunter); break;
            case THROW: game.throwSnowball(&archer); break;
            case QUEST: game.completeQuest(&keeper); break;
            case LAND: world.advanceClock(2000); game.updateOutcome(); break;
            case ENTER:
                key[KEY_ENTER] = 0;
                game.updateOutcome();
                key[KEY_ENTER] = 1;
                game.updateOutcome();
                key[KEY_ENTER] = 0;
                break;
            default: break;
            }

            bool caught = game.caughtBy() != nullptr;
            EXPECT_EQ(game.controlsEnabled(), !game.talking()) << "a talk, and only a talk, takes the controls";
            if (game.talking()) {
                EXPECT_TRUE(game.messageBox.created) << "a talk keeps its box";
                EXPECT_FALSE(caught);
            }
            if (firstCatcher != nullptr) {
                EXPECT_EQ(game.caughtBy(), firstCatcher) << "a catch stays with its first catcher";
            } else {
                firstCatcher = game.caughtBy();
            }
            EXPECT_EQ(game.player.alive, !caught);
            EXPECT_LE(game.totals.timesCaught, 1);
            EXPECT_EQ(game.run.state == RunState::SNOWBALL_FLYING, game.snowball.flying);
            if (questSeen) {
                EXPECT_TRUE(game.questDone()) << "the quest stays done";
            }
            questSeen = game.questDone();
            EXPECT_FALSE(caught && questSeen);
            if (game.run.ended()) {
                EXPECT_TRUE(game.messageBox.created) << "an ended run says how to go on";
            }
            if (game.quitRequested) {
                EXPECT_TRUE(endedBefore) << "Enter leaves only an ended run";
                EXPECT_EQ(game.playOver(), questSeen) << "after the quest the play ends, after a catch it goes on";
            }
        }
        if (HasFailure()) {
            return;
        }
    }
}

TEST(OutcomeTest, ProgressThatCannotBeKeptIsToldInTheEndingBoxOnce)
{
    // The save's folder cannot be made: a file stands where it should be.
    std::string blocker = scratchPath("not-a-folder");
    FILE* file = fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    fclose(file);
    setProgressFile(blocker + "/progress");
    for (int visit = 0; visit < 2; visit++) {
        SCOPED_TRACE(visit);
        TestWorld world;
        world.game.levelPath = levelPathOf(VILLAGE_LEVEL);
        world.placePlayer(300, 340);
        world.game.player.direction = DOWN;
        Npc& keeper = world.addTalkerAt(300, 372, "You_found_the_hoard!");
        keeper.endsQuest = true;
        testing::internal::CaptureStderr();
        world.game.interact();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("not saved: cannot make its folder: not a directory"), std::string::npos) << said;
        const MessageBox& box = world.game.messageBox;
        ASSERT_TRUE(box.created);
        if (visit == 0) {
            // "Progress not saved: cannot make its folder: not a directory."
            // takes two lines more, between the message and the hint.
            EXPECT_EQ(box.height, 100 + 2 * 18);
            EXPECT_EQ(box.y + box.height, 400) << "the box still stands on the panel";
            EXPECT_GT(whiteInLines(box, 2, 3), 0) << "the notice";
            EXPECT_GT(whiteInLines(box, 5, 5), 0) << "how to go on";
        } else {
            EXPECT_EQ(box.height, 100) << "told once a run";
        }
    }
    setProgressFile("");
    remove(blocker.c_str());
}
