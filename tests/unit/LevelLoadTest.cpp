// The level file: header, map, blocks and characters as the loader builds
// them, files that are cut short or malformed, missing pictures, and what a
// new load replaces.
#include <allegro.h>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelTestWorld.h"
#include "support/Display.h"
#include "PcxFiles.h"
#include "support/Fatal.h"
#include "support/LinkedList.h"
#include "support/RecordPool.h"
#include "support/Timing.h"
#include "game/Game.h"
#include "world/Block.h"
#include "world/Npc.h"

using levelworld::header;
using levelworld::LevelWorld;
using levelworld::tileColour;

namespace {

std::vector<Npc*> npcsOf(const Game& game)
{
    std::vector<Npc*> npcs;
    for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
        npcs.push_back(static_cast<Npc*>(node->data));
    }
    return npcs;
}

std::vector<Block*> blocksOf(const Game& game)
{
    std::vector<Block*> blocks;
    for (ListNode* node = game.blocks; node != nullptr; node = node->link) {
        blocks.push_back(static_cast<Block*>(node->data));
    }
    return blocks;
}

// True when every pixel of the picture has the given colour.
bool allPixels(BITMAP* picture, int colour)
{
    for (int y = 0; y < picture->h; y++) {
        for (int x = 0; x < picture->w; x++) {
            if (getpixel(picture, x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

std::string npcLine(const std::string& keyword, int talk = 0, const std::string& message = "Hi")
{
    return keyword + " 2 3 " + std::to_string(talk) + " 40 150 " + message + "\n";
}

class LevelLoadTest : public ::testing::Test {
protected:
    LevelWorld world;
    std::unique_ptr<Game> game{new Game()};

    void SetUp() override
    {
        // Loading never asks the screen: with no mode set, the camera still
        // starts in the middle of the 640 x 480 picture.
        screenWidth = 0;
        screenHeight = 0;
        msClock = 0;
        world.write("map.txt", "1 2 3\n4 0 0\n");
    }

    void TearDown() override
    {
        game.reset();
        msClock = 0;
    }

    void load(const std::string& text)
    {
        world.writeLevel(*game, text);
        game->loadLevel();
    }
};

TEST_F(LevelLoadTest, ReadsHeaderMapBlocksAndCharacters)
{
    load("Start 1 2 Holly 3\n4\n\tSleigh 5 6\n\nBells -7 +8\n"
         "map.txt\n"
         "2\n"
         "3 5 45 60 true\n"
         "10 0 47 20 false\n"
         "2\n"
         "HUNT 4 6 1 40 150 Merry_Christmas!\n"
         "ARCHER 7 8 0 30 100 Watch_out\n");

    EXPECT_EQ(game->viewCentreX, 320);
    EXPECT_EQ(game->viewCentreY, 240);
    EXPECT_EQ(game->cameraX, 320);
    EXPECT_EQ(game->cameraY, 240);
    ASSERT_NE(game->player.sprite, nullptr);
    ASSERT_NE(game->panelImage, nullptr);
    EXPECT_EQ(game->levelFile, nullptr);  // closed after the last record

    const char* names[] = {"Start", "Holly", "Sleigh", "Bells"};
    const int values[][2] = {{1, 2}, {3, 4}, {5, 6}, {-7, 8}};
    for (int i = 0; i < LEVEL_ENTRY_COUNT; i++) {
        EXPECT_STREQ(game->levelEntries[i].name, names[i]);
        EXPECT_EQ(game->levelEntries[i].firstValue, values[i][0]);
        EXPECT_EQ(game->levelEntries[i].secondValue, values[i][1]);
    }

    EXPECT_EQ(game->map[2][0], 3);
    EXPECT_EQ(game->map[0][1], 4);
    EXPECT_EQ(game->map[3][0], -1);
    EXPECT_EQ(game->mapWidth, 3);
    EXPECT_EQ(game->mapHeight, 2);
    ASSERT_NE(game->minimap, nullptr);

    std::vector<Block*> blocks = blocksOf(*game);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]->x, 96);
    EXPECT_EQ(blocks[0]->y, 160);
    EXPECT_EQ(blocks[0]->moveDelay, 60);
    EXPECT_TRUE(blocks[0]->slides);
    EXPECT_TRUE(allPixels(blocks[0]->image, tileColour(45)));
    EXPECT_EQ(blocks[1]->x, 320);
    EXPECT_FALSE(blocks[1]->slides);
    EXPECT_TRUE(allPixels(blocks[1]->image, tileColour(47)));
    EXPECT_NE(blocks[0]->image, game->tiles[45]);  // each block has its own copy

    std::vector<Npc*> npcs = npcsOf(*game);
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_EQ(npcs[0]->behaviour, HUNT);
    EXPECT_EQ(npcs[0]->x, 128);
    EXPECT_EQ(npcs[0]->y, 208) << "row 6, its feet in the middle of the row";
    EXPECT_TRUE(npcs[0]->canTalk);
    EXPECT_EQ(npcs[0]->moveDelay, 40);
    EXPECT_EQ(npcs[0]->animDelay, 150);
    ASSERT_NE(npcs[0]->messages, nullptr);
    EXPECT_STREQ(npcs[0]->messages[0], "Merry_Christmas!");
    EXPECT_EQ(npcs[0]->messages[1], nullptr);
    EXPECT_EQ(npcs[1]->behaviour, ARCHER);
    EXPECT_STREQ(npcs[1]->messages[0], "Watch_out");
    // The characters all draw from the level's one sheet; the elf has its
    // own copy, which the game loop frees.
    ASSERT_NE(game->characterSheet, nullptr);
    EXPECT_EQ(npcs[0]->sprite, game->characterSheet);
    EXPECT_EQ(npcs[1]->sprite, game->characterSheet);
    EXPECT_NE(game->player.sprite, game->characterSheet);

    for (ListNode* node = game->npcs; node != nullptr; node = node->link) {
        EXPECT_EQ(node->iKey, 0);
        EXPECT_STREQ(node->cKey, "");
    }
}

TEST_F(LevelLoadTest, HeaderTokensMayStandOnAnyLines)
{
    const std::string layouts[] = {
        "A 1 2 B 3 4 C 5 6 D 7 8 map.txt 0 0",
        "A\n1\n2\nB\n3\n4\nC\n5\n6\nD\n7\n8\nmap.txt\n0\n0\n",
        "\n\n  A \t 1\r\n2 B 3\n\n4 C 5 6\n D 7\n\t8 map.txt\n0\n\n0",
    };
    for (const std::string& text : layouts) {
        SCOPED_TRACE(text);
        load(text);
        EXPECT_STREQ(game->levelEntries[3].name, "D");
        EXPECT_EQ(game->levelEntries[3].secondValue, 8);
        EXPECT_EQ(game->levelEntries[2].firstValue, 5);
        EXPECT_EQ(game->mapWidth, 3);
    }
}

TEST_F(LevelLoadTest, KeywordsSetBehaviourSheetAndFacingExactly)
{
    // The sheet place by keyword and talk flag: friendly characters wear the
    // friendly elf (column block 1), hostile ones of the same keywords the
    // imp (block 2); archers and rams have their own looks either way.
    struct KeywordCase {
        const char* keyword;
        Behaviour behaviour;
        int friendlyColumn;
        int hostileColumn;
        int sheetRow;
        Direction direction;
    };
    const KeywordCase cases[] = {
        {"HUNT", HUNT, 1, 2, 0, NONE},
        {"RANDOM", RANDOM, 1, 2, 0, NONE},
        {"TEMP", TEMP, 1, 2, 0, NONE},
        {"FROZEN", FROZEN, 1, 2, 0, NONE},
        {"BOUNCE_HORIZONTAL", BOUNCE_HORIZONTAL, 1, 2, 0, NONE},
        {"BOUNCE_VERTICAL", BOUNCE_VERTICAL, 1, 2, 0, NONE},
        {"WALL_LEFT", WALL_LEFT, 1, 2, 0, NONE},
        {"WALL_RIGHT", WALL_RIGHT, 1, 2, 0, NONE},
        {"ARCHER", ARCHER, 1, 1, 1, DOWN},
        {"RAM", RAM, 0, 0, 1, NONE},
        // Not keywords: the character keeps its construction values.
        {"hunt", RANDOM, 0, 0, 0, NONE},
        {"Archer", RANDOM, 0, 0, 0, NONE},
        {"HUNTER", RANDOM, 0, 0, 0, NONE},
        {"RA", RANDOM, 0, 0, 0, NONE},
        {"SNOWMAN", RANDOM, 0, 0, 0, NONE},
    };
    for (int talk : {1, 0}) {
        std::string text = header() + "0\n" + std::to_string(std::size(cases)) + "\n";
        for (const KeywordCase& c : cases) {
            text += npcLine(c.keyword, talk);
        }
        load(text);
        std::vector<Npc*> npcs = npcsOf(*game);
        ASSERT_EQ(npcs.size(), std::size(cases));
        for (size_t i = 0; i < npcs.size(); i++) {
            SCOPED_TRACE(std::string(cases[i].keyword) + (talk ? " friendly" : " hostile"));
            int column = talk ? cases[i].friendlyColumn : cases[i].hostileColumn;
            EXPECT_EQ(npcs[i]->behaviour, cases[i].behaviour);
            EXPECT_EQ(npcs[i]->sheetColumn, column);
            EXPECT_EQ(npcs[i]->sheetRow, cases[i].sheetRow);
            EXPECT_EQ(npcs[i]->direction, cases[i].direction);
            EXPECT_EQ(npcs[i]->savedBehaviour, RANDOM);
            EXPECT_EQ(npcs[i]->x, 64);  // the rest of the record is read all the same
            EXPECT_EQ(npcs[i]->animDelay, 150);
            if (cases[i].behaviour != RAM) {
                // Its own standing frame from the start: a FROZEN character,
                // never animated, shows itself and not the player's frame.
                EXPECT_EQ(npcs[i]->frameX, column * 128 + 32);
                EXPECT_EQ(npcs[i]->frameY, cases[i].sheetRow * 384);
            }
        }
    }
}

TEST_F(LevelLoadTest, RamTakesOneDownwardAnimationStepThenRests)
{
    msClock = 5000;
    load(header() + "0\n2\n" + npcLine("RAM") + npcLine("WALL_LEFT"));
    std::vector<Npc*> npcs = npcsOf(*game);
    ASSERT_EQ(npcs.size(), 2u);
    const Npc& ram = *npcs[0];
    EXPECT_EQ(ram.direction, NONE);
    EXPECT_EQ(ram.lastAnimTime, 5000);  // the step ran, with its delay still 0
    EXPECT_EQ(ram.frameY, 384);         // the ram's downward row
    EXPECT_EQ(ram.frameX, 32);          // one walk step on from the first frame
    EXPECT_TRUE(ram.animForward);
    EXPECT_EQ(ram.animDelay, 150);      // the delays are set after the step
    // Other characters are not animated by the loader; they stand on their
    // own standing frame (the imp's, for this hostile one).
    EXPECT_EQ(npcs[1]->lastAnimTime, 0);
    EXPECT_EQ(npcs[1]->frameX, 2 * 128 + 32);
}

TEST_F(LevelLoadTest, TalkFlagsOneAndTwoTalkTwoEndsTheQuestAndOnlyTrueSlides)
{
    load(header() + "5\n"
         "0 0 44 10 true\n0 0 44 10 True\n0 0 44 10 TRUE\n0 0 44 10 yes\n0 0 44 10 truely\n"
         "5\n" + npcLine("RANDOM", 1) + npcLine("RANDOM", 2) + npcLine("RANDOM", 0) +
         npcLine("RANDOM", -1) + npcLine("RANDOM", 3));
    std::vector<bool> slides;
    for (Block* block : blocksOf(*game)) {
        slides.push_back(block->slides);
    }
    EXPECT_EQ(slides, (std::vector<bool>{true, false, false, false, false}));
    std::vector<bool> talks;
    std::vector<bool> ends;
    for (Npc* npc : npcsOf(*game)) {
        talks.push_back(npc->canTalk);
        ends.push_back(npc->endsQuest);
    }
    EXPECT_EQ(talks, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(ends, (std::vector<bool>{false, true, false, false, false}));
}

TEST_F(LevelLoadTest, CountsOfZeroOrLessGiveNoRecords)
{
    load(header() + "0\n0\n");
    EXPECT_EQ(game->blocks, nullptr);
    EXPECT_EQ(game->npcs, nullptr);

    // A negative block count reads no block; the character count follows.
    load(header() + "-3\n1\n" + npcLine("HUNT"));
    EXPECT_EQ(game->blocks, nullptr);
    EXPECT_EQ(npcsOf(*game).size(), 1u);
}

TEST_F(LevelLoadTest, LongWordsKeepTheirStartAndTheReadingStaysInStep)
{
    std::string longName(45, 'N');
    std::string longFlag = "true" + std::string(100, 'e');
    std::string longKeyword = "HUNT" + std::string(100, 'T');
    std::string longMessage(250, 'm');
    std::string longMapName(79, 'p');
    world.write(longMapName, "2 2\n");

    load(longName + " 1 2 B 3 4 C 5 6 D 7 8 " + longMapName + "tail\n"
         "1\n1 1 44 10 " + longFlag + "\n"
         "2\n" + npcLine(longKeyword, 1, longMessage) + npcLine("HUNT", 1, "short"));

    EXPECT_EQ(std::string(game->levelEntries[0].name), longName.substr(0, 31));
    EXPECT_EQ(game->levelEntries[0].firstValue, 1);
    EXPECT_EQ(game->mapWidth, 2);  // the map path's first 79 characters
    std::vector<Block*> blocks = blocksOf(*game);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_FALSE(blocks[0]->slides);
    std::vector<Npc*> npcs = npcsOf(*game);
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_EQ(npcs[0]->behaviour, RANDOM);
    EXPECT_EQ(npcs[0]->sheetColumn, 0);
    EXPECT_EQ(std::string(npcs[0]->messages[0]), longMessage.substr(0, 199));
    EXPECT_EQ(npcs[1]->behaviour, HUNT);
    EXPECT_STREQ(npcs[1]->messages[0], "short");
}

TEST_F(LevelLoadTest, TileIndexOutsideTheTileSetGivesABlackBlock)
{
    load(header() + "4\n0 0 60 5 x\n0 0 -1 5 x\n0 0 100000 5 x\n0 0 59 5 x\n0\n");
    std::vector<Block*> blocks = blocksOf(*game);
    ASSERT_EQ(blocks.size(), 4u);
    for (int i = 0; i < 3; i++) {
        ASSERT_NE(blocks[i]->image, nullptr);
        EXPECT_TRUE(allPixels(blocks[i]->image, 0)) << "block " << i;
    }
    EXPECT_TRUE(allPixels(blocks[3]->image, tileColour(59)));
}

TEST_F(LevelLoadTest, FarTilePositionsArePinnedInsteadOfOverflowing)
{
    load(header() + "1\n2147483647 -2147483648 44 5 x\n0\n");
    std::vector<Block*> blocks = blocksOf(*game);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->x, (1 << 20) * 32);
    EXPECT_EQ(blocks[0]->y, -(1 << 20) * 32);
}

TEST_F(LevelLoadTest, FileCutShortKeepsTheWholeRecordsBeforeTheCut)
{
    struct CutCase {
        const char* what;
        std::string text;
        size_t blocks;
        size_t npcs;
        int mapWidth;
    };
    const CutCase cases[] = {
        {"more blocks counted than written", header() + "3\n1 1 44 10 true\n22 22 44 100 false\n", 2, 0,
         3},
        {"block cut inside", header() + "2\n1 1 44 10 true\n2 2 44\n", 1, 0, 3},
        {"word where a number belongs", header() + "3\n1 1 44 10 x\n2 two 44 10 x\n3 3 44 10 x\n0\n",
         1, 0, 3},
        {"character cut before its message", header() + "0\n2\n" + npcLine("HUNT") + "HUNT 1 1 1 1 1",
         0, 1, 3},
        {"no character count", header() + "1\n1 1 44 10 x\n", 1, 0, 3},
        {"letters for the block count", header() + "many\n1 1 44 10 x\n0\n", 0, 0, 3},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.text);
        EXPECT_EQ(blocksOf(*game).size(), c.blocks);
        EXPECT_EQ(npcsOf(*game).size(), c.npcs);
        EXPECT_EQ(game->mapWidth, c.mapWidth);
        ASSERT_NE(game->minimap, nullptr);  // the panel can always draw it
        EXPECT_EQ(game->levelFile, nullptr);
    }
}

// Stands in for the message box and the exit of a fatal failure, so that a
// test can look at the game the failed load left behind.
struct FatalEnd {
    std::string message;
};

void throwFatalEnd(const char* message)
{
    throw FatalEnd{message};
}

TEST_F(LevelLoadTest, HeaderCutShortLeavesNoEntryUnset)
{
    setFatalHandler(throwFatalEnd);
    try {
        load("Start 1 2 Holly 3 4 Sleigh x");
        ADD_FAILURE() << "a level without a map was loaded";
    } catch (const FatalEnd& end) {
        EXPECT_EQ(end.message,
                  "level.txt:1:28: error: a number belongs here (header's first value), found 'x'");
    }
    setFatalHandler(nullptr);
    EXPECT_STREQ(game->levelEntries[1].name, "Holly");
    EXPECT_EQ(game->levelEntries[1].secondValue, 4);
    EXPECT_STREQ(game->levelEntries[2].name, "Sleigh");
    EXPECT_EQ(game->levelEntries[2].firstValue, 0);
    EXPECT_STREQ(game->levelEntries[3].name, "");
    EXPECT_EQ(game->levelEntries[3].firstValue, 0);
    EXPECT_EQ(game->levelEntries[3].secondValue, 0);
    EXPECT_EQ(game->mapHeight, 0);
    EXPECT_EQ(game->map[0][0], -1);
}

TEST_F(LevelLoadTest, ASecondLoadRebuildsTheSameLevel)
{
    std::string text = header() + "2\n3 5 45 60 true\n1 1 46 20 x\n3\n" + npcLine("HUNT", 1, "one") +
                       npcLine("RAM") + npcLine("ARCHER", 0, "three");
    world.write("map.txt", "1 2 3 4\n0 0\n\n4 4 4\n");
    load(text);
    Game first;
    memcpy(first.levelEntries, game->levelEntries, sizeof first.levelEntries);
    memcpy(first.map, game->map, sizeof first.map);
    std::vector<Block> firstBlocks;
    for (Block* block : blocksOf(*game)) {
        firstBlocks.push_back(*block);
    }
    std::vector<Npc> firstNpcs;
    for (Npc* npc : npcsOf(*game)) {
        firstNpcs.push_back(*npc);
    }
    int width = game->mapWidth;
    int height = game->mapHeight;

    // The player moved the camera and a block, and the header was changed.
    game->cameraX = 999;
    blocksOf(*game)[0]->x = 7;
    game->levelEntries[0].firstValue = 99;
    load(text);

    EXPECT_EQ(memcmp(first.levelEntries, game->levelEntries, sizeof first.levelEntries), 0);
    EXPECT_EQ(memcmp(first.map, game->map, sizeof first.map), 0);
    EXPECT_EQ(game->mapWidth, width);
    EXPECT_EQ(game->mapHeight, height);
    EXPECT_EQ(game->cameraX, 320);
    std::vector<Block*> blocks = blocksOf(*game);
    ASSERT_EQ(blocks.size(), firstBlocks.size());
    for (size_t i = 0; i < blocks.size(); i++) {
        EXPECT_EQ(blocks[i]->x, firstBlocks[i].x);
        EXPECT_EQ(blocks[i]->y, firstBlocks[i].y);
        EXPECT_EQ(blocks[i]->moveDelay, firstBlocks[i].moveDelay);
        EXPECT_EQ(blocks[i]->slides, firstBlocks[i].slides);
    }
    std::vector<Npc*> npcs = npcsOf(*game);
    ASSERT_EQ(npcs.size(), firstNpcs.size());
    for (size_t i = 0; i < npcs.size(); i++) {
        EXPECT_EQ(npcs[i]->behaviour, firstNpcs[i].behaviour);
        EXPECT_EQ(npcs[i]->x, firstNpcs[i].x);
        EXPECT_EQ(npcs[i]->y, firstNpcs[i].y);
        EXPECT_EQ(npcs[i]->frameX, firstNpcs[i].frameX);
        EXPECT_EQ(npcs[i]->sheetRow, firstNpcs[i].sheetRow);
        EXPECT_EQ(npcs[i]->direction, firstNpcs[i].direction);
        EXPECT_EQ(npcs[i]->canTalk, firstNpcs[i].canTalk);
        EXPECT_STREQ(npcs[i]->messages[0], i == 0 ? "one" : i == 1 ? "Hi" : "three");
    }
}

TEST_F(LevelLoadTest, ASmallerMapLeavesNothingOfTheLargerOne)
{
    world.write("big.txt", "4 4 4 4\n4 4 4 4\n4 4 4 4\n");
    load(header("big.txt") + "0\n0\n");
    load(header("map.txt") + "0\n0\n");
    EXPECT_EQ(game->map[3][0], -1);
    EXPECT_EQ(game->map[0][2], -1);
    EXPECT_EQ(game->mapHeight, 2);
}

// Heap bytes in use, as the C library counts them. Its caches of freed
// chunks count as in use, so the figure wanders by a few hundred bytes
// from one load to the next even when nothing is lost.
size_t heapInUse()
{
    return mallinfo2().uordblks;
}

TEST_F(LevelLoadTest, RepeatedLoadsDoNotGrowTheHeap)
{
    world.write("level.txt", header() + "2\n3 5 45 60 true\n1 1 46 20 x\n3\n" + npcLine("HUNT") +
                                 npcLine("RAM") + npcLine("ARCHER"));
    game->levelPath = "level.txt";
    for (int i = 0; i < 5; i++) {
        game->loadLevel();
    }
    size_t settled = heapInUse();
    struct {
        size_t characters;
        size_t blocks;
        size_t nodes;
    } settledPools{Npc::pool().inUse(), Block::pool().inUse(), poolOf<ListNode>().inUse()};
    const int loads = 100;
    for (int i = 0; i < loads; i++) {
        game->loadLevel();
    }
    // Losing even one list node (about 60 bytes) a load would add 6 KB.
    long growth = static_cast<long>(heapInUse()) - static_cast<long>(settled);
    EXPECT_LT(growth, 4096) << "heap grew by " << growth << " bytes over " << loads << " loads";
    // The characters, blocks and list nodes live in their own pools, which
    // the heap's figure does not see: each holds just the last load's.
    EXPECT_EQ(Npc::pool().inUse(), settledPools.characters);
    EXPECT_EQ(Block::pool().inUse(), settledPools.blocks);
    EXPECT_EQ(poolOf<ListNode>().inUse(), settledPools.nodes);
}

TEST_F(LevelLoadTest, WhatTheGameLoopFreedIsNotFreedAgain)
{
    load(header() + "0\n0\n");
    // The game loop's teardown.
    for (BITMAP*& tile : game->tiles) {
        destroy_bitmap(tile);
        tile = nullptr;
    }
    destroy_bitmap(game->tileSheet);
    game->tileSheet = nullptr;
    destroy_bitmap(game->minimap);
    game->minimap = nullptr;
    destroy_bitmap(game->player.sprite);
    game->player.sprite = nullptr;
    load(header() + "0\n0\n");
    EXPECT_NE(game->tiles[59], nullptr);
}

// The game owns what its lists hold: a new load frees the last load's
// characters and blocks with their pictures and texts before reading anew,
// and the last level goes with the game. (The leak checks under valgrind and
// LeakSanitizer show nothing is left behind.)
TEST_F(LevelLoadTest, ANewLoadReplacesWhatTheListsHeld)
{
    // Two characters on the game's sheet: the new load frees it once.
    game->characterSheet = create_bitmap(8, 8);
    Npc* visitor = new Npc();
    visitor->sprite = game->characterSheet;
    Npc* friendOfVisitor = new Npc();
    friendOfVisitor->sprite = game->characterSheet;
    Block* crate = new Block();
    crate->image = create_bitmap(8, 8);
    game->npcs = appendWithIKey(nullptr, visitor, 0);
    game->npcs = appendWithIKey(game->npcs, friendOfVisitor, 0);
    game->blocks = appendWithIKey(nullptr, crate, 0);
    load(header() + "0\n1\n" + npcLine("HUNT"));
    ASSERT_NE(game->npcs, nullptr);
    EXPECT_EQ(static_cast<Npc*>(game->npcs->data)->behaviour, HUNT);
    EXPECT_EQ(game->npcs->link, nullptr);
    EXPECT_EQ(game->blocks, nullptr);
}

TEST_F(LevelLoadTest, MissingLevelFileEndsTheGameNamingIt)
{
    game->levelPath = "nowhere.txt";
    EXPECT_EXIT(
        {
            dup2(2, 1);
            game->loadLevel();
        },
        ::testing::ExitedWithCode(1), "Failed to open file:  nowhere\\.txt");
}

TEST_F(LevelLoadTest, MissingMapEndsTheGameNamingIt)
{
    world.writeLevel(*game, header("lost.txt") + "0\n0\n");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            game->loadLevel();
        },
        ::testing::ExitedWithCode(1),
        "^holly-hollow: level\\.txt:5:1: error: cannot open the map file .*lost\\.txt.*\n$");
}

TEST_F(LevelLoadTest, MissingOrUnfitPicturesEndTheGameNamingThem)
{
    using pcxfiles::pcxBytes;
    using pcxfiles::sized;
    using levelworld::flatPicture;
    struct PictureCase {
        const char* what;
        const char* file;
        BITMAP* replacement;  // a picture saved in the file's place
        std::string bytes;    // or these bytes; with neither the file is removed
        const char* message;
    };
    const std::string elfGone = "Failed to open image:  \\.//Data//GFX//elf\\.pcx";
    const std::string woodGone = "Failed to open image:  \\.//Data//GFX//wood\\.pcx";
    const std::string tilesGone = "Failed to open image:  \\.//Data//GFX//tilemap\\.pcx";
    const std::string sheetSmall = "Character sheet smaller than 384 x 640:  \\.//Data//GFX//elf\\.pcx";
    const std::string panelSmall = "Panel smaller than 640 x 85:  \\.//Data//GFX//wood\\.pcx";
    const std::string tilesSmall = "Tile sheet too small for 60 tiles:  \\.//Data//GFX//tilemap\\.pcx";
    const std::string huge = "Unusable image \\(larger than 4096 pixels a side\\):  \\.//Data//GFX//";
    const std::string elfHuge = huge + "elf\\.pcx";
    const std::string woodHuge = huge + "wood\\.pcx";
    const std::string tilesHuge = huge + "tilemap\\.pcx";
    const std::string elfCut = "Unusable image \\(the picture's data ends before its last line \\(cut short or "
                               "damaged\\)\\):  \\.//Data//GFX//elf\\.pcx";
    const PictureCase cases[] = {
        {"no character sheet", "Data/GFX/elf.pcx", nullptr, "", elfGone.c_str()},
        {"no panel", "Data/GFX/wood.pcx", nullptr, "", woodGone.c_str()},
        {"no tile sheet", "Data/GFX/tilemap.pcx", nullptr, "", tilesGone.c_str()},
        {"tile sheet too short", "Data/GFX/tilemap.pcx", levelworld::makeTileSheet(320, 160), "",
         tilesSmall.c_str()},
        {"tile sheet too narrow", "Data/GFX/tilemap.pcx", levelworld::makeTileSheet(300, 400), "",
         tilesSmall.c_str()},
        {"character sheet claiming 40000 x 40000", "Data/GFX/elf.pcx", nullptr,
         pcxBytes(sized(40000, 40000), 4096), elfHuge.c_str()},
        {"character sheet whose data ends after its first lines", "Data/GFX/elf.pcx", nullptr,
         pcxBytes(sized(384, 640), 300), elfCut.c_str()},
        {"character sheet of 100 bytes", "Data/GFX/elf.pcx", nullptr,
         pcxBytes(sized(384, 640), 0).substr(0, 100), elfGone.c_str()},
        {"character sheet of one frame", "Data/GFX/elf.pcx", flatPicture(16, 16, 0x336699), "",
         sheetSmall.c_str()},
        {"character sheet a row short", "Data/GFX/elf.pcx", flatPicture(384, 639, 0x336699), "",
         sheetSmall.c_str()},
        {"character sheet a column short", "Data/GFX/elf.pcx", flatPicture(383, 640, 0x336699), "",
         sheetSmall.c_str()},
        {"panel of 10 x 10", "Data/GFX/wood.pcx", flatPicture(10, 10, 0x804020), "", panelSmall.c_str()},
        {"panel a row short of the minimap", "Data/GFX/wood.pcx", flatPicture(640, 84, 0x804020), "",
         panelSmall.c_str()},
        {"panel claiming 40000 x 40000", "Data/GFX/wood.pcx", nullptr, pcxBytes(sized(40000, 40000), 4096),
         woodHuge.c_str()},
        {"tile sheet claiming 40000 x 40000", "Data/GFX/tilemap.pcx", nullptr,
         pcxBytes(sized(40000, 40000), 4096), tilesHuge.c_str()},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        LevelWorld pictures;  // a fresh data tree for each case
        pictures.writeLevel(*game, header() + "0\n0\n");
        pictures.write("map.txt", "1\n");
        if (c.replacement != nullptr) {
            levelworld::savePicture(c.file, c.replacement);
        } else if (!c.bytes.empty()) {
            pcxfiles::writeBytes(c.file, c.bytes);
        } else {
            ASSERT_EQ(remove(c.file), 0);
        }
        EXPECT_EXIT(
            {
                dup2(2, 1);
                game->loadLevel();
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

// Files that open but hold no level: each ends the game with a message
// naming the file, instead of starting a black world or filling the memory.
TEST_F(LevelLoadTest, UnusableLevelFileEndsTheGameNamingIt)
{
    const std::string noMap = "^holly-hollow: level\\.txt:[0-9]+:[0-9]+: error: the file ends where a (word|number) "
                              "belongs \\((header|map)[^)]*\\)\n$";
    const std::string notText = "^holly-hollow: Not a text file:  level\\.txt\n$";
    const std::string cannotOpen = "^holly-hollow: Failed to open file:  level\\.txt\n$";
    const std::string tooMany = "^holly-hollow: Level file counts more records than it holds:  level\\.txt\n$";
    struct LevelCase {
        const char* what;
        std::string text;  // the level file, unless kind says otherwise
        const char* kind;  // "text", "folder", "fifo" or "zero" (a link to /dev/zero)
        const std::string& message;
    };
    const LevelCase cases[] = {
        {"an empty file", "", "text", noMap},
        {"only blank lines", "\n \n\t\r\n", "text", noMap},
        {"header cut inside", "A 1 2 B 3", "text", noMap},
        {"header without a map path", "A 1 2 B 3 4 C 5 6 D 7 8\n", "text", noMap},
        {"a picture's bytes", pcxfiles::pcxBytes(pcxfiles::sized(8, 8), 64), "text", notText},
        {"a level with one NUL byte at its end", header() + "0\n0\n" + std::string(1, '\0'), "text",
         notText},
        {"a folder", "", "folder", cannotOpen},
        {"/dev/zero", "", "zero", cannotOpen},
        {"a FIFO with no writer", "", "fifo", cannotOpen},
        {"a million characters in one line's room", header() + "0\n1000000\n" + npcLine("HUNT"), "text",
         tooMany},
        {"the largest count there is", header() + "2147483647\n0 0 0 0 x\n", "text", tooMany},
        {"two blocks in one block's room", header() + "2\n0 0 0 0 x\n", "text", tooMany},
        {"characters after the blocks beyond the file", header() + "1\n0 0 0 0 x\n50\n" + npcLine("HUNT"),
         "text", tooMany},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        remove("level.txt");
        rmdir("level.txt");
        if (strcmp(c.kind, "folder") == 0) {
            ASSERT_EQ(mkdir("level.txt", 0755), 0);
        } else if (strcmp(c.kind, "zero") == 0) {
            ASSERT_EQ(symlink("/dev/zero", "level.txt"), 0);
        } else if (strcmp(c.kind, "fifo") == 0) {
            ASSERT_EQ(mkfifo("level.txt", 0644), 0);
        } else {
            world.write("level.txt", c.text);
        }
        game->levelPath = "level.txt";
        EXPECT_EXIT(
            {
                dup2(2, 1);
                setvbuf(stdout, nullptr, _IONBF, 0);
                game->loadLevel();
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

// A level file the game cannot read is named with the line and column of
// what is wrong, as holly-check names it, in one line on standard error.
TEST_F(LevelLoadTest, AnUnreadableLevelIsNamedAtItsLineAndColumn)
{
    std::string flipped = header();
    flipped[6] = static_cast<char>(flipped[6] ^ 0x80);  // the header's first value
    std::string mapRows;
    for (int row = 0; row < 5; row++) {
        mapRows += "1 1 1 1 1\n";
    }
    struct PlaceCase {
        const char* what;
        std::string text;  // the level file ("" with a size: a sparse file of that size)
        long size;
        const char* file;
        const char* message;
    };
    const PlaceCase cases[] = {
        {"a word in the header where a number belongs", "Start x7 2\nHolly 3 4\nSleigh 5 6\nBells 7 8\nmap.txt\n0\n0\n",
         0, "level.txt",
         "^holly-hollow: level\\.txt:1:7: error: a number belongs here \\(header's first value\\), found 'x7'\n$"},
        {"a 1 MB token where a number belongs", "Start " + std::string(1 << 20, 'A') + " 2\n", 0, "level.txt",
         "^holly-hollow: level\\.txt:1:7: error: a number belongs here \\(header's first value\\), found "
         "'A+\\.\\.\\.'\n$"},
        {"a 1 MB map path", "Start 1 2\nHolly 3 4\nSleigh 5 6\nBells 7 8\n" + std::string(1 << 20, 'm') + "\n0\n0\n",
         0, "level.txt",
         "^holly-hollow: level\\.txt:5:1: error: cannot open the map file [^\n]*m{31}[^\n]*\n$"},
        {"a flipped byte in the header", flipped + "0\n0\n", 0, "level.txt",
         "^holly-hollow: level\\.txt:1:7: error: a number belongs here \\(header's first value\\), found "
         "'\\\\xB1'\n$"},
        {"a map file used as a level", mapRows, 0, "map.txt",
         "^holly-hollow: map\\.txt:3:5: error: cannot open the map file [^\n]*\n$"},
        {"200 MB of text", "", 200L * 1024 * 1024, "level.txt",
         "^holly-hollow: level\\.txt:1:1: error: the file holds 209715200 bytes, more than the 16 MB a level "
         "file may: it is no level\n$"},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        remove(c.file);
        world.write(c.file, c.text);
        if (c.size > 0) {
            ASSERT_EQ(truncate(c.file, c.size), 0);
        }
        game->levelPath = c.file;
        EXPECT_EXIT(
            {
                dup2(2, 1);
                setvbuf(stdout, nullptr, _IONBF, 0);
                game->loadLevel();
            },
            ::testing::ExitedWithCode(1), c.message);
        remove(c.file);
    }
}

TEST_F(LevelLoadTest, RecordsInTheFewestBytesTheyCanTakeAreRead)
{
    // Each token one character behind one separator: exactly the bytes the
    // counts allow, so the count check must not refuse them.
    load(header() + "2\n0 0 0 0 x 1 1 1 1 y\n1\nHUNT 1 1 1 1 1 m");
    EXPECT_EQ(blocksOf(*game).size(), 2u);
    ASSERT_EQ(npcsOf(*game).size(), 1u);
    EXPECT_STREQ(npcsOf(*game)[0]->messages[0], "m");
}

TEST_F(LevelLoadTest, ATileSheetWiderThanTenTilesIsCutRowByRow)
{
    // 352 pixels: 11 tiles a row, so tile 11 starts the second row. The test
    // sheet's tile 10 sits at (0, 32), which is now tile 11.
    LevelWorld wide;
    levelworld::savePicture("Data/GFX/tilemap.pcx", levelworld::makeTileSheet(352, 192));
    wide.write("map.txt", "1\n");
    wide.writeLevel(*game, header() + "0\n0\n");
    game->loadLevel();
    EXPECT_TRUE(allPixels(game->tiles[11], tileColour(10)));
    EXPECT_TRUE(allPixels(game->tiles[9], tileColour(9)));
}

} // namespace
