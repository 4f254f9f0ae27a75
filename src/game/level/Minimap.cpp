/*
 * Fits the map into the panel's slot and converts between cells and pixels along one side. Both
 * conversions switch formula at the same point, pixels >= cells, and must stay matched.
 */
#include "game/level/Minimap.h"

#include "game/Game.h"

MinimapArea minimapArea(int mapWidth, int mapHeight)
{
    MinimapArea area{MINIMAP_X, MINIMAP_Y, MINIMAP_WIDTH, MINIMAP_HEIGHT};
    if (mapWidth <= 0 || mapHeight <= 0) {
        return area;
    }
    // The map is wider than the slot or taller: the side that fills the
    // slot decides the scale, the other keeps the map's proportions.
    if (mapWidth * MINIMAP_HEIGHT >= mapHeight * MINIMAP_WIDTH) {
        // Adding half the divisor rounds to the nearest pixel instead of down.
        area.height = (mapHeight * MINIMAP_WIDTH + mapWidth / 2) / mapWidth;
    } else {
        area.width = (mapWidth * MINIMAP_HEIGHT + mapHeight / 2) / mapHeight;
    }
    area.width = area.width < 1 ? 1 : area.width;
    area.height = area.height < 1 ? 1 : area.height;
    area.x += (MINIMAP_WIDTH - area.width) / 2;
    area.y += (MINIMAP_HEIGHT - area.height) / 2;
    return area;
}

MinimapArea minimapAreaOf(const Game& game)
{
    int width = game.mapWidth < MAP_COLUMNS ? game.mapWidth : MAP_COLUMNS;
    int height = game.mapHeight < MAP_ROWS ? game.mapHeight : MAP_ROWS;
    return minimapArea(width, height);
}

int minimapCellAt(int pixel, int pixels, int cells)
{
    if (pixels >= cells) {
        return pixel * cells / pixels;
    }
    // The last pixel lands on the last cell: pixel 49 of 50 over 100 cells gives 49 * 99 / 49 =
    // 99.
    return pixels > 1 ? pixel * (cells - 1) / (pixels - 1) : 0;
}

int minimapPixelOf(int cell, int cells, int pixels)
{
    if (pixels >= cells) {
        return (2 * cell + 1) * pixels / (2 * cells);
    }
    // Rounds up to the first pixel that shows this cell or a later one.
    return cells > 1 ? (cell * (pixels - 1) + cells - 2) / (cells - 1) : 0;
}
