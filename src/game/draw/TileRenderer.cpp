// The ground layer of a frame: every map cell near the screen drawn as tiles
// onto the view, terrains blended into their neighbours, and the upper parts
// of tall fir trees put on the overlay so they cover the characters.
#include <allegro.h>

#include "support/Display.h"
#include "game/Game.h"
#include "game/draw/TallTree.h"

namespace {

const int GROUND_TILE = 0;
// Terrain codes and their centre tiles; the edge pieces lie around the
// centre on the ten-wide tile sheet.
const int FROZEN_GRASS_CODE = 1;
const int ICE_POND_CODE = 2;
const int SNOW_PATH_CODE = 3;
const int FROZEN_GRASS_CENTRE = 12;
const int ICE_POND_CENTRE = 16;
const int SNOW_PATH_CENTRE = 42;
const int ALL_SIDES_OFFSET = -8;
const int LAST_CELL = MAP_COLUMNS - 2;  // last column/row with a neighbour after it

int centreTileOf(int code)
{
    switch (code) {
    case FROZEN_GRASS_CODE: return FROZEN_GRASS_CENTRE;
    case ICE_POND_CODE: return ICE_POND_CENTRE;
    case SNOW_PATH_CODE: return SNOW_PATH_CENTRE;
    default: return -1;
    }
}

// One 32 x 32 tile, its MAGENTA pixels left out. A number outside the tile
// set (a map code of 60 or more) has no picture and draws nothing.
void drawTile(BITMAP* const* tiles, int number, BITMAP* destination, int x, int y)
{
    if (destination == nullptr || number < 0 || number >= TILE_COUNT || tiles[number] == nullptr) {
        return;
    }
    masked_blit(tiles[number], destination, 0, 0, x, y, TILE_SIZE, TILE_SIZE);
}

bool onTarget(const TileTarget& target, int x, int y)
{
    return x >= -TILE_SIZE && x < target.width && y >= -TILE_SIZE && y < target.height;
}

} // namespace

// The frame's view around the camera; cells are kept while they lie on the
// screen, not only on the view.
void Game::drawTiles()
{
    drawTiles(TileTarget{view, overlay, cameraX - viewCentreX, cameraY - viewCentreY, screenWidth, screenHeight});
}

void Game::drawTiles(const TileTarget& target)
{
    BITMAP* ground = target.ground;
    for (int row = 0; row < MAP_ROWS; row++) {
        for (int column = 0; column < MAP_COLUMNS; column++) {
            int code = map[column][row];
            if (code < 0) {
                continue;
            }
            int screenX = column * TILE_SIZE - target.left;
            int screenY = row * TILE_SIZE - target.top;
            if (!onTarget(target, screenX, screenY)) {
                continue;
            }
            int centreTile = centreTileOf(code);
            if (centreTile >= 0) {
                drawTile(tiles, GROUND_TILE, ground, screenX, screenY);
                drawTile(tiles, centreTile, ground, screenX, screenY);
                drawTileEdges(ground, column, row, screenX, screenY, centreTile, code);
            } else if (code == TALL_CODE) {
                drawTile(tiles, GROUND_TILE, ground, screenX, screenY);
                drawTile(tiles, TALL_TRUNK_TILE, ground, screenX, screenY);
                if (row >= 1) {
                    drawTile(tiles, TALL_MIDDLE_TILE, target.overlay, screenX, screenY - TILE_SIZE);
                }
                if (row >= 2) {
                    drawTile(tiles, TALL_TOP_TILE, target.overlay, screenX, screenY - 2 * TILE_SIZE);
                }
            } else {
                drawTile(tiles, code, ground, screenX, screenY);
            }
        }
    }
}

// The piece for a matching neighbour at (dx, dy) is the sheet tile on the
// opposite side of the centre tile: centre - dx - 10 * dy.
void Game::drawTileEdges(BITMAP* destination, int column, int row, int screenX, int screenY, int centreTile,
                         int code)
{
    bool inside = column >= 1 && column <= LAST_CELL && row >= 1 && row <= LAST_CELL;
    if (inside && map[column - 1][row] == code && map[column + 1][row] == code && map[column][row - 1] == code
        && map[column][row + 1] == code) {
        drawTile(tiles, centreTile + ALL_SIDES_OFFSET, destination, screenX, screenY);
        return;
    }

    struct Neighbour {
        int dx;
        int dy;
    };
    // Lower left, below, lower right, right, left, upper left, upper right, above.
    static const Neighbour order[] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {0, -1}};
    for (const Neighbour& neighbour : order) {
        int otherColumn = column + neighbour.dx;
        int otherRow = row + neighbour.dy;
        if (otherColumn < 0 || otherColumn >= MAP_COLUMNS || otherRow < 0 || otherRow >= MAP_ROWS) {
            continue;
        }
        if (map[otherColumn][otherRow] == code) {
            drawTile(tiles, centreTile - neighbour.dx - 10 * neighbour.dy, destination, screenX, screenY);
        }
    }
}
