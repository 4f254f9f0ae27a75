#include "game/draw/GroundPicture.h"

#include <allegro.h>
#include <algorithm>
#include <cstring>

#include "game/Game.h"
#include "game/draw/TallTree.h"

namespace {

// The cell holding world coordinate c (which may be left of or above the map).
int cellOf(int c)
{
    return c >= 0 ? c / TILE_SIZE : -((-c + TILE_SIZE - 1) / TILE_SIZE);
}

bool sameMap(const std::vector<int>& copy, const TileMap& map)
{
    return copy.size() == static_cast<size_t>(MAP_COLUMNS * MAP_ROWS)
           && memcmp(copy.data(), &map[0][0], sizeof(TileMap)) == 0;
}

void drawTop(BITMAP* const* tiles, int number, BITMAP* destination, int x, int y)
{
    if (tiles[number] != nullptr) {
        masked_blit(tiles[number], destination, 0, 0, x, y, TILE_SIZE, TILE_SIZE);
    }
}

// The boughs and top of the tree standing on the cell whose corner is at
// (x, y) of destination, in the two cells above it (none above the map).
void drawTreeTop(BITMAP* const* tiles, BITMAP* destination, int row, int x, int y)
{
    if (row >= 1) {
        drawTop(tiles, TALL_MIDDLE_TILE, destination, x, y - TILE_SIZE);
    }
    if (row >= 2) {
        drawTop(tiles, TALL_TOP_TILE, destination, x, y - 2 * TILE_SIZE);
    }
}

} // namespace

GroundPicture::~GroundPicture()
{
    release();
}

void GroundPicture::release()
{
    if (picture != nullptr) {
        destroy_bitmap(picture);
        picture = nullptr;
    }
    mapCopy.clear();
    tilesCopy.clear();
    tallCells.clear();
}

void GroundPicture::refresh(Game& game, int colourDepth)
{
    bool sameTiles = tilesCopy.size() == static_cast<size_t>(TILE_COUNT)
                     && std::equal(tilesCopy.begin(), tilesCopy.end(), game.tiles);
    if (mapCopy.size() > 0 && depth == colourDepth && sameTiles && sameMap(mapCopy, game.map)) {
        return;
    }
    release();
    builds++;
    int columns = 0;
    int rows = 0;
    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            if (game.map[column][row] >= 0) {
                columns = column + 1 > columns ? column + 1 : columns;
                rows = row + 1 > rows ? row + 1 : rows;
            }
        }
    }
    depth = colourDepth;
    mapCopy.assign(&game.map[0][0], &game.map[0][0] + MAP_COLUMNS * MAP_ROWS);
    tilesCopy.assign(game.tiles, game.tiles + TILE_COUNT);
    for (int row = 0; row < MAP_ROWS; row++) {
        for (int column = 0; column < MAP_COLUMNS; column++) {
            if (game.map[column][row] == TALL_CODE) {
                tallCells.push_back(column + row * MAP_COLUMNS);
            }
        }
    }
    if (columns == 0) {
        return;
    }

    // The tile pass itself draws the ground, with the map's corner on the
    // picture's corner and every cell on it; the tree tops are left out of
    // it and drawn over the whole of it afterwards, in their order.
    picture = create_bitmap_ex(colourDepth, columns * TILE_SIZE, rows * TILE_SIZE);
    clear_bitmap(picture);
    game.drawTiles(TileTarget{picture, nullptr, 0, 0, picture->w, picture->h});
    drawTallTops(game, picture, 0, 0);
}

void GroundPicture::drawView(BITMAP* view, int left, int top) const
{
    bool covered = picture != nullptr && left >= 0 && top >= 0 && left + view->w <= picture->w
                   && top + view->h <= picture->h;
    if (!covered) {
        clear_bitmap(view);
    }
    if (picture == nullptr) {
        return;
    }
    // blit clips the source to the picture, so only its overlap is copied,
    // at the place it belongs.
    int sourceX = left < 0 ? 0 : left;
    int sourceY = top < 0 ? 0 : top;
    blit(picture, view, sourceX, sourceY, sourceX - left, sourceY - top, view->w, view->h);
}

void GroundPicture::drawTallTops(const Game& game, BITMAP* destination, int left, int top) const
{
    for (int cell : tallCells) {
        int column = cell % MAP_COLUMNS;
        int row = cell / MAP_COLUMNS;
        int x = column * TILE_SIZE - left;
        int y = row * TILE_SIZE - top;
        // Only trees whose tops can reach the view.
        if (x <= -TILE_SIZE || x >= destination->w || y - 2 * TILE_SIZE >= destination->h || y <= 0) {
            continue;
        }
        drawTreeTop(game.tiles, destination, row, x, y);
    }
}

void GroundPicture::drawTallTopsWithin(const Game& game, BITMAP* destination, int left, int top,
                                       const std::vector<PictureRect>& rects) const
{
    if (tallCells.empty()) {
        return;
    }
    int clipLeft;
    int clipTop;
    int clipRight;
    int clipBottom;
    get_clip_rect(destination, &clipLeft, &clipTop, &clipRight, &clipBottom);
    for (const PictureRect& r : rects) {
        if (r.w <= 0 || r.h <= 0) {
            continue;
        }
        // A tree's boughs and top lie in the two cells above its own, so
        // the trees reaching the rectangle stand in its cells or up to two
        // rows below them; row by row, as tallCells holds them.
        int firstColumn = std::max(cellOf(left + r.x), 0);
        int lastColumn = std::min(cellOf(left + r.x + r.w - 1), MAP_COLUMNS - 1);
        int firstRow = std::max(cellOf(top + r.y), 0);
        int lastRow = std::min(cellOf(top + r.y + r.h - 1) + 2, MAP_ROWS - 1);
        set_clip_rect(destination, clipLeft, clipTop, clipRight, clipBottom);
        add_clip_rect(destination, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1);
        for (int row = firstRow; row <= lastRow; row++) {
            for (int column = firstColumn; column <= lastColumn; column++) {
                if (game.map[column][row] == TALL_CODE) {
                    drawTreeTop(game.tiles, destination, row, column * TILE_SIZE - left, row * TILE_SIZE - top);
                }
            }
        }
    }
    set_clip_rect(destination, clipLeft, clipTop, clipRight, clipBottom);
}
