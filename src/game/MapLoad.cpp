// The tile set, the map file and the minimap built from the map.
//
// A map file is a text grid: line n is row n, its cells from column 0 on,
// each a tile code separated by single spaces (a tab does not separate).
// Codes: -1 nothing, 0 snow, 1 frozen grass, 2 ice, 3 path (terrains blend
// with their neighbours), 4 a tall fir, 5..59 that tile alone; codes of 4
// and up stand in the way. At most 100 rows of 100 cells; the width of the
// map is the number of cells on its last line. A map must hold at least one
// cell, and no NUL byte.
#include <allegro.h>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "game/Game.h"
#include "support/Bitmaps.h"
#include "game/LevelImage.h"
#include "support/DepthColour.h"
#include "support/Fatal.h"
#include "support/NamedColour.h"

namespace {

const char* const TILE_SHEET_PATH = ".//Data//GFX//tilemap.pcx";

// A map line is read in pieces of at most 199 characters; a longer line
// goes on as the next row.
const int MAP_PIECE_SIZE = 200;

const int MINIMAP_SIZE = 80;

// Tiles are cut row by row, left to right, as far as the sheet is wide.
void nextTilePosition(int& x, int& y, int iSheetWidth)
{
    x += TILE_SIZE;
    if (x >= iSheetWidth) {
        x = 0;
        y += TILE_SIZE;
    }
}

// True when every tile the cut visits lies wholly on the sheet. A sheet too
// narrow or too short would leave tiles partly undrawn.
bool holdsAllTiles(const BITMAP* sheet)
{
    int x = 0;
    int y = 0;
    for (int i = 0; i < TILE_COUNT; i++) {
        if (x + TILE_SIZE > sheet->w || y + TILE_SIZE > sheet->h) {
            return false;
        }
        nextTilePosition(x, y, sheet->w);
    }
    return true;
}

// The next character as a text read sees it: a carriage return directly
// before a line feed belongs to the line end, as in a file written on
// Windows.
int readTextChar(FILE* stream)
{
    int c = fgetc(stream);
    if (c == '\r') {
        int next = fgetc(stream);
        if (next == '\n') {
            return '\n';
        }
        if (next != EOF) {
            ungetc(next, stream);
        }
    }
    return c;
}

// The next piece of the file: the characters up to and including the next
// line feed, but at most size - 1 of them. Returns how many characters the
// piece holds (a NUL byte among them too), 0 at the end of the file.
int readMapPiece(FILE* stream, char* cPiece, int size)
{
    int iLength = 0;
    while (iLength < size - 1) {
        int c = readTextChar(stream);
        if (c == EOF) {
            break;
        }
        cPiece[iLength] = static_cast<char>(c);
        iLength++;
        if (c == '\n') {
            break;
        }
    }
    cPiece[iLength] = '\0';
    return iLength;
}

// A cell's tile code as atoi reads it: leading white space, an optional
// sign, digits up to the first other character; no digits give 0. Codes
// beyond the range of int are pinned to its ends.
int cellValue(const char* cText)
{
    long iValue = strtol(cText, nullptr, 10);
    if (iValue > INT_MAX) {
        return INT_MAX;
    }
    if (iValue < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(iValue);
}

// Stores the cells of one piece in the given row and returns how many cells
// the piece holds, at most the width of the map. Only the space separates
// cells; cells past the last column are not stored.
int storeMapRow(TileMap& map, int row, const char* cPiece)
{
    char cText[MAP_PIECE_SIZE];
    int iTextLength = 0;
    int iCells = 0;
    for (int i = 0;; i++) {
        char c = cPiece[i];
        bool pieceEnds = (c == '\0' || c == '\n');
        if (pieceEnds || c == ' ') {
            if (iTextLength > 0) {
                cText[iTextLength] = '\0';
                if (iCells < MAP_COLUMNS) {
                    map[iCells][row] = cellValue(cText);
                    iCells++;
                }
                iTextLength = 0;
            }
            if (pieceEnds) {
                return iCells;
            }
        } else {
            cText[iTextLength] = c;
            iTextLength++;
        }
    }
}

int minimapColour(int iCode)
{
    switch (iCode) {
    case 1:
        return DARK_GREEN;
    case 2:
        return BLUE;
    case 3:
        return WHITE;
    case 4:
        return BROWN;
    default:
        return GREEN;
    }
}

} // namespace

void Game::loadTileSet()
{
    releaseBitmap(tileSheet);
    for (int i = 0; i < TILE_COUNT; i++) {
        releaseBitmap(tiles[i]);
    }
    tileSheet = loadLevelImage(TILE_SHEET_PATH);
    if (!holdsAllTiles(tileSheet)) {
        failWithFile("Tile sheet too small for 60 tiles:  %s", TILE_SHEET_PATH);
    }
    int x = 0;
    int y = 0;
    for (int i = 0; i < TILE_COUNT; i++) {
        tiles[i] = create_bitmap(TILE_SIZE, TILE_SIZE);
        blit(tileSheet, tiles[i], x, y, 0, 0, TILE_SIZE, TILE_SIZE);
        nextTilePosition(x, y, tileSheet->w);
    }
}

void Game::loadMap(const char* path)
{
    FILE* mapFile = fopen(path, "r");
    if (mapFile == nullptr) {
        failWithFile("Failed to open map:  %s", path);
    }
    // Rows past the last row of the map are not read: the width and height
    // always describe cells the map holds.
    mapWidth = 0;
    mapHeight = 0;
    int iCells = 0;
    bool holdsNul = false;
    char cPiece[MAP_PIECE_SIZE];
    int iLength = 0;
    while (mapHeight < MAP_ROWS && (iLength = readMapPiece(mapFile, cPiece, sizeof cPiece)) > 0) {
        holdsNul = holdsNul || memchr(cPiece, '\0', iLength) != nullptr;
        mapWidth = storeMapRow(map, mapHeight, cPiece);
        iCells += mapWidth;
        mapHeight++;
    }
    bool readFailed = ferror(mapFile) != 0;
    fclose(mapFile);
    // A folder opens but cannot be read; a NUL byte, which no text file
    // holds, marks a picture or some other file put where the map belongs
    // (or /dev/zero); and a map of no cells would start a black world.
    if (readFailed) {
        failWithFile("Failed to open map:  %s", path);
    }
    if (holdsNul) {
        failWithFile("Not a text file:  %s", path);
    }
    if (iCells == 0) {
        failWithFile("Map holds no tiles:  %s", path);
    }
    buildMinimap();
}

void Game::buildMinimap()
{
    releaseBitmap(minimap);
    minimap = create_bitmap(MINIMAP_SIZE, MINIMAP_SIZE);
    clear_bitmap(minimap);
    // A map without rows or columns has nothing to show: the minimap stays
    // black rather than stretching a picture of no pixels.
    if (mapWidth <= 0 || mapHeight <= 0) {
        return;
    }
    int iWidth = mapWidth < MAP_COLUMNS ? mapWidth : MAP_COLUMNS;
    int iHeight = mapHeight < MAP_ROWS ? mapHeight : MAP_ROWS;
    BITMAP* cells = create_bitmap(iWidth, iHeight);
    for (int row = 0; row < iHeight; row++) {
        for (int column = 0; column < iWidth; column++) {
            putpixel(cells, column, row, depthColour(minimapColour(map[column][row]), cells));
        }
    }
    stretch_blit(cells, minimap, 0, 0, iWidth, iHeight, 0, 0, MINIMAP_SIZE, MINIMAP_SIZE);
    destroy_bitmap(cells);
}
