// The shipped first level, loaded through the game's own loader: its map,
// its records, a fair start, and the two shelters its puzzles rely on (the
// ice block that slides along the first archer's row, the crate that hides
// the elf from the archer at the end of the east corridor).
#include <allegro.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <initializer_list>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "LevelWalk.h"
#include "game/Game.h"
#include "game/level/MapRows.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

const char* const LEVEL_PATH = ".//Data//Levels//level1.txt";
const int START_X = 576;
const int START_Y = 592;

std::string sourcePath(const std::string& relative)
{
    return std::string(HOLLY_SOURCE_DIR) + "/" + relative;
}

bool exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

void copyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
}

void savePlainPicture(const std::string& path, int width, int height)
{
    BITMAP* picture = create_bitmap(width, height);
    clear_to_color(picture, makecol(90, 140, 200));
    PALETTE palette;
    get_palette(palette);
    save_pcx(path.c_str(), picture, palette);
    destroy_bitmap(picture);
}

using levelwalk::cellOf;

// Runs from the source folder when the game's pictures are there; without
// them (the level data does not depend on them) from a scratch copy of the
// level with plain stand-in pictures.
class LevelDataTest : public levelwalk::LevelWalkTest {
protected:
    std::string previousFolder;
    std::string scratch;

    void SetUp() override
    {
        char cCurrent[4096];
        previousFolder = getcwd(cCurrent, sizeof cCurrent);
        const char* pictures[] = {"elf.pcx", "wood.pcx", "tilemap.pcx"};
        bool havePictures = true;
        for (const char* picture : pictures)
            havePictures = havePictures && exists(sourcePath(std::string("Data/GFX/") + picture));
        if (havePictures) {
            ASSERT_EQ(chdir(HOLLY_SOURCE_DIR), 0);
        } else {
            char cTemplate[] = "/tmp/holly-leveldata-XXXXXX";
            scratch = mkdtemp(cTemplate);
            for (const char* folder : {"/Data", "/Data/GFX", "/Data/Levels"})
                mkdir((scratch + folder).c_str(), 0755);
            savePlainPicture(scratch + "/Data/GFX/elf.pcx", 384, 640);
            savePlainPicture(scratch + "/Data/GFX/wood.pcx", 640, 85);
            savePlainPicture(scratch + "/Data/GFX/tilemap.pcx", 320, 192);
            for (const char* file : {"level1.txt", "level1map.txt"})
                copyFile(sourcePath(std::string("Data/Levels/") + file),
                         scratch + "/Data/Levels/" + file);
            ASSERT_EQ(chdir(scratch.c_str()), 0);
        }
        screenWidth = 640;
        screenHeight = 480;
        msClock = 1000;
        game.player.x = START_X;
        game.player.y = START_Y;
        game.levelPath = LEVEL_PATH;
        game.loadLevel();
    }

    void TearDown() override
    {
        EXPECT_EQ(chdir(previousFolder.c_str()), 0);
        if (!scratch.empty())
            nftw(scratch.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    }

    // Every position the elf could stand on in a cell: those its own
    // collision test lets it take.
    std::vector<std::pair<int, int>> standablePositions(Cell cell)
    {
        std::vector<std::pair<int, int>> positions;
        for (int dx = 0; dx < 32; dx++) {
            for (int dy = 0; dy < 32; dy++) {
                int x = cell.column * 32 + 16 + dx;
                int y = cell.row * 32 + dy;
                if (!game.isBlocked(&game.player, x, y))
                    positions.push_back(std::make_pair(x, y));
            }
        }
        return positions;
    }

    // Puts the elf on every standable position of the cells of a corridor
    // and lets the archers and rams look each time. Returns the positions
    // where an archer caught it, and counts the positions tried.
    std::vector<std::string> seenInCorridor(const std::vector<Cell>& corridor, int& tried)
    {
        std::vector<std::string> seen;
        for (Cell cell : corridor) {
            for (auto [x, y] : standablePositions(cell)) {
                tried++;
                game.startLevelClean();  // an elf caught once is not shot again
                game.player.x = x;
                game.player.y = y;
                game.checkSightLines();
                if (!game.player.alive)
                    seen.push_back("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
            }
        }
        return seen;
    }

    // Game-loop passes without the drawing, 7 ms apart, with these keys held.
    void play(int passes, std::initializer_list<int> keys)
    {
        for (int k = 0; k < KEY_MAX; k++)
            key[k] = 0;
        for (int k : keys)
            key[k] = 1;
        for (int pass = 0; pass < passes; pass++) {
            msClock = msClock + 7;
            game.pass();
        }
        for (int k : keys)
            key[k] = 0;
    }

    // Walks with the keys held until the elf has stood still for a while
    // (a wall, a rock or a block stopped it). Returns the elf's cell.
    Cell walkUntilStopped(std::initializer_list<int> keys)
    {
        int stillFor = 0;
        for (int pass = 0; pass < 400 && stillFor < 10; pass++) {
            int x = game.player.x;
            int y = game.player.y;
            play(5, keys);
            stillFor = (x == game.player.x && y == game.player.y) ? stillFor + 1 : 0;
        }
        return elfCell();
    }

    // Space pressed and let go with an arrow held toward what is to be
    // acted on; another thread lets Space go, as a hand would.
    void pressSpaceFacing(int arrow)
    {
        for (int k = 0; k < KEY_MAX; k++)
            key[k] = 0;
        key[arrow] = 1;
        key[KEY_SPACE] = 1;
        std::thread hand([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            key[KEY_SPACE] = 0;
        });
        // A pass sees Space and the arrow; Space goes up; a pass sees it up.
        msClock = msClock + 21;
        game.updatePlayer();
        hand.join();
        key[arrow] = 0;
        play(60, {});
    }
};

TEST_F(LevelDataTest, MapIsAWalledGridThatFitsTheLoader)
{
    EXPECT_EQ(game.mapWidth, 64);
    EXPECT_EQ(game.mapHeight, 48);
    std::set<int> props = {0, 1, 2, 3, 4, 10, 14, 18, 20, 24, 28, 30, 35, 36, 37, 38,
                           39, 40, 48, 49, 50, 54, 55, 56, 57, 58, 59};
    std::set<int> terrains;
    for (int column = 0; column < game.mapWidth; column++) {
        for (int row = 0; row < game.mapHeight; row++) {
            int code = game.map[column][row];
            EXPECT_TRUE(props.count(code)) << "code " << code << " at " << column << "," << row;
            terrains.insert(code);
            bool edge = column == 0 || row == 0 || column == game.mapWidth - 1 ||
                        row == game.mapHeight - 1;
            if (edge) {
                EXPECT_GE(code, 4) << "nothing may walk off the map at " << column << "," << row;
            }
        }
    }
    for (int terrain : {1, 2, 3, 4})
        EXPECT_TRUE(terrains.count(terrain)) << "terrain " << terrain << " is missing";

    // The elf can walk behind every fir inside the border: the two cells its
    // boughs and top cover are walkable.
    for (int column = 1; column < game.mapWidth - 1; column++) {
        for (int row = 2; row < game.mapHeight - 1; row++) {
            if (game.map[column][row] != 4)
                continue;
            EXPECT_LT(game.map[column][row - 1], 4) << "fir at " << column << "," << row;
            EXPECT_LT(game.map[column][row - 2], 4) << "fir at " << column << "," << row;
        }
    }

    // Every row is read in one piece.
    std::ifstream map("Data/Levels/level1map.txt");
    std::string line;
    int rows = 0;
    while (std::getline(map, line)) {
        EXPECT_LE(line.size(), static_cast<size_t>(MAP_LINE_LIMIT)) << "row " << rows;
        rows++;
    }
    EXPECT_EQ(rows, 48);
}

TEST_F(LevelDataTest, LoadsEveryRecordTheFileCounts)
{
    // Count the records independently of the loader: four header entries
    // of three tokens, the map path, then the counts.
    std::ifstream file("Data/Levels/level1.txt");
    std::string token;
    for (int i = 0; i < 13; i++)
        file >> token;
    int blockCount = 0;
    file >> blockCount;
    for (int i = 0; i < 5 * blockCount; i++)
        file >> token;
    int npcCount = 0;
    file >> npcCount;
    for (int i = 0; i < 7 * npcCount; i++)
        file >> token;
    EXPECT_TRUE(file) << "the file ends before its last record";
    // Then only lanterns: CHECKPOINT column row.
    int lanternCount = 0;
    while (file >> token) {
        EXPECT_EQ(token, "CHECKPOINT") << "tokens after the last record";
        int column = -1;
        int row = -1;
        EXPECT_TRUE(file >> column >> row);
        lanternCount++;
    }
    EXPECT_GT(lanternCount, 0);
    EXPECT_EQ(static_cast<int>(game.checkpoints.size()), lanternCount);

    EXPECT_GT(blockCount, 0);
    EXPECT_GT(npcCount, 0);
    EXPECT_EQ(static_cast<int>(blocks().size()), blockCount);
    EXPECT_EQ(static_cast<int>(npcs().size()), npcCount);
    EXPECT_EQ(std::string(game.levelEntries[0].name), "Holly_Hollow");
}

TEST_F(LevelDataTest, EveryoneStandsOnAWalkableCellOfTheirOwn)
{
    // The start, cell (17, 18), is walkable and nobody stands on it.
    EXPECT_LT(game.map[17][18], 4);
    EXPECT_FALSE(game.isBlocked(&game.player, START_X, START_Y));

    std::set<Cell> taken = {Cell{17, 18}};
    for (Npc* npc : npcs()) {
        Cell cell = cellOf(*npc);
        EXPECT_LT(game.map[cell.column][cell.row], 4) << "Npc at " << cell.column << "," << cell.row;
        EXPECT_TRUE(taken.insert(cell).second) << "shared cell " << cell.column << "," << cell.row;
        EXPECT_GE(cell.row, 1);
    }
    for (Block* block : blocks()) {
        Cell cell = cellOf(*block);
        EXPECT_EQ(block->x % 32, 0);
        EXPECT_EQ(block->y % 32, 0);
        EXPECT_LT(game.map[cell.column][cell.row], 4) << "block at " << cell.column << "," << cell.row;
        EXPECT_TRUE(taken.insert(cell).second) << "shared cell " << cell.column << "," << cell.row;
        // A block in row 0 or column 0 could never be pushed.
        EXPECT_GE(cell.column, 1);
        EXPECT_GE(cell.row, 1);
    }
    // Nobody is refused at the place they start: their own test passes.
    for (Npc* npc : npcs())
        EXPECT_FALSE(game.isBlocked(npc, npc->x, npc->y));
    for (Block* block : blocks())
        EXPECT_FALSE(game.isBlocked(block, block->x + 16, block->y));
    EXPECT_FALSE(game.player.touched);
}

TEST_F(LevelDataTest, EveryBehaviourAppearsAndFriendsSpeakOneLine)
{
    std::set<int> friendly;
    std::set<int> hostile;
    for (Npc* npc : npcs()) {
        (npc->canTalk ? friendly : hostile).insert(npc->behaviour);
        if (!npc->canTalk)
            continue;
        // One word whose '_' joins the words; it fits on one line of the
        // message box, which breaks lines of 78 characters or more.
        std::string message = npc->messages[0];
        EXPECT_LE(message.size(), 77u) << message;
        EXPECT_NE(message.find('_'), std::string::npos) << message;
        for (char ch : message)
            EXPECT_TRUE(ch > ' ' && ch < 127) << message;
        EXPECT_EQ(npc->messages[1], nullptr);
    }
    std::set<int> all = friendly;
    all.insert(hostile.begin(), hostile.end());
    for (Behaviour b : {RANDOM, HUNT, FROZEN, BOUNCE_HORIZONTAL, BOUNCE_VERTICAL, WALL_LEFT,
                        WALL_RIGHT, ARCHER, RAM})
        EXPECT_TRUE(all.count(b)) << "behaviour " << b << " is missing";
    EXPECT_TRUE(friendly.count(RANDOM)) << "no friendly wanderer";
    EXPECT_TRUE(hostile.count(RANDOM)) << "no hostile wanderer";
    for (Behaviour b : {HUNT, ARCHER, RAM})
        EXPECT_FALSE(friendly.count(b)) << "behaviour " << b << " should be hostile";

    bool slides = false;
    bool plain = false;
    for (Block* block : blocks())
        (block->slides ? slides : plain) = true;
    EXPECT_TRUE(slides);
    EXPECT_TRUE(plain);
}

TEST_F(LevelDataTest, NoHostileStartsNearTheElf)
{
    for (Npc* npc : npcs()) {
        if (npc->canTalk)
            continue;
        Cell cell = cellOf(*npc);
        int distance = std::max(std::abs(cell.column - 17), std::abs(cell.row - 18));
        EXPECT_GE(distance, 12) << "hostile Npc at " << cell.column << "," << cell.row;
    }
}

TEST_F(LevelDataTest, TheFirstMessageTellsTheGoalAndTheQuestEndsAtTheHoard)
{
    // The elf beside the start names what the player is after.
    Npc* greeter = npcAt(Cell{17, 17});
    ASSERT_NE(greeter, nullptr);
    ASSERT_TRUE(greeter->canTalk);
    std::string greeting = greeter->messages[0];
    EXPECT_NE(greeting.find("presents"), std::string::npos) << greeting;
    EXPECT_NE(greeting.find("yard"), std::string::npos) << greeting;

    // Exactly one character ends the quest: the friend in the yard's door,
    // beside the hoard, who keeps the hunters in.
    std::vector<Npc*> keepers;
    for (Npc* npc : npcs()) {
        if (npc->endsQuest)
            keepers.push_back(npc);
    }
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(cellOf(*keepers[0]), (Cell{58, 45}));
    EXPECT_TRUE(keepers[0]->canTalk);
    // Every hostile character has something to say when it catches the elf.
    for (Npc* npc : npcs()) {
        if (!npc->canTalk) {
            EXPECT_GT(std::strlen(npc->messages[0]), 0u);
        }
    }
}

TEST_F(LevelDataTest, HostileWanderersCannotReachTheVillage)
{
    // The village is everything north of the meadow hedge (row 30) and west
    // of the wood's hedge (column 41). A hostile wanderer keeps within its
    // roam range of home, which stays clear of it.
    int wanderers = 0;
    for (Npc* npc : npcs()) {
        if (npc->canTalk || npc->behaviour != RANDOM)
            continue;
        wanderers++;
        ASSERT_GT(npc->roamRange, 0);
        Cell home = cellOf(*npc);
        EXPECT_EQ(npc->homeColumn, home.column);
        EXPECT_EQ(npc->homeRow, home.row);
        bool reachesVillage = home.row - npc->roamRange <= 30 && home.column - npc->roamRange <= 41;
        EXPECT_FALSE(reachesVillage) << "wanderer at " << home.column << "," << home.row;
    }
    EXPECT_GE(wanderers, 1);

    // And in play: a long while of the level running on its own.
    for (int pass = 0; pass < 60000; pass++) {
        msClock = msClock + 7;
        game.updateNpcs();
        if (pass % 100 != 0)
            continue;
        for (Npc* npc : npcs()) {
            if (npc->canTalk || npc->behaviour != RANDOM)
                continue;
            Cell cell = cellOf(*npc);
            ASSERT_FALSE(cell.row <= 30 && cell.column <= 41) << cell.column << "," << cell.row;
        }
    }
}

TEST_F(LevelDataTest, TheQuestCanBeWalkedFromStartToEnd)
{
    // The way a player takes, each leg ending where a wall, rock or block
    // stops the elf.
    EXPECT_EQ(walkUntilStopped({KEY_RIGHT}), (Cell{40, 18})) << "along the start row to the hedge";
    EXPECT_EQ(walkUntilStopped({KEY_DOWN}), (Cell{40, 20})) << "down beside the ice block";
    pressSpaceFacing(KEY_RIGHT);
    play(500, {});
    Block* ice = blockAt(Cell{54, 20});
    ASSERT_NE(ice, nullptr) << "the ice block slid up to the archer";
    EXPECT_EQ(walkUntilStopped({KEY_RIGHT}), (Cell{53, 20})) << "along the archer's row behind the ice";
    EXPECT_EQ(walkUntilStopped({KEY_DOWN}), (Cell{53, 34})) << "down the lane to the yard fence";
    EXPECT_EQ(walkUntilStopped({KEY_LEFT}), (Cell{42, 34})) << "west to the hedge";
    EXPECT_EQ(walkUntilStopped({KEY_DOWN}), (Cell{42, 46})) << "down to the bottom lane";
    for (int column = 49; column < 59; column++) {
        SCOPED_TRACE(column);
        EXPECT_EQ(walkUntilStopped({KEY_RIGHT}), (Cell{column - 1, 46}));
        pressSpaceFacing(KEY_RIGHT);
        ASSERT_NE(blockAt(Cell{column + 1, 46}), nullptr) << "the crate went on a cell";
    }
    EXPECT_EQ(walkUntilStopped({KEY_RIGHT}), (Cell{58, 46})) << "below the yard's door";
    ASSERT_TRUE(game.player.alive) << "nothing caught the elf on the way";
    walkUntilStopped({KEY_UP});
    pressSpaceFacing(KEY_UP);
    EXPECT_TRUE(game.player.alive);
    EXPECT_TRUE(game.questDone());
    EXPECT_TRUE(game.messageBox.created);
}

TEST_F(LevelDataTest, IceBlockInTheHedgeSlidesUpToTheArcherAndShieldsItsRow)
{
    Block* ice = blockAt(Cell{41, 20});
    ASSERT_NE(ice, nullptr);
    ASSERT_TRUE(ice->slides);
    Npc* archer = npcAt(Cell{55, 20});
    ASSERT_NE(archer, nullptr);
    ASSERT_EQ(archer->behaviour, ARCHER);

    // Standing on the pond, behind the block, the elf is safe.
    EXPECT_FALSE(elfSeenAt(Cell{40, 20}));

    pushUntilResting(ice, RIGHT);
    EXPECT_EQ(cellOf(*ice), (Cell{54, 20}));
    EXPECT_EQ(ice->x % 32, 0);

    // The gap is open and the block still stands between it and the archer.
    EXPECT_LT(game.map[41][20], 4);
    EXPECT_FALSE(elfSeenAt(Cell{41, 20}));
    EXPECT_FALSE(elfSeenAt(Cell{45, 20}));

    // Without the block the archer would see the whole track.
    ice->y = 21 * 32;
    game.placeOccupant(ice);  // moved by hand: the passes did not see it
    EXPECT_TRUE(elfSeenAt(Cell{45, 20}));
}

TEST_F(LevelDataTest, CrateHidesTheElfFromTheLaneArcher)
{
    Block* crate = blockAt(Cell{49, 46});
    ASSERT_NE(crate, nullptr);
    Npc* archer = npcAt(Cell{62, 46});
    ASSERT_NE(archer, nullptr);
    ASSERT_EQ(archer->behaviour, ARCHER);

    EXPECT_FALSE(elfSeenAt(Cell{48, 46}));
    // Pushed east ahead of the elf, cell by cell, it keeps hiding it.
    for (int column = 48; column < 58; column++) {
        placeElfOn(Cell{column, 46});
        pushUntilResting(crate, RIGHT);
        EXPECT_EQ(cellOf(*crate), (Cell{column + 2, 46}));
        EXPECT_FALSE(elfSeenAt(Cell{column + 1, 46})) << "column " << column + 1;
    }
    // The yard's door, held by the quest's last character, is above the
    // elf; without the crate the archer would see it there.
    Npc* keeper = npcAt(Cell{58, 45});
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->endsQuest);
    crate->y = 45 * 32;
    game.placeOccupant(crate);
    EXPECT_TRUE(elfSeenAt(Cell{58, 46}));
}

// The two shelters hold wherever the elf stands in its cell, not only at the
// middle of a cell: every position its own collision test lets it take in
// the corridors behind them, through the loader and the archers' own check.
TEST_F(LevelDataTest, SheltersHoldAtEveryStandablePosition)
{
    Block* ice = blockAt(Cell{41, 20});
    Block* crate = blockAt(Cell{49, 46});
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(crate, nullptr);

    // Row 20 west of the ice block, before and after it slides to the archer:
    // the pond's edge to the block.
    auto rowWestOf = [](int blockColumn) {
        std::vector<Cell> cells;
        for (int column = 30; column < blockColumn; column++)
            cells.push_back(Cell{column, 20});
        return cells;
    };
    int tried = 0;
    std::vector<std::string> seen = seenInCorridor(rowWestOf(41), tried);
    EXPECT_TRUE(seen.empty()) << seen.size() << " positions seen behind the ice in the hedge, first "
                              << seen.front();
    pushUntilResting(ice, RIGHT);
    ASSERT_EQ(cellOf(*ice), (Cell{54, 20}));
    seen = seenInCorridor(rowWestOf(54), tried);
    EXPECT_TRUE(seen.empty()) << seen.size() << " positions seen behind the slid ice, first " << seen.front();

    // Row 46 west of the crate, with the crate pushed east cell by cell up
    // to the yard's door.
    for (int crateColumn = 49; crateColumn <= 59; crateColumn++) {
        SCOPED_TRACE(testing::Message() << "crate in column " << crateColumn);
        crate->x = crateColumn * 32;
        crate->y = 46 * 32;
        game.placeOccupant(crate);
        std::vector<Cell> corridor;
        for (int column = 40; column < crateColumn; column++)
            corridor.push_back(Cell{column, 46});
        seen = seenInCorridor(corridor, tried);
        EXPECT_TRUE(seen.empty()) << seen.size() << " positions seen, first " << seen.front();
    }
    // Nearly every pixel of those cells is a place the elf can stand.
    EXPECT_GT(tried, 20000);
}

}  // namespace
