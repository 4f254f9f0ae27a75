// Saved progress: the furthest level reached, read back for "Load Game";
// broken saves are reported and ignored; a write cut short at any step
// leaves the previous save readable; a save is only ever moved forward.
#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <pwd.h>
#include <string>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../fixtures/world/TestWorld.h"
#include "ScratchPath.h"
#include "game/Game.h"
#include "game/campaign/LevelOrder.h"
#include "game/campaign/SavedProgress.h"
#include "support/DataPath.h"
#include "support/WholeFile.h"
#include "support/XdgFolders.h"

namespace {

// The user id that Linux systems commonly give to "nobody". It is used as a file system id, so
// that a file of mode 0000 is refused even when the tests run as root.
const uid_t NOBODY = 65534;

// Callback for nftw in TearDown. A non-zero return ends the walk, so an entry that cannot be
// removed stops the clean-up there.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    chmod(path, 0700);
    return remove(path);
}

// Binary mode and the string's own length keep the bytes as given, zero bytes included. The stream
// closes on return, so the next reader finds the whole text.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Names that begin with a dot are left out, which drops "." and "..". A folder that cannot be
// opened counts as 0, the same as an empty one.
int entriesIn(const std::string& folder)
{
    int count = 0;
    DIR* dir = opendir(folder.c_str());
    for (dirent* entry = dir ? readdir(dir) : nullptr; entry != nullptr; entry = readdir(dir)) {
        count += entry->d_name[0] != '.';
    }
    if (dir) {
        closedir(dir);
    }
    return count;
}

// Tells whether a file was replaced: a write that renames a new file over the old one gives the
// path another inode. 0 stands for a path that cannot be read by stat, so callers have to rule it
// out before they compare two results.
ino_t inodeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Gives each test a scratch folder of its own and points the game's progress file into it. The
// progress file and the failing write step are settings that outlive a test, so both are put back
// at the end.
class SavedProgressTest : public ::testing::Test {
protected:
    std::string folder;
    std::string save;

    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char cName[] = "/tmp/holly-progress.XXXXXX";
        folder = mkdtemp(cName);
        // The save's own folder is made by the first write.
        save = folder + "/holly-hollow/progress";
        setProgressFile(save);
    }

    void TearDown() override
    {
        failWholeFileWritesAt(WriteStep::NONE);
        setProgressFile("");
        // FTW_DEPTH hands over a folder after its contents, which remove needs because it takes
        // only empty folders. FTW_PHYS keeps the walk from following symbolic links out of the
        // scratch folder.
        nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }

    // The level saved, or the reason there is none in parentheses. A failed comparison then shows
    // the reason, and a reason cannot be mistaken for a level's name.
    std::string saved()
    {
        std::string level;
        std::string problem;
        return readSavedLevel(save, level, problem) == SaveState::GOOD ? level : "(" + problem + ")";
    }
};

} // namespace

TEST_F(SavedProgressTest, ReachingAGoalOpensTheNextLevelForLoadGame)
{
    Game game;
    game.loadGame();
    EXPECT_EQ(game.startLevel, "level1.txt") << "no save: Load Game starts as New Game";

    recordLevelDone("level1.txt");
    EXPECT_EQ(saved(), "level2.txt");
    // The same Game has to load again: startLevel still holds the answer from before the save was
    // written.
    game.loadGame();
    EXPECT_EQ(game.startLevel, "level2.txt");
    game.newGame();
    EXPECT_EQ(game.startLevel, "level1.txt") << "New Game still starts at the beginning";
}

TEST_F(SavedProgressTest, ASaveIsNeverRewrittenUnlessItMovesForward)
{
    recordLevelDone("level1.txt");
    ino_t first = inodeOf(save);
    // Without this a missing file would give 0 both here and below, and the comparison of inodes
    // would pass with no save at all.
    ASSERT_NE(first, 0u);
    // The village again (a new game), the last level, a level of no order:
    // nothing reaches further, so the file is not even written.
    std::string lastLevel = firstLevel();
    // levelAfter gives an empty string for the last level, so the loop stops with lastLevel on the
    // end of the campaign, whatever its length.
    while (!levelAfter(lastLevel).empty()) {
        lastLevel = levelAfter(lastLevel);
    }
    recordLevelDone("level1.txt");
    recordLevelDone(lastLevel);
    recordLevelDone("elsewhere.txt");
    EXPECT_EQ(inodeOf(save), first);
    EXPECT_EQ(saved(), "level2.txt");
}

TEST_F(SavedProgressTest, NoProgressFileKeepsNothing)
{
    setProgressFile("");
    recordLevelDone("level1.txt");
    // A write would have made the holly-hollow folder in here, so a count of 0 shows that not even
    // the folder was created.
    EXPECT_EQ(entriesIn(folder), 0);
    Game game;
    game.loadGame();
    EXPECT_EQ(game.startLevel, "level1.txt");
}

// Every case goes through the same round at the same path: put the broken save in place, load the
// game, reach the first goal twice, then clear the path for the next case.
TEST_F(SavedProgressTest, BrokenSavesAreNamedOnceAndTheGameStartsAsWithNone)
{
    // A file that holds no save gives way to the next goal reached; a save
    // the game cannot rank (another campaign's level, a file it may not
    // read) is kept, and the goal's line says so.
    struct Broken {
        const char* what;
        std::string contents;   // written as the save ("" with folder: a folder)
        bool folder;
        mode_t mode;
        const char* problem;    // in the line on standard error
        bool kept;              // the goal reached leaves it as it was
    };
    // The binary case gives its length, 1 + 3 + 4 = 8, because a string built from the literal
    // alone would end at the first zero byte. Its \x7f stands in a literal of its own, since the E
    // after it would be read as another hex digit.
    const Broken cases[] = {
        {"empty", "", false, 0600, "names no level", false},
        {"garbage", "Merry Christmas\nand a happy new year\n", false, 0600, "names no level", false},
        {"binary", std::string("\x7f" "ELF\0\0\1\2", 8), false, 0600, "not a text file", false},
        {"six bytes that hang the library's parser", "\xfd\xbf\xbf\xbf\xbf\xbf", false, 0600,
         "not UTF-8 text on line 1", false},
        {"those bytes in a comment", "[progress]\nlevel = level2.txt\n# \xfd\xbf\xbf\xbf\xbf\xbf\n", false, 0600,
         "not UTF-8 text on line 3", false},
        {"a control character", "[progress]\nlevel = level2.txt\x1b[2J\n", false, 0600, "a control character on line 2",
         false},
        {"a line far too long", "[progress]\nlevel = " + std::string(2000, 'x') + "\n", false, 0600,
         "a line far too long on line 2", false},
        {"other section", "[settings]\nlevel = level2.txt\n", false, 0600, "unknown section [settings]", false},
        {"a section in double brackets", "[[progress]]\nlevel = level2.txt\n", false, 0600,
         "unknown section [[progress]]", false},
        {"an unknown section after a good one", "[progress]\nlevel = level2.txt\n[[progress]]\nlevel = level3.txt\n",
         false, 0600, "unknown section [[progress]]", false},
        {"an entry with no name", "[progress]\n==\\\nlevel = level2.txt\n", false, 0600,
         "an entry with no name on line 2 ('==\\')", false},
        {"a path, not a level", "[progress]\nlevel = ../../../etc/passwd\n", false, 0600, "etc/passwd", false},
        {"empty level", "[progress]\nlevel =\n", false, 0600, "names no level of the game", false},
        {"huge", std::string(100000, 'x'), false, 0600, "too large", false},
        {"a level of another campaign", "[progress]\nlevel = level9.txt\n", false, 0600,
         "level9.txt' is not in this game's campaign", true},
        {"a folder", "", true, 0700, "folder", true},
        {"no permission", "[progress]\nlevel = level2.txt\n", false, 0000, "permission denied", true},
    };
    // writeText makes no folders, and here no write by the game has come first to make this one.
    mkdir((folder + "/holly-hollow").c_str(), 0700);
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        // Naming the file again in each round also lets the notice be given afresh: the last three
        // cases are all kept, and each expects a first notice of its own.
        setProgressFile(save);
        if (broken.folder) {
            mkdir(save.c_str(), broken.mode);
        } else {
            writeText(save, broken.contents);
            // The mode is set after the text is written, as a file of mode 0000 could not be
            // opened for writing by an ordinary user.
            chmod(save.c_str(), broken.mode);
        }
        ino_t before = inodeOf(save);
        // Root reads every file: the check is made as nobody.
        bool asNobody = broken.mode == 0000 && geteuid() == 0;
        if (asNobody) {
            // setfsuid changes the id for file access alone. The process stays root otherwise,
            // which is what lets it switch back below.
            setfsuid(NOBODY);
        }
        testing::internal::CaptureStderr();
        Game game;
        game.loadGame();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.startLevel, "level1.txt");
        EXPECT_NE(said.find(save), std::string::npos) << said;
        EXPECT_NE(said.find(broken.problem), std::string::npos) << said;
        // The first line break has to be the last character. Empty output would pass too, as both
        // sides would be npos, so it is the two searches above that prove something was said.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        testing::internal::CaptureStderr();
        // The returned text is for the player, standard error for the log. The goal is reached
        // twice to see what is repeated.
        std::string notice = recordLevelDone("level1.txt");
        std::string again = recordLevelDone("level1.txt");
        said = testing::internal::GetCapturedStderr();
        if (asNobody) {
            // Root has to be back before the checks: as nobody, stat could not pass through the
            // 0700 folders, and inodeOf would give 0 instead of the inode noted before.
            setfsuid(0);
        }
        if (broken.kept) {
            EXPECT_NE(said.find("it is kept, and level2.txt is not saved over it"), std::string::npos) << said;
            EXPECT_EQ(inodeOf(save), before);
            EXPECT_NE(notice.find("Progress not saved: the save"), std::string::npos) << notice;
            EXPECT_EQ(again, "") << "the player is told once a run";
        } else {
            // A save that holds nothing usable is replaced without a word. The first call writes
            // level2.txt, and the second reaches no further.
            EXPECT_EQ(said, "");
            EXPECT_EQ(notice, "");
            EXPECT_EQ(saved(), "level2.txt");
        }
        chmod(save.c_str(), 0700);
        broken.folder ? rmdir(save.c_str()) : remove(save.c_str());
    }
}

TEST_F(SavedProgressTest, ASaveWhoseLevelIsMissingFromTheDataIsKept)
{
    // Data that holds the village but not the second level.
    std::string data = folder + "/data";
    // Parents come before their children because mkdir makes one folder at a time. The empty entry
    // is the data folder itself.
    for (const char* sub : {"", "/Data", "/Data/GFX", "/Data/Music", "/Data/Levels"}) {
        mkdir((data + sub).c_str(), 0700);
    }
    writeText(data + "/Data/Levels/level1.txt", "x");
    // Recorded while the full data is still in use, so that the save names the second level before
    // the smaller data takes its place.
    recordLevelDone("level1.txt");
    // TearDown does not touch the data folder, so the test has to put the old one back itself
    // after each change.
    std::string previous = dataFolder();
    setDataFolder(data);
    testing::internal::CaptureStderr();
    Game game;
    game.loadGame();
    std::string said = testing::internal::GetCapturedStderr();
    setDataFolder(previous);
    EXPECT_EQ(game.startLevel, "level1.txt");
    EXPECT_NE(said.find("level2.txt' is missing"), std::string::npos) << said;
    // The village reached again with that data: the save stays at the
    // second level rather than going back.
    setDataFolder(data);
    testing::internal::CaptureStderr();
    std::string notice = recordLevelDone("level1.txt");
    said = testing::internal::GetCapturedStderr();
    setDataFolder(previous);
    EXPECT_NE(said.find("it is kept"), std::string::npos) << said;
    EXPECT_EQ(notice, "Progress not saved: the save names a level this game lacks.");
    EXPECT_EQ(saved(), "level2.txt");
}

TEST_F(SavedProgressTest, AWriteCutShortAtAnyStepLeavesThePreviousSaveReadable)
{
    std::string error;
    // An ASSERT, since every round below compares against this save.
    ASSERT_TRUE(writeSavedLevel(save, "level2.txt", error)) << error;
    for (WriteStep step : {WriteStep::WRITE, WriteStep::FLUSH, WriteStep::RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        failWholeFileWritesAt(step);
        error.clear();
        // The failing write carries another level than the save, so one that got through would
        // show up as level1.txt.
        EXPECT_FALSE(writeSavedLevel(save, "level1.txt", error));
        EXPECT_TRUE(error == "no space left on device" || error == "input/output error") << error;
        EXPECT_EQ(saved(), "level2.txt");
        EXPECT_EQ(entriesIn(folder + "/holly-hollow"), 1) << "no temporary file is left behind";
    }
    failWholeFileWritesAt(WriteStep::NONE);
    // Writing level1.txt over level2.txt succeeds here: writeSavedLevel stores what it is given,
    // and the rule of moving only forward belongs to recordLevelDone.
    EXPECT_TRUE(writeSavedLevel(save, "level1.txt", error)) << error;
    EXPECT_EQ(saved(), "level1.txt");
}

TEST_F(SavedProgressTest, TheFirstSaveIsNotLeftHalfWrittenEither)
{
    failWholeFileWritesAt(WriteStep::RENAME);
    testing::internal::CaptureStderr();
    std::string notice = recordLevelDone("level1.txt");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(save + ": not saved: input/output error"), std::string::npos) << said;
    EXPECT_EQ(notice, "Progress not saved: input/output error.") << "the reason, not the temporary file";
    struct stat info;
    EXPECT_NE(stat(save.c_str(), &info), 0) << "no save at all, rather than a broken one";
}

TEST(XdgFolders, TheGameFoldersFollowTheVariablesOrTheHomeFolder)
{
    struct Case {
        const char* dataHome;    // nullptr: unset
        const char* configHome;
        const char* home;
        const char* data;
        const char* config;
    };
    // Absolute paths are taken as they are. Unset, empty and relative values all fall back to the
    // folders under HOME, in the last three rows.
    const Case cases[] = {
        {"/x/data", "/x/config", "/home/elf", "/x/data/holly-hollow", "/x/config/holly-hollow"},
        {nullptr, nullptr, "/home/elf", "/home/elf/.local/share/holly-hollow", "/home/elf/.config/holly-hollow"},
        {"", "", "/home/elf", "/home/elf/.local/share/holly-hollow", "/home/elf/.config/holly-hollow"},
        {"relative/data", "relative", "/home/elf", "/home/elf/.local/share/holly-hollow",
         "/home/elf/.config/holly-hollow"},
    };
    std::string saved[3];
    const char* names[3] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"};
    // Kept apart from the value because a variable that is unset and one that is empty both save
    // as "", yet have to be restored differently.
    bool had[3];
    for (int i = 0; i < 3; i++) {
        const char* value = getenv(names[i]);
        had[i] = value != nullptr;
        // Copied into a string, as the pointer from getenv may not outlive the setenv calls below.
        saved[i] = had[i] ? value : "";
    }
    for (const Case& c : cases) {
        const char* values[3] = {c.dataHome, c.configHome, c.home};
        for (int i = 0; i < 3; i++) {
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        }
        EXPECT_EQ(gameDataFolder(), c.data);
        EXPECT_EQ(gameConfigFolder(), c.config);
    }
    // No HOME that names a folder: the account's home from the password
    // database.
    std::string account = getpwuid(getuid())->pw_dir;
    // Both have to be unset here, or an absolute path left by the last case or the caller would be
    // used before HOME is looked at.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    // The cast gives the list a single element type; a bare nullptr among string literals would
    // not compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home == nullptr ? "unset" : home);
        home ? setenv("HOME", home, 1) : unsetenv("HOME");
        EXPECT_EQ(gameDataFolder(), account + "/.local/share/holly-hollow");
        EXPECT_EQ(gameConfigFolder(), account + "/.config/holly-hollow");
    }
    for (int i = 0; i < 3; i++) {
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
    }
}

namespace {

// The number of characters in the last line of a headless replay.
int charactersAtTheEnd(const std::string& recording)
{
    std::string path = scratchPath("load.rec");
    // The unnamed stream is closed at the end of this statement, so the recording is complete
    // before the game is started.
    std::ofstream(path) << recording;
    std::string command = std::string("cd '") + HOLLY_SOURCE_DIR + "' && timeout 60 '" + HOLLY_GAME_PATH +
                          "' --headless --replay '" + path + "' --trace-every 100000 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    char cLine[8192];
    // Stays -1 when the game does not start or prints no matching end line, so the caller's checks
    // fail instead of comparing a made-up count.
    int characters = -1;
    while (pipe != nullptr && fgets(cLine, sizeof cLine, pipe) != nullptr) {
        // The starred fields are read and dropped; the number after "npcs" is the one stored. Any
        // line that does not match up to there leaves the count alone.
        sscanf(cLine, "end frame %*d clock %*d elf %*d %*d %*d %*d %*d talking %*d box %*d npcs %d", &characters);
    }
    if (pipe != nullptr) {
        pclose(pipe);
    }
    return characters;
}

} // namespace

TEST(SavedProgressReplay, AReplayedLoadGameStartsTheLevelItsRecordingNoted)
{
    // Title, then a click on "Load Game"; the recording game had the second
    // level saved. The replay needs no save of its own.
    const std::string start = "0 down ENTER\n30 up ENTER\n100 pointer 330 420 1\n";
    const std::string rest = "130 pointer 330 420 0\n600 end\n";
    // The load line goes between the press at 100 and the release at 130, so the recording stays
    // in order. It is the sole difference between the two replays.
    int loaded = charactersAtTheEnd(start + "100 load 1\n" + rest);
    int village = charactersAtTheEnd(start + rest);
    EXPECT_EQ(village, 25) << "no level noted: the first, as New Game";
    // Rules out the -1 of a failed run, which would also differ from the village's count.
    EXPECT_GT(loaded, 0);
    EXPECT_NE(loaded, village) << "the second level has its own characters";
}

// The goal of a level named on the command line is reached like any other,
// but it opens nothing: the save keeps what the campaign reached. The same
// goal in the campaign opens the next level.
TEST_F(SavedProgressTest, ALevelOfItsOwnReachesItsGoalAndSavesNothing)
{
    struct Play {
        const char* chosenLevel;  // "" for the campaign
        const char* saved;        // the save afterwards
    };
    const Play plays[] = {
        {"Data/Levels/level1.txt", "(no such file)"},
        {"", "level2.txt"},
    };
    for (const Play& play : plays) {
        SCOPED_TRACE(play.chosenLevel);
        // Both plays share one path, so each has to start with no save.
        remove(save.c_str());
        TestWorld world;
        world.game.chosenLevelPath = play.chosenLevel;
        // The path is the same in both plays, which leaves chosenLevelPath and campaignLevel to
        // decide whether anything is saved.
        world.game.levelPath = ".//Data//Levels//level1.txt";
        // 0 is the first place in the campaign, matching level1.txt; -1 marks a level played
        // outside it.
        world.game.campaignLevel = play.chosenLevel[0] != '\0' ? -1 : 0;
        Npc& keeper = world.addTalkerAt(600, 40, "The hoard!");
        keeper.endsQuest = true;
        // Called directly, so the goal is reached without playing the level up to the keeper.
        world.game.completeQuest(&keeper);
        EXPECT_TRUE(world.game.questDone());
        std::string level;
        std::string problem;
        SaveState state = readSavedLevel(save, level, problem);
        EXPECT_EQ(state == SaveState::GOOD ? level : std::string("(no such file)"), play.saved) << problem;
    }
}
