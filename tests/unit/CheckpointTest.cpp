// Lanterns between a level's sections: reaching one keeps the world (every
// character and block as it stood), and after a catch Enter starts there
// again with that world, Backspace at the level's beginning. A level file
// without lanterns still loads.
#include <allegro.h>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "LevelWalk.h"
#include "game/level/Cells.h"
#include "support/Keyboard.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

struct Spot {
    int x;
    int y;
    int behaviour;
    bool operator==(const Spot& other) const
    {
        return x == other.x && y == other.y && behaviour == other.behaviour;
    }
};

class CheckpointTest : public levelwalk::LevelWalkTest {
protected:
    void SetUp() override
    {
        for (int k = 0; k < KEY_MAX; k++) {
            key[k] = 0;
        }
        loadShippedLevel("Data/Levels/level2.txt");
        game.run.enter(RunState::PLAYING);
    }

    void TearDown() override
    {
        for (int k = 0; k < KEY_MAX; k++) {
            key[k] = 0;
        }
        game.messageBox.release();
        LevelWalkTest::TearDown();
    }

    // Every character and every block, in the order of the level file.
    std::vector<Spot> world()
    {
        std::vector<Spot> spots;
        for (const Npc* npc : game.charactersInFileOrder) {
            spots.push_back(Spot{npc->x, npc->y, npc->behaviour});
        }
        for (Block* block : blocks()) {
            spots.push_back(Spot{block->x, block->y, -1});
        }
        return spots;
    }

    Cell lanternCell(int index) const
    {
        return Cell{game.checkpoints[index].column, game.checkpoints[index].row};
    }

    // The world changed by hand: the first block a cell east, the first
    // character a step, an archer frozen as by its throw.
    void changeWorld(int step)
    {
        Block* block = blocks()[0];
        block->x += 32 * step;
        game.placeOccupant(block);
        Npc* npc = npcs()[0];
        npc->x += 5 * step;
        game.placeOccupant(npc);
        for (Npc* archer : npcs()) {
            if (archer->behaviour == ARCHER) {
                archer->behaviour = FROZEN;
                break;
            }
        }
    }

    // The catch ended with a key: the next play of the level starts as the
    // play sequence starts it.
    void startAgain()
    {
        game.startLevelClean();
        game.loadLevel();
        game.startAtCheckpoint();
    }

    void catchAndPress(int pressed)
    {
        game.catchPlayer(npcs()[0]);
        ASSERT_EQ(game.run.state, RunState::CAUGHT);
        game.updateOutcome();  // every key up: armed
        key[pressed] = 1;
        game.updateOutcome();
        key[pressed] = 0;
        EXPECT_TRUE(game.quitRequested);
    }
};

TEST_F(CheckpointTest, ARestartAtTheLanternPutsBackTheWorldItKept)
{
    ASSERT_GE(game.checkpoints.size(), 2u);
    changeWorld(1);
    std::vector<Spot> kept = world();
    placeElfOn(lanternCell(1));
    game.reachCheckpoints();
    EXPECT_TRUE(game.checkpoints[1].lit);
    EXPECT_FALSE(game.checkpoints[0].lit);

    // The world goes on and the elf walks off; then a catch and Enter.
    changeWorld(2);
    placeElfOn(Cell{17, 18});
    game.reachCheckpoints();
    ASSERT_NE(world(), kept);
    catchAndPress(KEY_ENTER);
    EXPECT_EQ(game.totals.timesCaught, 1);
    startAgain();

    EXPECT_EQ(world(), kept);
    EXPECT_EQ(elfCell(), lanternCell(1));
    EXPECT_TRUE(game.checkpoints[1].lit);
    EXPECT_FALSE(game.checkpoints[0].lit);
    EXPECT_TRUE(game.onScreen(lanternCell(1).column, lanternCell(1).row, 0)) << "the camera shows the elf";
    // The collision grid holds the world put back: the moved block's cell is
    // taken, the cell it rested on at the load (one to the west) is free.
    Block* block = blocks()[0];
    EXPECT_TRUE(game.isBlocked(&game.player, block->x + 32, block->y + 16));
    EXPECT_FALSE(game.isBlocked(&game.player, block->x, block->y + 16));
    // Standing on it, the elf does not reach the lantern again until it
    // steps off and back.
    EXPECT_EQ(game.checkpointUnderElf, 1);
}

TEST_F(CheckpointTest, BackspaceStartsTheWholeLevelAgain)
{
    std::vector<Spot> fresh = world();
    changeWorld(1);
    placeElfOn(lanternCell(0));
    game.reachCheckpoints();
    changeWorld(1);
    catchAndPress(KEY_BACKSPACE);
    EXPECT_FALSE(game.checkpointKept());
    startAgain();

    EXPECT_EQ(world(), fresh);
    EXPECT_EQ(game.player.x, PLAYER_START_X);
    EXPECT_EQ(game.player.y, PLAYER_START_Y);
    for (const Checkpoint& lantern : game.checkpoints) {
        EXPECT_FALSE(lantern.lit);
    }
    EXPECT_EQ(game.totals.timesCaught, 1) << "the catch counts as before";
}

// Only a lantern of the level being played counts, and only once the elf
// steps into its cell while playing: a caught elf reaches none.
TEST_F(CheckpointTest, OnlyAPlayingElfStepsIntoALantern)
{
    game.catchPlayer(npcs()[0]);
    placeElfOn(lanternCell(0));
    game.reachCheckpoints();
    EXPECT_FALSE(game.checkpointKept());
    EXPECT_FALSE(game.checkpoints[0].lit);

    game.run.enter(RunState::PLAYING);
    game.player.alive = true;
    placeElfOn(Cell{17, 18});
    game.reachCheckpoints();
    placeElfOn(lanternCell(0));
    game.reachCheckpoints();
    EXPECT_TRUE(game.checkpointKept());

    // Another level's lanterns are not this one's.
    game.levelPath = "Data/Levels/level3.txt";
    startAgain();
    EXPECT_FALSE(game.checkpointKept());
    EXPECT_EQ(game.player.x, PLAYER_START_X);
}

TEST_F(CheckpointTest, ALevelFileWithoutLanternsStillLoads)
{
    std::ifstream in("Data/Levels/level2.txt");
    std::stringstream text;
    std::string line;
    int lanterns = 0;
    while (std::getline(in, line)) {
        if (line.rfind("CHECKPOINT", 0) == 0) {
            lanterns++;
        } else {
            text << line << "\n";
        }
    }
    ASSERT_GT(lanterns, 0);
    std::string path = testing::TempDir() + "old-level2.txt";
    std::ofstream(path) << text.str();
    size_t blockCount = blocks().size();
    size_t npcCount = npcs().size();

    game.chosenLevelPath = path;
    startAgain();
    EXPECT_TRUE(game.checkpoints.empty());
    EXPECT_EQ(blocks().size(), blockCount);
    EXPECT_EQ(npcs().size(), npcCount);
    placeElfOn(Cell{17, 18});
    game.reachCheckpoints();
    EXPECT_FALSE(game.checkpointKept());
    std::remove(path.c_str());
}

} // namespace
