// Where the game's files are read from: the working folder's Data first,
// then the installed copy beside the executable; a level or map read from
// whichever is in use; one message naming both places when neither holds
// the data.
#include <gtest/gtest.h>

#include <fstream>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/Display.h"
#include "game/Game.h"
#include "support/DataPath.h"

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return remove(path);
}

// mkdir -p for each folder below base (base included).
void makeFolders(const std::string& base, std::initializer_list<const char*> folders)
{
    for (const char* folder : folders) {
        std::string path = base + "/" + folder;
        for (std::string::size_type slash = 1; slash != std::string::npos; slash = path.find('/', slash + 1)) {
            mkdir(path.substr(0, slash).c_str(), 0755);
        }
        mkdir(path.c_str(), 0755);
    }
}

// A scratch tree: an installed game under prefix/ (bin/holly-hollow and
// share/holly-hollow/Data) and a working folder work/ to start it from.
class DataPathTest : public ::testing::Test {
protected:
    std::string previousFolder;
    std::string scratch;
    std::string executable;
    std::string installed;

    void SetUp() override
    {
        char cCurrent[4096];
        previousFolder = getcwd(cCurrent, sizeof cCurrent);
        char cTemplate[] = "/tmp/holly-datapath-XXXXXX";
        scratch = mkdtemp(cTemplate);
        makeFolders(scratch, {"prefix/bin", "work"});
        executable = scratch + "/prefix/bin/holly-hollow";
        installed = scratch + "/prefix/share/holly-hollow";
        std::ofstream(executable) << "";
        ASSERT_EQ(chdir((scratch + "/work").c_str()), 0);
    }

    void TearDown() override
    {
        setDataFolder("");
        EXPECT_EQ(chdir(previousFolder.c_str()), 0);
        nftw(scratch.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    }

    void install() { makeFolders(installed, {"Data/GFX", "Data/Music", "Data/Levels"}); }
};

TEST_F(DataPathTest, TheWorkingFolderComesFirstAndKeepsThePathsAsTheyStand)
{
    install();
    makeFolders(scratch + "/work", {"Data/GFX", "Data/Music", "Data/Levels"});
    std::string message;
    ASSERT_TRUE(chooseDataFolder(executable, message));
    EXPECT_EQ(dataFolder(), "");
    for (const char* path : {".//Data//GFX//elf.pcx", "./Data/Music/sleighrd.mid", "mine.txt"}) {
        EXPECT_EQ(dataPath(path), path);
    }
}

TEST_F(DataPathTest, TheInstalledCopyIsUsedFromAnyOtherFolder)
{
    install();
    // A folder merely called Data, as in many home folders, is not the game's.
    makeFolders(scratch + "/work", {"Data/Photos"});
    std::string message;
    ASSERT_TRUE(chooseDataFolder(executable, message));
    EXPECT_EQ(dataFolder(), installed);
    struct Case {
        const char* path;
        std::string opened;
    };
    const Case cases[] = {
        {".//Data//GFX//elf.pcx", installed + "/Data/GFX/elf.pcx"},
        {"./Data/Music/CarolOfTheBells1.mid", installed + "/Data/Music/CarolOfTheBells1.mid"},
        {".//Data//Levels//level1map.txt", installed + "/Data/Levels/level1map.txt"},
        {"Data/Levels/other.txt", installed + "/Data/Levels/other.txt"},
        {"/elsewhere/map.txt", "/elsewhere/map.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dataPath(c.path), c.opened) << c.path;
    }
}

TEST_F(DataPathTest, NeitherPlaceHoldingTheDataNamesBothPlaces)
{
    std::string message;
    EXPECT_FALSE(chooseDataFolder(executable, message));
    EXPECT_NE(message.find(scratch + "/work/Data"), std::string::npos) << message;
    EXPECT_NE(message.find(installed + "/Data"), std::string::npos) << message;

    // A half-made install (no songs) does not count either.
    makeFolders(installed, {"Data/GFX", "Data/Levels"});
    EXPECT_FALSE(chooseDataFolder(executable, message));
}

TEST(DataPath, InstalledFolderLiesBesideTheExecutablesFolder)
{
    struct Case {
        const char* executable;
        const char* folder;
    };
    const Case cases[] = {
        {"/usr/bin/holly-hollow", "/usr/share/holly-hollow"},
        {"/usr/games/holly-hollow", "/usr/share/holly-hollow"},
        {"/tmp/unpacked/usr/bin/holly-hollow", "/tmp/unpacked/usr/share/holly-hollow"},
        {"/bin/holly-hollow", "/share/holly-hollow"},
        {"holly-hollow", "./../share/holly-hollow"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(installedDataFolder(c.executable), c.folder) << c.executable;
    }
}

// The real village, read from a data folder elsewhere while the game runs
// in an empty folder: the level, the map it names, and the pictures.
class InstalledLevelTest : public DataPathTest {
protected:
    Game game;

    void SetUp() override
    {
        DataPathTest::SetUp();
        setDataFolder(HOLLY_SOURCE_DIR);
        screenWidth = 640;
        screenHeight = 480;
        game.levelPath = ".//Data//Levels//level1.txt";
    }
};

TEST_F(InstalledLevelTest, TheVillageAndItsMapComeFromTheDataInUse)
{
    game.loadLevel();
    EXPECT_GT(game.mapWidth, 0);
    EXPECT_GT(game.mapHeight, 0);
    EXPECT_NE(game.map[0][0], -1);
    EXPECT_NE(game.npcs, nullptr);
    EXPECT_NE(game.player.sprite, nullptr);
}

TEST_F(InstalledLevelTest, ALevelNamedOnTheCommandLineIsReadFromTheWorkingFolder)
{
    // Its header and map path as the village's, then one block and no
    // characters: the map comes from the data in use, the level from here.
    std::ifstream village(std::string(HOLLY_SOURCE_DIR) + "/Data/Levels/level1.txt");
    std::string header;
    for (int i = 0; i < 13; i++) {
        std::string word;
        village >> word;
        header += word + " ";
    }
    std::ofstream("mine.txt") << header << "1 3 5 12 100 false 0\n";
    game.chosenLevelPath = "mine.txt";
    game.loadLevel();
    EXPECT_GT(game.mapWidth, 0);
    EXPECT_EQ(game.npcs, nullptr);
    ASSERT_NE(game.blocks, nullptr);
    EXPECT_EQ(game.blocks->link, nullptr);

    std::ofstream("lost-map.txt") << "a 0 0 b 0 0 c 0 0 d 0 0 .//Data//Levels//nowhere.txt 0 0\n";
    game.chosenLevelPath = "lost-map.txt";
    std::string expected = std::string("lost-map\\.txt:1:25: error: cannot open the map file ") + HOLLY_SOURCE_DIR
                           + "/Data/Levels/nowhere\\.txt";
    EXPECT_EXIT(
        {
            dup2(2, 1);
            game.loadLevel();
        },
        ::testing::ExitedWithCode(1), expected);

    game.chosenLevelPath = "missing.txt";
    EXPECT_EXIT(
        {
            dup2(2, 1);
            game.loadLevel();
        },
        ::testing::ExitedWithCode(1), "Failed to open file:  missing\\.txt");
}

} // namespace
