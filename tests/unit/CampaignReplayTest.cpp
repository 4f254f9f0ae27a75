// Every shipped level is finished by a recorded play, run through the real
// program headless; and a campaign goes from one level's quest to the next
// level and ends with its totals: the time, the catches, the friends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct GameRun {
    std::vector<std::string> lines;
    int status = -1;
    std::string output;
};

GameRun runGame(const std::string& folder, const std::string& arguments)
{
    std::string command = "cd '" + folder + "' && DISPLAY= timeout 300 '" + HOLLY_GAME_PATH + "' --headless " +
                          arguments + " --trace-every 50 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char cBuffer[8192];
    while (fgets(cBuffer, sizeof cBuffer, pipe) != nullptr) {
        std::string line(cBuffer);
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
        }
        run.lines.push_back(line);
        run.output += line.substr(0, 200) + "\n";
    }
    run.status = pclose(pipe);
    return run;
}

std::string replayPath(const std::string& name)
{
    return std::string(HOLLY_FIXTURE_DIR) + "/replays/" + name;
}

// The value after a word in a trace line ("quest 1": 1), or -99.
int valueAfter(const std::string& line, const std::string& word)
{
    std::istringstream in(line);
    std::string token;
    while (in >> token) {
        if (token == word) {
            int value = -99;
            in >> value;
            return value;
        }
    }
    return -99;
}

// A scratch data tree: the shipped pictures, songs and sounds, the level
// files matching each pattern, and a list naming the campaign's levels.
std::string campaignTree(const std::vector<std::string>& levelPatterns, const std::string& list)
{
    char cFolder[] = "/tmp/holly-campaign-run-XXXXXX";
    if (mkdtemp(cFolder) == nullptr) {
        return "";
    }
    std::string folder = cFolder;
    std::string source = HOLLY_SOURCE_DIR;
    std::string setUp = "mkdir -p '" + folder + "/Data/Levels'";
    for (const char* data : {"GFX", "Music", "Sounds"}) {
        setUp += " && ln -s '" + source + "/Data/" + data + "' '" + folder + "/Data/" + data + "'";
    }
    for (const std::string& pattern : levelPatterns) {
        setUp += " && cp '" + source + "/Data/Levels/'" + pattern + " '" + folder + "/Data/Levels/'";
    }
    if (system(setUp.c_str()) != 0) {
        return "";
    }
    std::ofstream(folder + "/Data/Levels/campaign.txt") << list;
    return folder;
}

// The run's "campaign-end" line, or "".
std::string totalsLine(const GameRun& run)
{
    std::string totals;
    for (const std::string& line : run.lines) {
        if (line.rfind("campaign-end ", 0) == 0) {
            totals = line;
        }
    }
    return totals;
}

std::vector<std::string> endLines(const GameRun& run)
{
    std::vector<std::string> ends;
    for (const std::string& line : run.lines) {
        if (line.rfind("end ", 0) == 0) {
            ends.push_back(line);
        }
    }
    return ends;
}

} // namespace

TEST(LevelReplays, EachShippedLevelIsFinishedByItsRecordedPlay)
{
    struct Case {
        const char* replay;
        const char* level;  // "" : New Game, the campaign's first level
    };
    const Case cases[] = {
        {"level1-village.txt", ""},
        {"level2-frost-mill.txt", "Data/Levels/level2.txt"},
        {"level3-gallery.txt", "Data/Levels/level3.txt"},
        {"level4-cloister.txt", "Data/Levels/level4.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replay);
        std::string arguments = "--replay '" + replayPath(c.replay) + "'";
        if (c.level[0] != '\0') {
            arguments += std::string(" --level ") + c.level;
        }
        GameRun run = runGame(HOLLY_SOURCE_DIR, arguments);
        ASSERT_EQ(run.status, 0) << run.output;
        std::vector<std::string> ends = endLines(run);
        ASSERT_EQ(ends.size(), 1u) << run.output;
        EXPECT_EQ(valueAfter(ends[0], "quest"), 1) << ends[0];
        // The elf was never caught on the way.
        for (const std::string& line : run.lines) {
            if (line.rfind("frame ", 0) == 0) {
                std::istringstream in(line);
                std::string word;
                int number = 0;
                int alive = 0;
                in >> word >> number >> word >> number >> word >> number >> number >> number >> alive;
                ASSERT_EQ(alive, 1) << line;
            }
        }
        EXPECT_EQ(valueAfter(ends[0], "level"), c.level[0] == '\0' ? 0 : -1) << ends[0];
    }
}

TEST(CampaignRun, OneQuestLeadsToTheNextLevelAndTheLastToTheTotals)
{
    // A data tree whose campaign names the two gallery levels.
    std::string folder = campaignTree({"level3*.txt", "level4*.txt"}, "# two levels\nlevel3.txt\n\nlevel4.txt\n");
    ASSERT_FALSE(folder.empty());

    GameRun run = runGame(folder, "--replay '" + replayPath("campaign-galleries.txt") + "'");
    ASSERT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
    ASSERT_EQ(run.status, 0) << run.output;

    std::vector<std::string> ends = endLines(run);
    ASSERT_EQ(ends.size(), 2u) << run.output;
    EXPECT_EQ(valueAfter(ends[0], "quest"), 1) << ends[0];
    EXPECT_EQ(valueAfter(ends[0], "level"), 0) << ends[0];
    EXPECT_EQ(valueAfter(ends[1], "quest"), 1) << ends[1];
    EXPECT_EQ(valueAfter(ends[1], "level"), 1) << ends[1];

    // The second level starts with a fresh elf at the start.
    bool secondStarted = false;
    for (const std::string& line : run.lines) {
        if (!secondStarted && line.rfind("frame ", 0) == 0 && valueAfter(line, "level") == 1) {
            secondStarted = true;
            EXPECT_EQ(valueAfter(line, "elf"), 576) << line;
            EXPECT_EQ(valueAfter(line, "quest"), 0) << line;
        }
    }
    EXPECT_TRUE(secondStarted) << run.output;

    // After the last quest, the totals: no catch, two keepers talked to, and
    // the time from New Game (chosen at 100) to the Enter after the last
    // quest (149757), the step between the levels included.
    std::string totals = totalsLine(run);
    ASSERT_FALSE(totals.empty()) << run.output;
    EXPECT_EQ(valueAfter(totals, "caught"), 0) << totals;
    EXPECT_EQ(valueAfter(totals, "friends"), 2) << totals;
    EXPECT_EQ(valueAfter(totals, "time"), 149657) << totals;
}

TEST(CampaignRun, TheTotalsCountACatchAndTheTimeOfTheTryBeforeIt)
{
    // The village alone: caught by the meadow's imp, tried again (Enter at
    // 15000), then played to the keeper and Enter at 125000.
    std::string folder = campaignTree({"level1*.txt"}, "level1.txt\n");
    ASSERT_FALSE(folder.empty());
    GameRun run = runGame(folder, "--replay '" + replayPath("campaign-caught-village.txt") + "'");
    ASSERT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
    ASSERT_EQ(run.status, 0) << run.output;

    // The catch ended the first try; the second reached the quest.
    std::vector<std::string> ends = endLines(run);
    ASSERT_EQ(ends.size(), 2u) << run.output;
    EXPECT_EQ(valueAfter(ends[0], "quest"), 0) << ends[0];
    EXPECT_EQ(valueAfter(ends[1], "quest"), 1) << ends[1];

    // One catch; the keeper once (the catching imp is no friend); and the
    // time runs on through the catch and the retry, from New Game (100).
    std::string totals = totalsLine(run);
    ASSERT_FALSE(totals.empty()) << run.output;
    EXPECT_EQ(valueAfter(totals, "caught"), 1) << totals;
    EXPECT_EQ(valueAfter(totals, "friends"), 1) << totals;
    EXPECT_EQ(valueAfter(totals, "time"), 124900) << totals;
}

TEST(CampaignRun, ABrokenListEndsTheGameNamingItsLine)
{
    char cFolder[] = "/tmp/holly-campaign-bad-XXXXXX";
    ASSERT_NE(mkdtemp(cFolder), nullptr);
    std::string folder = cFolder;
    std::string source = HOLLY_SOURCE_DIR;
    std::string setUp = "mkdir -p '" + folder + "/Data/Levels' && ln -s '" + source + "/Data/GFX' '" + folder +
                        "/Data/GFX' && ln -s '" + source + "/Data/Music' '" + folder + "/Data/Music'";
    ASSERT_EQ(system(setUp.c_str()), 0);
    std::ofstream(folder + "/Data/Levels/campaign.txt") << "level1.txt\n../../etc/passwd\n";
    GameRun run = runGame(folder, "--replay '" + replayPath("level3-gallery.txt") + "'");
    ASSERT_EQ(system(("rm -rf '" + folder + "'").c_str()), 0);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("campaign.txt:2:"), std::string::npos) << run.output;
}
