// The level checker: a table of small broken levels and maps, each with the
// exact findings the checker prints; clean levels (the shipped ones among
// them) give none; and the checker reads what the game loads.
#include <algorithm>
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelTestWorld.h"
#include "game/Game.h"
#include "game/level/LevelCheck.h"
#include "game/level/LevelRecords.h"
#include "support/LinkedList.h"
#include "ui/MessageBox.h"

using levelworld::LevelWorld;

namespace {

// Four header entries and the map path.
const std::string HEADER = "Holly 1 1\nSnow 6 5\nStart 0 0\nVersion 1 0\nmap.txt\n";

// 6 x 5 cells with a fir at cell 3,1.
const std::string MAP = "0 0 0 0 0 0\n0 0 0 4 0 0\n0 0 1 1 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n";

// One block on cell 1,1 and one friendly character on cell 2,3.
const std::string BLOCKS = "1\n1 1 44 20 false\n";
// The column in a character's line is one more than its cell's column, while the row is the cell's
// own: "3 3" stands on cell 2,3 and "4 1" on the fir at cell 3,1. Blocks and checkpoints are
// written with the cell's own numbers, so the same pair names different cells for the two kinds of
// entry.
const std::string NPCS = "1\nRANDOM 3 3 1 40 200 Hello_there!\n";

// One row of a table: the texts written to the level and map files, and the findings they must
// give. The whole vector is compared, so the order and wording of the findings count as well as
// their number, and an empty vector demands a clean level.
struct BrokenLevel {
    const char* name;
    std::string level;
    std::string map;
    std::vector<std::string> expected;
};

// Turns the findings for one level into the printed lines the tests compare. Findings about the
// map and the pictures land in the same report as those about the level file, each line beginning
// with the path it belongs to.
std::vector<std::string> check(const char* path)
{
    LevelReport report;
    checkLevel(path, report);
    return formatReport(report);
}

// Puts nothing between the copies, so a separator has to be part of text, as in " 0" or "0 0\n".
// With times at 0 the result is empty.
std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; i++) {
        all += text;
    }
    return all;
}

// The small maps of the tables end before the elf's start (cell 17,18);
// that finding has a test of its own and is left out of theirs.
const std::string START_OUTSIDE =
    "level.txt:5:1: error: the map does not hold the elf's start (cell 17,18): the elf can never move";

// MAP widened to 20 x 20 open cells, so it holds the elf's start.
std::string mapHoldingStart()
{
    // Every row comes out 40 characters long: 11 from the six cells of MAP, 28 from fourteen times
    // " 0", and the newline. Cell c of row r is therefore at r * 40 + c * 2, which the start test
    // relies on to change or cut the map.
    std::string map;
    size_t at = 0;
    // Rows 0 to 4 take their first six cells from MAP, fir included, and rows 5 to 19 are filled
    // with zeros. The elf's start needs at least 18 columns and 19 rows.
    for (int row = 0; row < 20; row++) {
        // The line is cut out before at moves on. For row 0 the newline is at 11, so the cut is
        // characters 0 to 10 and at becomes 12, the start of row 1.
        std::string line = row < 5 ? MAP.substr(at, MAP.find('\n', at) - at) : "0 0 0 0 0 0";
        at = row < 5 ? MAP.find('\n', at) + 1 : at;
        map += line + repeated(" 0", 14) + "\n";
    }
    return map;
}

// Supplies the tests with two ways to run the checker on texts: checkWhole gives the findings as
// they are, and checkFiles drops the one about the elf's start, so that a table using the small
// MAP need not repeat it in each row.
class LevelCheckTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each test has a world of its own;
    // the cases of one table share theirs.
    LevelWorld world;

    std::vector<std::string> checkFiles(const std::string& level, const std::string& map)
    {
        std::vector<std::string> found = checkWhole(level, map);
        // The match is on the full text, so a start inside a wall is still reported, and a change
        // to the checker's wording has to be made in START_OUTSIDE too or the small-map cases
        // fail. std::remove keeps the other findings in order, which the comparison needs.
        found.erase(std::remove(found.begin(), found.end(), START_OUTSIDE), found.end());
        return found;
    }

    std::vector<std::string> checkWhole(const std::string& level, const std::string& map)
    {
        // The file names are fixed because HEADER names map.txt on its fifth line and the expected
        // findings begin with these names. A case that names another map file leaves the map.txt
        // written here unread.
        world.write("level.txt", level);
        world.write("map.txt", map);
        return check("level.txt");
    }
};

TEST_F(LevelCheckTest, CleanLevelHasNoFindings)
{
    // This goes through checkWhole, so even a finding about the elf's start fails the test. The
    // block on cell 1,1 and the character on cell 2,3 keep clear of the fir, of each other and of
    // the start.
    EXPECT_EQ(checkWhole(HEADER + BLOCKS + NPCS, mapHoldingStart()), std::vector<std::string>());
    // Lanterns after the characters, on free cells (one on the elf's start).
    EXPECT_EQ(checkWhole(HEADER + BLOCKS + NPCS + "CHECKPOINT 4 4\nCHECKPOINT 17 18\n", mapHoldingStart()),
              std::vector<std::string>());
}

TEST_F(LevelCheckTest, TheElfsStartMustBeAFreeCellOfTheMap)
{
    std::string wall = mapHoldingStart();
    // Row 18 begins at 18 * 40 = 720 and cell 17 is 34 characters further on, at 754. The sum
    // holds because each cell is one digit and one separator.
    wall[18 * 40 + 17 * 2] = '4';  // cell 17,18: a fir
    // Cutting the map at 17 * 40 characters keeps rows 0 to 16, so it is wide enough but ends
    // above the start's row. The last case uses the same map uncut and unchanged, which shows that
    // the findings come from the cut and from the fir.
    const std::vector<BrokenLevel> cases = {
        {"map too small", HEADER + BLOCKS + NPCS, MAP, {START_OUTSIDE}},
        {"map one row short", HEADER + BLOCKS + NPCS,
         mapHoldingStart().substr(0, 17 * 40), {START_OUTSIDE}},
        {"start on a fir", HEADER + BLOCKS + NPCS, wall,
         {"level.txt:5:1: error: the elf's start (cell 17,18) is inside a wall (tile code 4): "
          "the elf can never move"}},
        {"start free", HEADER + BLOCKS + NPCS, mapHoldingStart(), {}},
    };
    for (const BrokenLevel& broken : cases) {
        SCOPED_TRACE(broken.name);
        EXPECT_EQ(checkWhole(broken.level, broken.map), broken.expected);
    }
}

TEST_F(LevelCheckTest, EachBrokenFileGetsItsExactLine)
{
    // One character over the 199 the game keeps. With at most 37 characters to a line, five lines
    // hold 185, so the message needs six lines whether it is cut or not, and the case gives two
    // findings.
    const std::string longMessage(200, 'a');
    // The slices depend on the exact lengths of the parts: HEADER.substr(10) drops the first
    // entry, HEADER.substr(0, 41) keeps the four entries without the map path, and NPCS.substr(2)
    // drops the count. In the long-line case a row has 99 * 3 + 3 = 300 characters, so column 301
    // is its newline; read as a row of its own, the second one is also the blank line at the map's
    // end.
    const std::vector<BrokenLevel> cases = {
        {"word where a number belongs", "Holly x 1\n" + HEADER.substr(10) + BLOCKS + NPCS, MAP,
         {"level.txt:1:7: error: a number belongs here (header's first value), found 'x'"}},
        {"number run together with a word", HEADER + "1\n1 1 44 20false false\n" + NPCS, MAP,
         {"level.txt:7:8: error: '20false' is not a number (block move delay): the game "
          "reads 20 and takes the rest as the next token",
          "level.txt:7:16: error: a number belongs here (character count), found 'false'"}},
        {"number out of range", HEADER + "1\n1 1 44 99999999999 false\n" + NPCS, MAP,
         {"level.txt:7:8: error: block move delay 99999999999 is out of range: the game "
          "reads 2147483647"}},
        {"unknown keyword", HEADER + BLOCKS + "1\nHunt 3 3 0 40 200 Grr\n", MAP,
         {"level.txt:9:1: error: unknown keyword 'Hunt': the game makes it a wandering "
          "character drawn with the sheet's first frames"}},
        {"message cut to its buffer", HEADER + BLOCKS + "1\nRANDOM 3 3 1 40 200 " + longMessage
                                          + "\n", MAP,
         {"level.txt:9:21: error: message is longer than 199 characters: the game cuts it "
          "there",
          "level.txt:9:21: error: message needs 6 lines: the message box has room for 4"}},
        {"header name cut to its buffer",
         "Holly_Hollow_the_snowy_village_of_elves 1 1\n" + HEADER.substr(10) + BLOCKS + NPCS, MAP,
         {"level.txt:1:1: error: header name is longer than 31 characters: the game cuts it "
          "there"}},
        {"block count larger than the blocks", HEADER + "2\n1 1 44 20 false\n" + NPCS, MAP,
         {"level.txt:6:1: error: block count is 2 but 1 block follow"}},
        {"block count smaller than the blocks",
         HEADER + "1\n1 1 44 20 false\n4 4 45 20 false\n" + NPCS, MAP,
         {"level.txt:6:1: error: block count is 1 but 2 blocks follow"}},
        {"character count larger than the characters", HEADER + BLOCKS + "3\n" + NPCS.substr(2),
         MAP, {"level.txt:8:1: error: character count is 3 but 1 character follow"}},
        {"text after the last character", HEADER + BLOCKS + NPCS + "The_end\n", MAP,
         {"level.txt:10:1: error: text after the last character: the game never reads it"}},
        {"a lantern in a wall", HEADER + BLOCKS + NPCS + "CHECKPOINT 3 1\n", MAP,
         {"level.txt:10:1: error: checkpoint stands inside a wall (cell 3,1 holds tile code 4): the elf "
          "can never reach it"}},
        {"a lantern outside the map", HEADER + BLOCKS + NPCS + "CHECKPOINT 4 4\nCHECKPOINT 9 2\n", MAP,
         {"level.txt:11:1: error: checkpoint stands outside the map (cell 9,2)"}},
        {"a lantern on a character and one on a block", HEADER + BLOCKS + NPCS + "CHECKPOINT 2 3\nCHECKPOINT 1 1\n",
         MAP,
         {"level.txt:10:1: error: checkpoint stands on the character of line 9 (cell 2,3): the elf would start "
          "again on it",
          "level.txt:11:1: error: checkpoint stands on the block of line 7 (cell 1,1): the elf would start "
          "again on it"}},
        {"two lanterns on one cell", HEADER + BLOCKS + NPCS + "CHECKPOINT 4 4\nCHECKPOINT 4 4\n", MAP,
         {"level.txt:11:1: error: checkpoint stands on another checkpoint (cell 4,4): the elf would start "
          "again on it"}},
        {"text after the last lantern", HEADER + BLOCKS + NPCS + "CHECKPOINT 4 4\nThe_end\n", MAP,
         {"level.txt:11:1: error: text after the last checkpoint: the game never reads it"}},
        {"a lantern's row that is no number", HEADER + BLOCKS + NPCS + "CHECKPOINT 4 x\n", MAP,
         {"level.txt:10:14: error: a number belongs here (checkpoint row), found 'x'"}},
        {"file ends inside a block", HEADER + "1\n1 1 44\n", MAP,
         {"level.txt:8:1: error: the file ends where a number belongs (block move delay)"}},
        {"tile index outside the tile set", HEADER + "1\n1 1 60 20 false\n" + NPCS, MAP,
         {"level.txt:7:5: error: block tile 60 is outside 0-59: the block shows as a black "
          "square"}},
        {"slide flag other than true or false", HEADER + "1\n1 1 44 20 True\n" + NPCS, MAP,
         {"level.txt:7:11: error: slide flag 'True' is neither true nor false: the block does "
          "not slide"}},
        {"talk flag other than 0, 1 or 2", HEADER + BLOCKS + "1\nRANDOM 3 3 3 40 200 Hi\n", MAP,
         {"level.txt:9:12: error: talk flag 3 is none of 0, 1 and 2: the character is hostile"}},
        {"catcher's message leaving no line for the hint",
         HEADER + BLOCKS + "1\nRANDOM 3 3 0 40 200 " + std::string(36, 'a') + "_" + std::string(37, 'b')
             + "_" + std::string(37, 'c') + "_d\n",
         MAP, {"level.txt:9:21: error: message needs 4 lines: the message box has room for 3"}},
        {"negative delay", HEADER + BLOCKS + "1\nRANDOM 3 3 1 -40 200 Hi\n", MAP,
         {"level.txt:9:14: warning: character move delay -40 is negative: the step runs "
          "every frame"}},
        {"map file missing", HEADER.substr(0, 41) + "nomap.txt\n" + BLOCKS + NPCS, MAP,
         {"level.txt:5:1: error: cannot open the map file nomap.txt: No such file or directory"}},
        {"ragged map row", HEADER + BLOCKS + NPCS,
         "0 0 0 0 0 0\n0 0 0 4 0 0\n0 0 1 1 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n",
         {"map.txt:3:1: error: row 2 has 5 cells where row 0 has 6"}},
        {"blank line inside the map", HEADER + BLOCKS + NPCS,
         "0 0 0 0 0 0\n0 0 0 4 0 0\n\n0 0 1 1 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n",
         {"map.txt:3:1: error: blank line: the game reads it as a row with no cells"}},
        {"blank line at the end of the map", HEADER + "0\n0\n", MAP + "\n",
         {"map.txt:6:1: warning: blank line at the end of the map: not a row, the map ends "
          "with the line before"}},
        {"tile code past the tile set", HEADER + BLOCKS + NPCS,
         "0 0 0 0 0 0\n0 0 0 4 0 0\n0 0 1 1 60 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n",
         {"map.txt:3:9: error: tile code 60 is past the tile set (codes -1 and 0-59)"}},
        {"negative code other than -1", HEADER + BLOCKS + NPCS,
         "0 0 0 0 0 0\n0 0 0 4 0 0\n0 0 1 1 -2 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n",
         {"map.txt:3:9: warning: tile code -2 draws nothing: -1 is the code for no tile"}},
        {"cell that is no number", HEADER + BLOCKS + NPCS,
         "0 0 0 0 0 0\n0 0 0 4 0 0\n0 0 1 1 3a 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n",
         {"map.txt:3:9: error: cell '3a' is not a number: the game reads 3"}},
        {"tab between cells", HEADER + BLOCKS + NPCS,
         "0 0 0 0 0 0\n0 0 0 4 0 0\n0 0 1 1 0\t0\n0 0 0 0 0 0\n0 0 0 0 0 0\n",
         {"map.txt:3:1: error: row 2 has 5 cells where row 0 has 6",
          "map.txt:3:9: error: a tab does not separate cells: the game reads this cell as 0"}},
        {"line longer than the line buffer", HEADER + "0\n0\n",
         repeated("00 ", 99) + "000\n" + repeated("00 ", 99) + "000\n",
         {"map.txt:1:301: error: line longer than 299 characters: the game reads the rest as "
          "another row",
          "map.txt:2:301: error: line longer than 299 characters: the game reads the rest as "
          "another row",
          "map.txt:2:301: warning: blank line at the end of the map: not a row, the map ends "
          "with the line before"}},
        {"more than 100 rows", HEADER + "0\n0\n", repeated("0 0\n", 101),
         {"map.txt:101:1: error: the map holds 100 rows: the game reads no further"}},
        {"block outside the map", HEADER + "1\n6 1 44 20 false\n" + NPCS, MAP,
         {"level.txt:7:1: error: block stands outside the map (cell 6,1)"}},
        {"block in row 0 can never move", HEADER + "1\n2 0 44 20 false\n" + NPCS, MAP,
         {"level.txt:7:1: error: block stands outside the map (cell 2,0)"}},
        {"character inside a wall", HEADER + BLOCKS + "1\nRANDOM 4 1 1 40 200 Hi\n", MAP,
         {"level.txt:9:1: error: character stands inside a wall (cell 3,1 holds tile code 4)"}},
        {"character on a block", HEADER + BLOCKS + "1\nRANDOM 2 1 1 40 200 Hi\n", MAP,
         {"level.txt:9:1: error: character stands on the block of line 7 (cell 1,1)"}},
        {"two characters in one cell", HEADER + BLOCKS
                                           + "2\nRANDOM 3 3 1 40 200 Hi\nHUNT 3 3 0 40 200 Grr\n",
         MAP, {"level.txt:10:1: error: character stands on the character of line 9 (cell 2,3)"}},
    };
    // The trace puts the case's name into a failure message, and EXPECT_EQ lets the remaining
    // cases run after one has failed.
    for (const BrokenLevel& broken : cases) {
        SCOPED_TRACE(broken.name);
        EXPECT_EQ(checkFiles(broken.level, broken.map), broken.expected);
    }
}

TEST_F(LevelCheckTest, NobodyMayStandOnThePlayersStart)
{
    // A map of 20 x 20 open cells reaches the start cell 17,18.
    std::string map = repeated(repeated("0 ", 19) + "0\n", 20);
    // Block "17 18" and character "18 18" both mean cell 17,18. The character thus shares its cell
    // with the block as well, yet the expected list has one finding for it, the one about the
    // start.
    std::string level = HEADER + "1\n17 18 44 20 false\n1\nRANDOM 18 18 1 40 200 Hi\n";
    EXPECT_EQ(checkFiles(level, map),
              (std::vector<std::string>{
                  "level.txt:7:1: error: block stands on the player's start (cell 17,18)",
                  "level.txt:9:1: error: character stands on the player's start (cell 17,18)"}));
}

TEST_F(LevelCheckTest, MissingPicturesAreNamed)
{
    // With a single argument this is the C library's remove, which deletes a file, not the
    // algorithm used in checkFiles.
    remove("Data/GFX/wood.pcx");
    BITMAP* small = create_bitmap(320, 160);
    // Allegro leaves the pixels of a new bitmap undefined, so they are cleared to give the saved
    // sheet a known content.
    clear_bitmap(small);
    levelworld::savePicture("Data/GFX/tilemap.pcx", small);
    levelworld::savePicture("Data/GFX/elf.pcx", levelworld::flatPicture(16, 16, 0));
    // The findings come in the checker's own order, elf, wood and tilemap, not in the order the
    // pictures were spoilt above. The level and map texts are clean, so nothing but pictures is
    // listed.
    EXPECT_EQ(checkFiles(HEADER + BLOCKS + NPCS, MAP),
              (std::vector<std::string>{
                  ".//Data//GFX//elf.pcx:1:1: error: character sheet smaller than 384 x 640",
                  ".//Data//GFX//wood.pcx:1:1: error: unusable picture (missing, unreadable or shorter "
                  "than a picture's header): the game cannot load the level without it",
                  ".//Data//GFX//tilemap.pcx:1:1: error: tile sheet too small for 60 tiles"}));

}

TEST_F(LevelCheckTest, CountsWhatTheGameLoads)
{
    world.write("level.txt", HEADER + "2\n1 1 44 20 false\n4 4 45 20 true\n" + NPCS);
    // The larger map is needed here: MAP would add the error about the elf's start, and the check
    // for no errors below would end the test.
    world.write("map.txt", mapHoldingStart());
    LevelReport report;
    CheckedLevel checked = checkLevel("level.txt", report);
    // A level with errors, such as a wrong block count, may be counted differently by checker and
    // game, so the comparison goes on only without errors.
    ASSERT_EQ(report.errorCount(), 0);

    Game game;
    // The path has to be set before loadLevel, so that the game reads the same file the checker
    // has just read.
    game.levelPath = "level.txt";
    game.loadLevel();
    int iBlocks = 0;
    // The list ends at a null link, so a game without blocks would count 0. The file lists two
    // blocks and one character.
    for (ListNode* node = game.blocks; node != nullptr; node = node->link) {
        iBlocks++;
    }
    int iNpcs = 0;
    for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
        iNpcs++;
    }
    // The checker's figures are compared with the game's, not with fixed numbers, so a change in
    // how either one reads a level shows up here.
    EXPECT_EQ(checked.mapWidth, game.mapWidth);
    EXPECT_EQ(checked.mapHeight, game.mapHeight);
    EXPECT_EQ(checked.blockCount, iBlocks);
    EXPECT_EQ(checked.npcCount, iNpcs);
}

TEST(MessageLinesTest, CountsTheLinesTheGamesBoxBreaksAMessageInto)
{
    // The readable box breaks lines before 38 characters, at a space ('_'
    // in a level file) where there is one.
    const std::string word(37, 'a');
    EXPECT_EQ(messageLineCount(word.c_str()), 1);
    // "ab_" and the word make 40 characters, too many for one line, so the break falls at the '_'
    // and the whole word goes to the second line.
    EXPECT_EQ(messageLineCount(("ab_" + word).c_str()), 2);
    std::string many = word;
    // Each added word fills a line by itself, so the text needs one line more than the box has.
    // The count must not stop at the box's size, or the checker could not tell that a message is
    // too long for it.
    for (int i = 0; i < MESSAGE_BOX_LINES; i++) {
        many += "_" + word;
    }
    EXPECT_EQ(messageLineCount(many.c_str()), MESSAGE_BOX_LINES + 1);
}

} // namespace

namespace {

// Run from the source folder, where the game finds its data.
TEST(ShippedLevelsCheckTest, EveryShippedLevelChecksClean)
{
    char cCurrent[4096];
    std::string previousFolder = getcwd(cCurrent, sizeof cCurrent);
    // The working folder belongs to the whole process, so it is saved before this change and put
    // back at the end for the tests that run afterwards.
    ASSERT_EQ(chdir(HOLLY_SOURCE_DIR), 0);
    for (const char* path : {".//Data//Levels//level1.txt", ".//Data//Levels//level2.txt",
                             ".//Data//Levels//level3.txt", ".//Data//Levels//level4.txt"}) {
        SCOPED_TRACE(path);
        LevelReport report;
        CheckedLevel checked = checkLevel(path, report);
        // The loop uses EXPECT and not ASSERT, because a failed ASSERT would leave the test before
        // the folder is put back. Warnings are listed in the report too, so they also fail a
        // shipped level.
        EXPECT_EQ(formatReport(report), std::vector<std::string>());
        // An empty report alone would not show that there was something to check, so the map must
        // have been read and at least one character counted.
        EXPECT_TRUE(checked.mapRead);
        EXPECT_GT(checked.npcCount, 0);
    }
    ASSERT_EQ(chdir(previousFolder.c_str()), 0);
}

} // namespace
