// The ground layer: which tiles each map cell draws, where, and in what order.
#include <allegro.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "../fixtures/render/FixtureTiles.h"
#include "support/Display.h"
#include "game/Game.h"

using fixture::lastDrawn;
using fixture::markersShown;
using std::vector;

namespace {

class TileRenderer : public ::testing::Test {
protected:
    std::unique_ptr<Game> game;

    void SetUp() override
    {
        screenWidth = 640;
        screenHeight = 480;
        game.reset(new Game());
        fixture::makeTiles(*game);
        game->view = create_bitmap(640, 400);
        game->overlay = create_bitmap(640, 400);
        clear_bitmap(game->view);
        clear_to_color(game->overlay, MAGENTA);
        // World and screen coincide: cell (c, r) is drawn at (32c, 32r).
        game->viewCentreX = 320;
        game->viewCentreY = 240;
        game->cameraX = 320;
        game->cameraY = 240;
    }

    void TearDown() override
    {
        fixture::releaseTiles(*game);
        destroy_bitmap(game->view);
        destroy_bitmap(game->overlay);
        screenWidth = 640;
        screenHeight = 480;
    }

    void setCells(const vector<vector<int>>& rows, int firstColumn, int firstRow)
    {
        for (size_t r = 0; r < rows.size(); r++) {
            for (size_t c = 0; c < rows[r].size(); c++) {
                game->map[firstColumn + c][firstRow + r] = rows[r][c];
            }
        }
    }

    vector<int> viewCell(int column, int row) { return markersShown(game->view, column * 32, row * 32); }
    int lastInCell(int column, int row) { return lastDrawn(game->view, column * 32, row * 32); }
};

TEST_F(TileRenderer, TerrainCellsDrawGroundCentreAndTheirPieces)
{
    // One terrain per case, the cell under test at (5, 5), with the expected
    // tiles as sets (order is checked through the tile drawn last).
    struct Case {
        const char* name;
        vector<vector<int>> around;  // 3 x 3 around the cell, from (4, 4)
        vector<int> tiles;
        int last;
    };
    const Case cases[] = {
        {"isolated frozen grass", {{-1, 3, -1}, {2, 1, 0}, {-1, 5, -1}}, {0, 12}, 12},
        {"ice pond inside an area, diagonals ignored", {{-1, 2, 1}, {2, 2, 2}, {3, 2, -1}}, {0, 8, 16}, 8},
        {"path with right and lower-right neighbours", {{-1, -1, -1}, {-1, 3, 3}, {-1, -1, 3}}, {0, 31, 41, 42}, 41},
        {"path with only a lower-right neighbour", {{-1, -1, -1}, {-1, 3, -1}, {-1, -1, 3}}, {0, 31, 42}, 31},
        {"grass with all eight neighbours but one side", {{1, 1, 1}, {1, 1, 1}, {1, -1, 1}},
         {0, 1, 3, 11, 12, 13, 21, 22, 23}, 22},
        {"path with its upper neighbours", {{3, 3, 3}, {-1, 3, -1}, {-1, -1, -1}}, {0, 42, 51, 52, 53}, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int column = 0; column < MAP_COLUMNS; column++) {
            for (int row = 0; row < MAP_ROWS; row++) {
                game->map[column][row] = -1;
            }
        }
        clear_bitmap(game->view);
        setCells(c.around, 4, 4);
        game->drawTiles();
        EXPECT_EQ(viewCell(5, 5), c.tiles);
        EXPECT_EQ(lastInCell(5, 5), c.last);
    }
}

TEST_F(TileRenderer, PiecesFollowTheFixedNeighbourOrder)
{
    // Every neighbour but "above" matches: the pieces come lower left, below,
    // lower right, right, left, upper left, upper right. Checked one step at a
    // time by taking away the later neighbours.
    const int expectedLast[] = {33, 32, 31, 41, 43, 53, 51};
    const int dx[] = {-1, 0, 1, 1, -1, -1, 1};
    const int dy[] = {1, 1, 1, 0, 0, -1, -1};
    for (int count = 1; count <= 7; count++) {
        SCOPED_TRACE(count);
        for (int i = 0; i < 7; i++) {
            game->map[10 + dx[i]][10 + dy[i]] = i < count ? 3 : -1;
        }
        game->map[10][10] = 3;
        clear_bitmap(game->view);
        game->drawTiles();
        EXPECT_EQ(lastInCell(10, 10), expectedLast[count - 1]);
    }
}

TEST_F(TileRenderer, BorderCellsGetSinglePiecesNeverTheAllSidesPiece)
{
    // Column 0, rows 0..2 and column 1 all grass: the cell (0, 1) has every
    // neighbour inside the map matching, but the map's edge is on its left.
    setCells({{1, 1}, {1, 1}, {1, 1}}, 0, 0);
    game->drawTiles();
    // Neighbours: below (0,2), lower right (1,2), right (1,1), upper right (1,0), above (0,0).
    EXPECT_EQ(markersShown(game->view, 0, 32), (vector<int>{0, 1, 2, 11, 12, 21, 22}));
    EXPECT_EQ(lastDrawn(game->view, 0, 32), 22);

    // The last column and row: only the left, upper-left and above pieces.
    for (int column = 97; column <= 99; column++) {
        for (int row = 97; row <= 99; row++) {
            game->map[column][row] = 2;
        }
    }
    game->cameraX = 99 * 32 + 320 - 600;
    game->cameraY = 99 * 32 + 240 - 360;
    clear_bitmap(game->view);
    game->drawTiles();
    EXPECT_EQ(markersShown(game->view, 600, 360), (vector<int>{0, 16, 17, 26, 27}));
    // (98, 98) lies inside and is surrounded: the all-sides piece.
    EXPECT_EQ(markersShown(game->view, 568, 328), (vector<int>{0, 8, 16}));
}

TEST_F(TileRenderer, OtherCodesDrawTheirTileAlone)
{
    setCells({{0, 12, 37, 59}}, 2, 2);
    game->drawTiles();
    EXPECT_EQ(viewCell(2, 2), vector<int>{0});
    EXPECT_EQ(viewCell(3, 2), vector<int>{12});
    EXPECT_EQ(viewCell(4, 2), vector<int>{37});
    EXPECT_EQ(viewCell(5, 2), vector<int>{59});
}

TEST_F(TileRenderer, CodesBeyondTheTileSetDrawNothing)
{
    setCells({{60, 61, 1000, 7}}, 2, 2);
    game->drawTiles();
    EXPECT_EQ(viewCell(2, 2), vector<int>{});
    EXPECT_EQ(viewCell(3, 2), vector<int>{});
    EXPECT_EQ(viewCell(4, 2), vector<int>{});
    EXPECT_EQ(viewCell(5, 2), vector<int>{7});
    EXPECT_EQ(getpixel(game->view, 2 * 32 + fixture::LAYER_X, 2 * 32 + fixture::LAYER_Y), 0);
}

TEST_F(TileRenderer, TallTilesPutTheirUpperPartsOnTheOverlay)
{
    game->map[3][0] = 4;
    game->map[5][1] = 4;
    game->map[7][5] = 4;
    game->drawTiles();
    for (int column : {3, 5, 7}) {
        SCOPED_TRACE(column);
        int row = column == 3 ? 0 : column == 5 ? 1 : 5;
        EXPECT_EQ(viewCell(column, row), (vector<int>{0, 29}));
        EXPECT_EQ(lastInCell(column, row), 29);
        EXPECT_EQ(markersShown(game->overlay, column * 32, row * 32), vector<int>{});
    }
    // Row 0: nothing above. Row 1: the middle one cell higher, no top.
    EXPECT_EQ(markersShown(game->overlay, 5 * 32, 0), vector<int>{19});
    EXPECT_EQ(markersShown(game->view, 5 * 32, 0), vector<int>{});
    // Further down: middle and top on the overlay, nothing of them on the view.
    EXPECT_EQ(markersShown(game->overlay, 7 * 32, 4 * 32), vector<int>{19});
    EXPECT_EQ(markersShown(game->overlay, 7 * 32, 3 * 32), vector<int>{9});
    EXPECT_EQ(markersShown(game->view, 7 * 32, 4 * 32), vector<int>{});
}

TEST_F(TileRenderer, TallTileBelowTheViewStillShowsItsTop)
{
    // Cell row 13 at screen y 416: the trunk is clipped away, the top lands on
    // overlay rows 352..383 and the middle on rows 384..399.
    game->cameraY = 240 - 0;
    game->viewCentreY = 240 + 416 - 13 * 32;
    game->map[4][13] = 4;
    game->drawTiles();
    EXPECT_EQ(markersShown(game->overlay, 128, 352), vector<int>{9});
    EXPECT_EQ(lastDrawn(game->overlay, 128, 352), 9);
    // Only the middle tile's marker rows 385..387 fall inside the overlay.
    EXPECT_TRUE(fixture::showsMarker(game->overlay, 128, 384, 19));
    int blank = 0;
    for (int y = 0; y < 400; y++) {
        for (int x = 0; x < 640; x++) {
            blank += getpixel(game->view, x, y) == 0;
        }
    }
    EXPECT_EQ(blank, 640 * 400);
}

TEST_F(TileRenderer, LowerTallTilesCoverTheUpperOnesOnTheOverlay)
{
    // Two trees in one column, one cell apart: the lower tree's top lands on
    // the upper tree's middle and is drawn later.
    game->map[6][4] = 4;
    game->map[6][5] = 4;
    game->drawTiles();
    EXPECT_EQ(lastDrawn(game->overlay, 6 * 32, 3 * 32), 9);
    EXPECT_EQ(lastDrawn(game->overlay, 6 * 32, 4 * 32), 19);
}

TEST_F(TileRenderer, CellsNearTheScreenEdgesAreCulledByTheScreenSize)
{
    // The view is drawn on a sub-bitmap 64 pixels into a wider picture, and
    // its left clip edge is opened to -64, so that a tile at screen x -32 is
    // seen (at x 32 of the picture) when it is drawn.
    BITMAP* picture = create_bitmap(704, 400);
    clear_bitmap(picture);
    BITMAP* view = create_sub_bitmap(picture, 64, 0, 640, 400);
    view->cl = -64;
    destroy_bitmap(game->view);
    game->view = view;

    game->cameraX = 320 + 32 * 3 + 32;  // column 3 at screen x -32
    game->map[3][2] = 37;
    game->map[3][4] = 37;
    game->cameraY = 240;
    game->drawTiles();
    EXPECT_TRUE(fixture::showsMarker(picture, 32, 64, 37)) << "a cell at screen x -32 is drawn";

    clear_bitmap(picture);
    game->cameraX += 1;  // now at -33
    game->drawTiles();
    EXPECT_FALSE(fixture::showsMarker(picture, 31, 64, 37)) << "a cell at screen x -33 is skipped";

    // The right and bottom bounds are the screen size, not the view's.
    clear_bitmap(picture);
    game->cameraX = 320;
    screenWidth = 320;
    game->map[9][1] = 38;
    game->map[10][1] = 38;
    game->drawTiles();
    EXPECT_TRUE(fixture::showsMarker(view, 9 * 32, 32, 38));
    EXPECT_FALSE(fixture::showsMarker(view, 10 * 32, 32, 38));

    // A tall tile at screen y 440 would show its top at overlay row 376.
    screenWidth = 640;
    screenHeight = 440;
    game->viewCentreY = 240 + 440 - 13 * 32;
    game->map[15][13] = 4;
    game->map[16][13] = -1;
    game->drawTiles();
    EXPECT_EQ(markersShown(game->overlay, 15 * 32, 376), vector<int>{});
    game->viewCentreY -= 1;  // screen y 439 passes
    game->drawTiles();
    EXPECT_EQ(markersShown(game->overlay, 15 * 32, 375), vector<int>{9});

    destroy_bitmap(view);
    destroy_bitmap(picture);
    game->view = create_bitmap(640, 400);
}

TEST_F(TileRenderer, EveryCellOfTheGridIsVisitedWhateverTheMapSize)
{
    // mapWidth and mapHeight stay 0: the pass still draws cells they do not cover.
    game->mapWidth = 0;
    game->mapHeight = 0;
    game->cameraX = 320 + 80 * 32;
    game->cameraY = 240 + 90 * 32;
    game->map[99][99] = 40;
    game->drawTiles();
    EXPECT_EQ(markersShown(game->view, 19 * 32, 9 * 32), vector<int>{40});
}

// The pass draws into the target it is given, the world point (left, top)
// at its corner, and leaves the game's view, overlay, camera and screen size
// alone; with no overlay the tree tops are left out.
TEST_F(TileRenderer, DrawsIntoTheTargetItIsGiven)
{
    setCells({{12, -1, 4}}, 3, 4);  // tile 12 at (3, 4), a tall tree at (5, 4)
    BITMAP* target = create_bitmap(160, 96);
    clear_bitmap(target);
    game->drawTiles(TileTarget{target, nullptr, 64, 96, target->w, target->h});
    EXPECT_EQ(markersShown(target, 3 * 32 - 64, 4 * 32 - 96), (vector<int>{12}));
    EXPECT_EQ(markersShown(target, 5 * 32 - 64, 4 * 32 - 96), (vector<int>{0, 29}));
    EXPECT_TRUE(markersShown(game->view, 3 * 32, 4 * 32).empty());
    EXPECT_EQ(getpixel(game->overlay, 5 * 32 + 5, 3 * 32 + 5), MAGENTA);
    EXPECT_EQ(game->cameraX, 320);
    EXPECT_EQ(game->cameraY, 240);
    EXPECT_EQ(screenWidth, 640);
    EXPECT_EQ(screenHeight, 480);
    destroy_bitmap(target);
}

} // namespace
