// The one game object as it is built before the library starts.
#include <gtest/gtest.h>
#include <memory>

#include "game/Game.h"

TEST(GameRecord, ANewGameHasAnEmptyWorldAndTheControlsOn)
{
    // The object is large (the tile map alone is 40000 ints), so it lives
    // on the heap as it does in the game.
    std::unique_ptr<Game> game(new Game());
    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            ASSERT_EQ(game->map[column][row], -1) << column << "," << row;
        }
    }
    EXPECT_EQ(game->cameraX, 0);
    EXPECT_EQ(game->cameraY, 0);
    EXPECT_EQ(game->viewCentreX, 0);
    EXPECT_EQ(game->viewCentreY, 0);
    EXPECT_EQ(game->mapWidth, 0);
    EXPECT_EQ(game->mapHeight, 0);
    EXPECT_TRUE(game->controlsEnabled());
    EXPECT_FALSE(game->talking());
    EXPECT_FALSE(game->quitRequested);
    EXPECT_EQ(game->npcs, nullptr);
    EXPECT_EQ(game->blocks, nullptr);
    EXPECT_EQ(game->levelFile, nullptr);
    EXPECT_EQ(game->backBuffer, nullptr);
    EXPECT_EQ(game->view, nullptr);
    EXPECT_EQ(game->overlay, nullptr);
    EXPECT_EQ(game->minimap, nullptr);
    EXPECT_EQ(game->tileSheet, nullptr);
    EXPECT_EQ(game->panelImage, nullptr);
    for (int i = 0; i < TILE_COUNT; i++) {
        EXPECT_EQ(game->tiles[i], nullptr) << "tile " << i;
    }
    // Its own records are built with it.
    EXPECT_TRUE(game->player.alive);
    EXPECT_EQ(game->player.moveDelay, 20);
    EXPECT_FALSE(game->messageBox.created);
    EXPECT_EQ(game->messageBox.bitmap, nullptr);
}

TEST(GameRecord, BuildingAndDestroyingNeedsNoLibraryService)
{
    // Built before start-up and destroyed with nothing loaded: neither may
    // touch a graphics mode, a bitmap or a file.
    for (int i = 0; i < 3; i++) {
        Game* game = new Game();
        delete game;
    }
    SUCCEED();
}
