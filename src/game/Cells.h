// The cell rules every mover obeys: which cell a character or a block
// occupies, which tiles stand in the way, and how far the world reaches.
#pragma once

#include "game/Game.h"

// Tile codes from this one up stand in the way.
const int FIRST_BLOCKING_TILE = 4;

// A character's (x, y) is the bottom-right corner of its 32 x 64 frame; it
// occupies the cell holding the point (x - 16, y).
inline int characterColumn(int x) { return (x - 16) / TILE_SIZE; }
// A block's (x, y) is the top-left corner of its picture.
inline int blockColumn(int x) { return x / TILE_SIZE; }
inline int cellRow(int y) { return y / TILE_SIZE; }

inline bool isBlockingTile(int iCode) { return iCode >= FIRST_BLOCKING_TILE; }

// The area a character may stand in, a position in the character
// convention: columns 0 to mapWidth - 1, rows 1 to mapHeight + 1.
inline bool insideWorld(int x, int y, int mapWidth, int mapHeight)
{
    return !(x < 32 || x > mapWidth * TILE_SIZE || y < 32 || y > mapHeight * TILE_SIZE + 32);
}

// Where the player starts every level.
const int PLAYER_START_X = 576;
const int PLAYER_START_Y = 576;
