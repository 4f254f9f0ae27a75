// Construction and destruction of the game object.
#include "game/Game.h"

#include <cstring>

Game::Game()
{
    // messageBox and player have been built by their own constructors. The
    // game's messages use the box's large, shadowed glyphs.
    messageBox.textScale = 2;
    tileSheet = nullptr;
    for (int i = 0; i < TILE_COUNT; i++) {
        tiles[i] = nullptr;
    }
    levelFile = nullptr;
    cameraX = 0;
    cameraY = 0;
    viewCentreX = 0;
    viewCentreY = 0;
    mapWidth = 0;
    mapHeight = 0;
    backBuffer = nullptr;
    panelImage = nullptr;
    panelComposed = false;
    frameShown = false;
    shownCameraX = 0;
    shownCameraY = 0;
    shownScreenChanges = 0;
    shownGroundBuilds = 0;
    shownPanelBuilds = 0;
    panelBuilds = 0;
    drawInPlace = false;
    composingOnGround = false;
    panelOpaque = false;
    characterSheet = nullptr;
    view = nullptr;
    overlay = nullptr;
    minimap = nullptr;
    npcs = nullptr;
    blocks = nullptr;
    quitRequested = false;
    pauseKeyHeld = true;
    // Until New Game picks the campaign, the game plays the village alone.
    campaignLevel = -1;
    levelShownAt = 0;
    levelShown = false;
    checkpointUnderElf = -1;
    memset(levelEntries, 0, sizeof levelEntries);
    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            map[column][row] = -1;
        }
    }
}

// The last level's characters, blocks and panel go with the game, and so
// does a message box still open (a catch or the quest's end when the game
// was left); the frame bitmaps and tiles were already freed by the game loop
// that used them.
Game::~Game()
{
    releaseLevel();
    messageBox.release();
}
