// Where the minimap lies in the panel: the whole map in its own proportions,
// as large as the panel's slot allows and centred in it, so every row and
// column shows on the screen.
#pragma once

struct MinimapArea {
    int x;       // panel pixels of its top-left corner
    int y;
    int width;   // pixels
    int height;
};

// For a map of mapWidth x mapHeight cells (each at least 1).
MinimapArea minimapArea(int mapWidth, int mapHeight);

// The area for the game's map as loaded (at most the map grid's size).
class Game;
MinimapArea minimapAreaOf(const Game& game);

// Along one side of the minimap, of `pixels` pixels showing `cells` cells:
// the cell a pixel shows, and the pixel that shows the middle of a cell.
// A map smaller than the minimap gives each cell a block of pixels; a larger
// one leaves cells out between its first and its last, which always show.
int minimapCellAt(int pixel, int pixels, int cells);
int minimapPixelOf(int cell, int cells, int pixels);
