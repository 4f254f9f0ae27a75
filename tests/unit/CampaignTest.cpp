// The campaign's list of levels: the shipped list, a list with comments and
// blanks, and the lists that are refused with the file and line named; the
// step from one level to the next, and the totals the closing picture shows.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "game/campaign/Campaign.h"

using namespace std::string_literals;

namespace {

class CampaignTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        char cTemplate[] = "/tmp/holly-campaign-XXXXXX";
        folder = mkdtemp(cTemplate);
    }

    void TearDown() override
    {
        std::remove((folder + "/campaign.txt").c_str());
        rmdir(folder.c_str());
    }

    std::string write(const std::string& text)
    {
        std::string path = folder + "/campaign.txt";
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(CampaignTest, ShippedListNamesLevelsThatExist)
{
    Campaign campaign;
    std::string error;
    std::string source = HOLLY_SOURCE_DIR;
    ASSERT_TRUE(loadCampaign(source + "/Data/Levels/campaign.txt", campaign, error)) << error;
    ASSERT_FALSE(campaign.levels.empty());
    EXPECT_EQ(campaign.levels.front(), "level1.txt");
    for (const std::string& level : campaign.levels) {
        struct stat info;
        EXPECT_EQ(stat((source + "/Data/Levels/" + level).c_str(), &info), 0) << level;
    }
}

TEST_F(CampaignTest, ReadsNamesInOrderSkippingCommentsAndBlanks)
{
    Campaign campaign;
    std::string error;
    std::string path = write("# the campaign\n\n  level1.txt  \r\n\t\n   # indented comment\nfrost_mill-2.txt\nlast.txt");
    ASSERT_TRUE(loadCampaign(path, campaign, error)) << error;
    ASSERT_EQ(campaign.levels.size(), 3u);
    EXPECT_EQ(campaign.levels[0], "level1.txt");
    EXPECT_EQ(campaign.levels[1], "frost_mill-2.txt");
    EXPECT_EQ(campaign.levels[2], "last.txt");
    EXPECT_EQ(campaignIndexOf(campaign, "level1.txt"), 0);
    EXPECT_EQ(campaignIndexOf(campaign, "last.txt"), 2);
    EXPECT_EQ(campaignIndexOf(campaign, "level9.txt"), -1);
    EXPECT_EQ(campaignIndexOf(campaign, ""), -1);

    // The longest name is read.
    std::string longest(CAMPAIGN_NAME_MAX, 'n');
    ASSERT_TRUE(loadCampaign(write(longest + "\n"), campaign, error)) << error;
    EXPECT_EQ(campaign.levels.front(), longest);
}

// A list an editor saved with a byte-order mark reads as one without it.
TEST_F(CampaignTest, AByteOrderMarkAtTheStartIsSkipped)
{
    Campaign campaign;
    std::string error;
    ASSERT_TRUE(loadCampaign(write("\xEF\xBB\xBFlevel1.txt\nlevel2.txt\n"), campaign, error)) << error;
    EXPECT_EQ(campaign.levels, (std::vector<std::string>{"level1.txt", "level2.txt"}));
    EXPECT_EQ(campaign.lines, (std::vector<int>{1, 2}));
    // Only at the start: elsewhere it is no part of a name.
    EXPECT_FALSE(loadCampaign(write("level1.txt\n\xEF\xBB\xBFlevel2.txt\n"), campaign, error));
    EXPECT_NE(error.find(":2: "), std::string::npos) << error;
}

// A list far larger than any list of levels (a 200 MB sparse file) is
// refused by its size before a byte of it is read.
TEST_F(CampaignTest, AHugeListIsRefusedByItsSize)
{
    std::string path = write("level1.txt\n");
    ASSERT_EQ(truncate(path.c_str(), 200L * 1024 * 1024), 0);
    Campaign campaign;
    std::string error;
    EXPECT_FALSE(loadCampaign(path, campaign, error));
    EXPECT_EQ(error, path + ": 209715200 bytes, more than a list of levels holds (at most 65536)");
}

// New Game and Load Game check every level the list names before the first
// is played: the first that cannot be read is named with its line.
TEST_F(CampaignTest, ALevelTheListNamesThatCannotBeReadIsNamedWithItsLine)
{
    std::string levels = HOLLY_SOURCE_DIR "/Data/Levels/";
    Campaign campaign;
    std::string error;
    std::string path = write("level1.txt\n# the mill\nlevel2.txt\n\nlevel9.txt\nlevel3.txt\n");
    ASSERT_TRUE(loadCampaign(path, campaign, error)) << error;
    EXPECT_FALSE(campaignLevelsPresent(campaign, path, levels, error));
    EXPECT_EQ(error.rfind(path + ":5: the level level9.txt cannot be read: ", 0), 0u) << error;
    ASSERT_TRUE(loadCampaign(write("level1.txt\nlevel2.txt\n"), campaign, error)) << error;
    EXPECT_TRUE(campaignLevelsPresent(campaign, path, levels, error)) << error;
}

TEST_F(CampaignTest, RefusesBadListsNamingFileAndLine)
{
    struct Case {
        std::string text;
        std::string where;   // what the error starts with after the path
        std::string what;    // a piece of the error's text
    };
    const std::string longName(CAMPAIGN_LINE_MAX + 1, 'a');
    std::string tooMany;
    for (int i = 0; i <= CAMPAIGN_LEVEL_MAX; i++) {
        tooMany += "l" + std::to_string(i) + ".txt\n";
    }
    const Case cases[] = {
        {"", ": ", "names no level"},
        {"# only a comment\n\n", ": ", "names no level"},
        {"level1.txt\n../secret.txt\n", ":2: ", "not a path"},
        {"sub/level1.txt\n", ":1: ", "not a path"},
        {"/etc/passwd\n", ":1: ", "not a path"},
        {"a\\b.txt\n", ":1: ", "not a path"},
        {"..\n", ":1: ", "\"..\""},
        {"level..txt\n", ":1: ", "\"..\""},
        {".\n", ":1: ", "names no level"},
        {"level 1.txt\n", ":1: ", "letters, digits"},
        {std::string(CAMPAIGN_NAME_MAX + 1, 'b') + "\n", ":1: ", "at most"},
        {"level1.txt\nlevel1.txt\n", ":2: ", "named twice"},
        {"\n\n" + longName + "\n", ":3: ", "longer than"},
        {"level1.txt\nlev\0el2.txt\n"s, ":2: ", "not a text file"},
        {tooMany, ":" + std::to_string(CAMPAIGN_LEVEL_MAX + 1) + ": ", "more than"},
    };
    for (const Case& c : cases) {
        Campaign campaign;
        campaign.levels.push_back("stale.txt");
        std::string error;
        std::string path = write(c.text);
        EXPECT_FALSE(loadCampaign(path, campaign, error)) << c.text;
        EXPECT_TRUE(campaign.levels.empty()) << c.text;
        EXPECT_EQ(error.rfind(path + c.where, 0), 0u) << error;
        EXPECT_NE(error.find(c.what), std::string::npos) << error;
    }
}

TEST_F(CampaignTest, RefusesWhatIsNoFile)
{
    Campaign campaign;
    std::string error;
    EXPECT_FALSE(loadCampaign(folder + "/missing.txt", campaign, error));
    EXPECT_NE(error.find(folder + "/missing.txt"), std::string::npos);
    EXPECT_FALSE(loadCampaign(folder, campaign, error));
    EXPECT_NE(error.find(folder), std::string::npos);
    // A FIFO with no writer is refused at once, never waited on.
    std::string fifo = folder + "/fifo.txt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(loadCampaign(fifo, campaign, error));
    EXPECT_NE(error.find(fifo), std::string::npos);
    std::remove(fifo.c_str());
}

} // namespace

#include <allegro.h>

#include "game/Game.h"
#include "game/campaign/LevelOrder.h"
#include "world/Npc.h"

TEST(CampaignFlow, AQuestLeadsToTheNextLevelAndEachFriendCountsOnceALevel)
{
    Game game;
    setLevelOrder({"first.txt", "second.txt", "third.txt"});
    game.campaignLevel = 0;
    Npc friendly;
    friendly.homeColumn = 4;
    friendly.homeRow = 7;
    Npc other;
    other.homeColumn = 5;
    other.homeRow = 7;
    game.noteFriendTalkedTo(&friendly);
    game.noteFriendTalkedTo(&friendly);
    game.noteFriendTalkedTo(&other);
    EXPECT_EQ(game.totals.friendsTalkedTo, 2);

    // Caught, or Escape held: the same level again, or the play ends.
    game.run.enter(RunState::CAUGHT);
    game.goOnAfterQuest();
    EXPECT_EQ(game.campaignLevel, 0);
    game.run.enter(RunState::QUEST_DONE);
    key[KEY_ESC] = 1;
    game.goOnAfterQuest();
    key[KEY_ESC] = 0;
    EXPECT_EQ(game.campaignLevel, 0);

    // The quest done: on to the next level, where the same friend counts anew.
    game.run.enter(RunState::PLAY_OVER);
    EXPECT_TRUE(game.moreLevelsAfterThis());
    game.goOnAfterQuest();
    EXPECT_EQ(game.campaignLevel, 1);
    EXPECT_FALSE(game.playOver());
    EXPECT_EQ(game.levelPath, ".//Data//Levels//second.txt");
    game.noteFriendTalkedTo(&friendly);
    EXPECT_EQ(game.totals.friendsTalkedTo, 3);
    game.goOnAfterQuest();
    EXPECT_EQ(game.campaignLevel, 2);
    EXPECT_FALSE(game.moreLevelsAfterThis());

    // A level of its own (named on the command line) leads nowhere.
    game.campaignLevel = -1;
    game.run.enter(RunState::PLAY_OVER);
    game.goOnAfterQuest();
    EXPECT_EQ(game.campaignLevel, -1);
    EXPECT_TRUE(game.playOver());
    std::string error;
    readLevelOrder(error);  // the game's own list again for the tests after
}

#include "game/draw/ClosingPicture.h"
#include "support/NamedColour.h"
#include "ui/LargeText.h"

namespace {

// Which pixels of rows first to last are white, one character a pixel.
std::string whiteRows(BITMAP* picture, int first, int last)
{
    std::string pixels;
    for (int y = first; y <= last; y++) {
        for (int x = 0; x < picture->w; x++) {
            pixels += getpixel(picture, x, y) == WHITE ? '#' : '.';
        }
    }
    return pixels;
}

} // namespace

// The closing picture shows the run's own numbers: the time as hours,
// minutes and seconds (seconds cut, not rounded), the catches and the
// friends, each on its line, as the same words written there by hand.
TEST(CampaignFlow, TheClosingPictureShowsTheRunsTotals)
{
    struct Case {
        int time;
        int caught;
        int friends;
        const char* lines[3];
    };
    const Case cases[] = {
        {19500, 0, 1, {"Time: 0:00:19", "Times caught: 0", "Friends talked to: 1"}},
        {59999, 3, 12, {"Time: 0:00:59", "Times caught: 3", "Friends talked to: 12"}},
        {3723999, 27, 4, {"Time: 1:02:03", "Times caught: 27", "Friends talked to: 4"}},
        {36000000, 0, 0, {"Time: 10:00:00", "Times caught: 0", "Friends talked to: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        BITMAP* shown = create_bitmap_ex(24, 640, 480);
        BITMAP* expected = create_bitmap_ex(24, 640, 480);
        clear_bitmap(shown);
        clear_bitmap(expected);
        RunTotals totals;
        totals.time = c.time;
        totals.timesCaught = c.caught;
        totals.friendsTalkedTo = c.friends;
        drawRunTotals(shown, totals, false);
        for (int i = 0; i < 3; i++) {
            drawLargeText(expected, c.lines[i], 320, 130 + 26 * i, 2, WHITE);
        }
        std::string want = whiteRows(expected, 120, 210);
        ASSERT_NE(want.find('#'), std::string::npos);
        EXPECT_EQ(whiteRows(shown, 120, 210), want);
        destroy_bitmap(shown);
        destroy_bitmap(expected);
    }
}
