// The world rules the collision test and the level checker share: which
// tiles stand in the way, how far the world reaches, and where the elf
// starts. Which cell a mover stands in is world/Cell.h's rule.
#pragma once

#include "game/Game.h"
#include "world/Cell.h"

// Tile codes from this one up stand in the way.
const int FIRST_BLOCKING_TILE = 4;

inline bool isBlockingTile(int iCode) { return iCode >= FIRST_BLOCKING_TILE; }

// The area a character may stand in, a position in the character
// convention: columns 0 to mapWidth - 1, rows 1 to mapHeight + 1.
inline bool insideWorld(int x, int y, int mapWidth, int mapHeight)
{
    return !(x < 32 || x > mapWidth * TILE_SIZE || y < 32 || y > mapHeight * TILE_SIZE + 32);
}

// Where the player starts every level: the middle of cell (17, 18).
const int PLAYER_START_X = 576;
const int PLAYER_START_Y = 592;
