// What the tests of the shipped levels share: finding a level's characters
// and blocks by the cell they stand on, and putting the elf on a cell the way
// the level loader puts characters there, so the tests follow the game's own
// placing rule.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/Game.h"
#include "support/Display.h"
#include "support/LinkedList.h"
#include "support/Timing.h"
#include "world/Block.h"
#include "world/Cell.h"
#include "world/Npc.h"

// Cells in order, so a test can keep a set of them.
inline bool operator<(const Cell& a, const Cell& b)
{
    return a.column != b.column ? a.column < b.column : a.row < b.row;
}

namespace levelwalk {

template <typename Record>
std::vector<Record*> recordsOf(ListNode* node)
{
    std::vector<Record*> out;
    for (; node != nullptr; node = node->link) {
        out.push_back(static_cast<Record*>(node->data));
    }
    return out;
}

inline Cell cellOf(const Npc& npc)
{
    return characterCell(npc.x, npc.y);
}

inline Cell cellOf(const Block& block)
{
    return blockCell(block.x, block.y);
}

// A loaded level's game, with the look-ups and placings its tests use.
class LevelWalkTest : public ::testing::Test {
protected:
    Game game;
    std::string previousFolder;

    // Loads a shipped level as the game does, from the source folder where
    // the game's data is, with the elf at the start; the folder is left
    // again when the test ends.
    void loadShippedLevel(const char* path)
    {
        char cCurrent[4096];
        previousFolder = getcwd(cCurrent, sizeof cCurrent);
        ASSERT_EQ(chdir(HOLLY_SOURCE_DIR), 0);
        screenWidth = 640;
        screenHeight = 480;
        msClock = 1000;
        game.player.x = 576;
        game.player.y = 592;
        game.levelPath = path;
        game.loadLevel();
    }

    void TearDown() override
    {
        if (!previousFolder.empty()) {
            EXPECT_EQ(chdir(previousFolder.c_str()), 0);
        }
    }

    std::vector<Npc*> npcs() { return recordsOf<Npc>(game.npcs); }
    std::vector<Block*> blocks() { return recordsOf<Block>(game.blocks); }

    Npc* npcAt(Cell cell)
    {
        for (Npc* npc : npcs()) {
            if (cellOf(*npc) == cell) {
                return npc;
            }
        }
        return nullptr;
    }

    Block* blockAt(Cell cell)
    {
        for (Block* block : blocks()) {
            if (cellOf(*block) == cell) {
                return block;
            }
        }
        return nullptr;
    }

    // The elf stands on the cell as a character the level put there would,
    // and the camera shows it as the elf's walk there would have.
    void placeElfOn(Cell cell)
    {
        game.player.x = characterXOn(cell);
        game.player.y = characterYOn(cell);
        game.cameraOnElf();
    }

    Cell elfCell() const { return characterCell(game.player.x, game.player.y); }

    // The level from its start, as the try after a catch begins it.
    void restart()
    {
        game.startLevelClean();
        game.loadLevel();
    }

    // The block is pushed once and slides until it rests.
    void pushUntilResting(Block* block, Direction direction)
    {
        block->direction = direction;
        block->stepsLeft = 8;
        for (int pass = 0; pass < 2000 && block->direction != NONE && block->stepsLeft > 0; pass++) {
            msClock = msClock + 100;
            game.updateBlocks();
        }
    }

    // The elf stands behind the block and pushes it once: the block's cell
    // once it rests.
    Cell slide(Block* block, Direction direction)
    {
        Cell from = cellOf(*block);
        int dc = direction == RIGHT ? -1 : direction == LEFT ? 1 : 0;
        int dr = direction == DOWN ? -1 : direction == UP ? 1 : 0;
        placeElfOn(Cell{from.column + dc, from.row + dr});
        pushUntilResting(block, direction);
        return cellOf(*block);
    }

    // Puts the elf on a cell, lets the archers and rams look, and tells
    // whether an archer caught it.
    bool elfSeenAt(Cell cell)
    {
        game.player.alive = true;
        game.player.direction = NONE;
        placeElfOn(cell);
        game.checkSightLines();
        return !game.player.alive;
    }
};

} // namespace levelwalk
