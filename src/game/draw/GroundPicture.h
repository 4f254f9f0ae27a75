// The ground of the whole map drawn once into one picture, the tops of the
// tall fir trees drawn over it, and the cells of those trees, so a frame
// copies the visible part of the ground in one plain copy (or draws straight
// onto it) and draws tree tops again only over what it drew there. Rebuilt
// whenever the map or the tiles it was drawn from are not the ones it holds.
#pragma once

#include <vector>

#include "support/PictureRects.h"

struct BITMAP;
class Game;

class GroundPicture {
public:
    BITMAP* picture = nullptr;   // world pixels from (0, 0), tree tops included; black where no tile
    std::vector<int> tallCells;  // column + row * MAP_COLUMNS of every tall tile, row by row
    std::vector<int> mapCopy;    // the map it was drawn from
    std::vector<BITMAP*> tilesCopy;
    int depth = 0;
    int builds = 0;  // times the picture was drawn

    GroundPicture() = default;
    GroundPicture(const GroundPicture&) = delete;
    GroundPicture& operator=(const GroundPicture&) = delete;
    ~GroundPicture();

    // Brings the picture up to date with the game's map and tiles.
    void refresh(Game& game, int colourDepth);
    // The ground under the view: screen (0, 0) shows world (left, top).
    void drawView(BITMAP* view, int left, int top) const;
    // The boughs and tops of the tall trees over everything drawn so far.
    void drawTallTops(const Game& game, BITMAP* destination, int left, int top) const;
    // The same, only inside each of the rectangles (destination's pixels;
    // its world point (left, top) at its corner). Every tree reaching a
    // rectangle is drawn in it in the order drawTallTops takes them, so over
    // the picture (which holds the tops already) a rectangle ends as if all
    // of them had been drawn over what was drawn in it.
    void drawTallTopsWithin(const Game& game, BITMAP* destination, int left, int top,
                            const std::vector<PictureRect>& rects) const;
    void release();
};
