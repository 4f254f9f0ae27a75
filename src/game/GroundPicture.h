// The ground of the whole map drawn once into one picture, and the cells of
// the tall fir trees, so a frame copies the visible part of the ground in one
// plain copy and draws tree tops only where trees are. Rebuilt whenever the
// map or the tiles it was drawn from are not the ones it holds.
#pragma once

#include <vector>

struct BITMAP;
class Game;

class GroundPicture {
public:
    BITMAP* picture = nullptr;   // world pixels from (0, 0); black where no tile
    std::vector<int> tallCells;  // column + row * MAP_COLUMNS of every tall tile, row by row
    std::vector<int> mapCopy;    // the map it was drawn from
    std::vector<BITMAP*> tilesCopy;
    int depth = 0;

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
    void release();
};
