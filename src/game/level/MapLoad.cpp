// The tile set, the map file and the minimap built from the map.
//
// A map file is a text grid: line n is row n, its cells from column 0 on,
// each a tile code separated by single spaces (a tab does not separate).
// Codes: -1 nothing, 0 snow, 1 frozen grass, 2 ice, 3 path (terrains blend
// with their neighbours), 4 a tall fir, 5..59 that tile alone; codes of 4
// and up stand in the way. At most 100 rows of 100 cells; the width of the
// map is the number of cells on its last line that holds any (blank lines
// at the end are not rows). A map must hold at least one
// cell, and no NUL byte. docs/levels.md has the format in full.
#include <allegro.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/level/LevelReport.h"
#include "game/level/MapRows.h"
#include "game/level/Minimap.h"
#include "support/Bitmaps.h"
#include "game/level/LevelImage.h"
#include "support/DepthColour.h"
#include "support/Fatal.h"
#include "support/NamedColour.h"
#include "support/DataPath.h"
#include "support/InputFile.h"

namespace {

// A map line is read in pieces of at most MAP_LINE_LIMIT characters and its
// line feed; a longer line goes on as the next row.
const int MAP_PIECE_SIZE = MAP_LINE_LIMIT + 2;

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

// True for a cell written as a plain whole number: an optional minus sign
// and digits, nothing else.
bool isPlainNumber(const std::string& text)
{
    size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (i == text.size() || text.size() > 11) {
        return false;
    }
    for (; i < text.size(); i++) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// What the game makes of a cell that does not say what it means.
void checkCell(LevelReport& report, long iAt, const std::string& text, int iValue)
{
    if (text.find('\t') != std::string::npos) {
        report.error(iAt, "a tab does not separate cells: the game reads this cell as "
                              + std::to_string(iValue));
    } else if (!isPlainNumber(text)) {
        report.error(iAt, "cell '" + text + "' is not a number: the game reads "
                              + std::to_string(iValue));
    } else if (iValue >= TILE_COUNT) {
        report.error(iAt, "tile code " + std::to_string(iValue)
                              + " is past the tile set (codes -1 and 0-59)");
    } else if (iValue < -1) {
        report.warning(iAt, "tile code " + std::to_string(iValue)
                                + " draws nothing: -1 is the code for no tile");
    }
}

// Stores the cells of one piece in the given row and returns how many cells
// the piece holds, at most the width of the map. Only the space separates
// cells; cells past the last column are not stored. iStart is the offset of
// the piece in the file, for the report.
int storeMapRow(TileMap& map, int row, const char* cPiece, LevelReport* report, long iStart)
{
    char cText[MAP_PIECE_SIZE];
    int iTextLength = 0;
    int iCells = 0;
    bool droppedReported = false;
    for (int i = 0;; i++) {
        char c = cPiece[i];
        bool pieceEnds = (c == '\0' || c == '\n');
        if (pieceEnds || c == ' ') {
            if (iTextLength > 0) {
                cText[iTextLength] = '\0';
                long iAt = iStart + i - iTextLength;
                if (iCells < MAP_COLUMNS) {
                    map[iCells][row] = cellValue(cText);
                    if (report != nullptr) {
                        checkCell(*report, iAt, cText, map[iCells][row]);
                    }
                    iCells++;
                } else if (report != nullptr && !droppedReported) {
                    report->error(iAt, "the map holds 100 columns: the game drops the cells"
                                       " from here on");
                    droppedReported = true;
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

// A row as the report sees it: where it starts, how many cells it holds,
// and whether it goes on a line the game cut.
struct RowShape {
    long iStart;
    int iCells;
    bool continued;
};

// Blank lines and rows whose width differs from the first row's.
void checkRowShapes(LevelReport& report, const std::vector<RowShape>& rows)
{
    size_t iLastFilled = rows.size();
    while (iLastFilled > 0 && rows[iLastFilled - 1].iCells == 0) {
        iLastFilled--;
    }
    int iWidth = -1;
    for (size_t i = 0; i < rows.size(); i++) {
        const RowShape& row = rows[i];
        if (row.iCells == 0 && i >= iLastFilled) {
            report.warning(row.iStart, "blank line at the end of the map: not a row, the map"
                                       " ends with the line before");
            return;
        }
        if (row.continued) {
            continue;
        }
        if (row.iCells == 0) {
            report.error(row.iStart, "blank line: the game reads it as a row with no cells");
        } else if (iWidth < 0) {
            iWidth = row.iCells;
        } else if (row.iCells != iWidth) {
            report.error(row.iStart, "row " + std::to_string(i) + " has "
                                         + std::to_string(row.iCells) + " cells where row 0 has "
                                         + std::to_string(iWidth));
        }
    }
}

// Rocks and fences have colours of their own on the minimap, so the way
// round them can be read from it.
const int FENCE_CODE = 10;
const int ROCK_CODE = 37;
const int GATE_CODE = 59;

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
    case ROCK_CODE:
        return LIGHT_GRAY;
    case FENCE_CODE:
    case GATE_CODE:
        return PERU;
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
    tileSheet = loadLevelImage(dataPath(TILE_SHEET_PATH).c_str());
    if (!holdsAllTiles(tileSheet)) {
        failWithFile("Tile sheet too small for 60 tiles:  %s", dataPath(TILE_SHEET_PATH).c_str());
    }
    int x = 0;
    int y = 0;
    for (int i = 0; i < TILE_COUNT; i++) {
        tiles[i] = create_bitmap(TILE_SIZE, TILE_SIZE);
        blit(tileSheet, tiles[i], x, y, 0, 0, TILE_SIZE, TILE_SIZE);
        nextTilePosition(x, y, tileSheet->w);
    }
}

bool tileSheetHoldsAllTiles(const BITMAP* sheet)
{
    return holdsAllTiles(sheet);
}

void readMapRows(FILE* stream, TileMap& map, int& width, int& height, LevelReport* report,
                 bool* holdsNul)
{
    // Rows past the last row of the map are not read: the width and height
    // always describe cells the map holds.
    width = 0;
    height = 0;
    std::vector<RowShape> rows;
    bool continued = false;
    char cPiece[MAP_PIECE_SIZE];
    long iStart = report != nullptr ? ftell(stream) : -1;
    // Blank lines at the end of the file are not rows: the map ends with its
    // last line that holds cells, and that line gives the width.
    int iRows = 0;
    int iLength = 0;
    while (iRows < MAP_ROWS && (iLength = readMapPiece(stream, cPiece, sizeof cPiece)) > 0) {
        if (holdsNul != nullptr && memchr(cPiece, '\0', iLength) != nullptr) {
            *holdsNul = true;
        }
        int iCells = storeMapRow(map, iRows, cPiece, report, iStart);
        iRows++;
        if (iCells > 0) {
            width = iCells;
            height = iRows;
        }
        if (report != nullptr) {
            rows.push_back(RowShape{iStart, iCells, continued});
            continued = cPiece[iLength - 1] != '\n';
            iStart = ftell(stream);
            int c = fgetc(stream);
            if (continued && c != EOF) {
                report->error(iStart, "line longer than " + std::to_string(MAP_LINE_LIMIT)
                                          + " characters: the game reads the rest as another row");
            }
            if (c != EOF) {
                ungetc(c, stream);
                if (iRows == MAP_ROWS) {
                    report->error(iStart, "the map holds 100 rows: the game reads no further");
                }
            }
        }
    }
    if (report != nullptr) {
        checkRowShapes(*report, rows);
    }
}

void Game::loadMap(const char* path)
{
    // The map path is one of the game's own paths, read in the data in use.
    std::string openPath = dataPath(path);
    std::string openError;
    FILE* mapFile = openInputFile(openPath.c_str(), "r", openError);
    if (mapFile == nullptr) {
        failWithFile("Failed to open map:  %s", openPath.c_str());
    }
    bool holdsNul = false;
    readMapRows(mapFile, map, mapWidth, mapHeight, nullptr, &holdsNul);
    bool readFailed = ferror(mapFile) != 0;
    fclose(mapFile);
    // A folder opens but cannot be read; a NUL byte, which no text file
    // holds, marks a picture or some other file put where the map belongs
    // (or /dev/zero); and a map of no cells would start a black world.
    if (readFailed) {
        failWithFile("Failed to open map:  %s", openPath.c_str());
    }
    if (holdsNul) {
        failWithFile("Not a text file:  %s", openPath.c_str());
    }
    if (mapWidth == 0) {
        failWithFile("Map holds no tiles:  %s", openPath.c_str());
    }
    buildMinimap();
}

void Game::buildMinimap()
{
    releaseBitmap(minimap);
    panelComposed = false;
    MinimapArea area = minimapAreaOf(*this);
    minimap = create_bitmap(area.width, area.height);
    clear_bitmap(minimap);
    // A map without rows or columns has nothing to show: the minimap stays
    // black rather than stretching a picture of no pixels.
    if (mapWidth <= 0 || mapHeight <= 0) {
        return;
    }
    int iWidth = mapWidth < MAP_COLUMNS ? mapWidth : MAP_COLUMNS;
    int iHeight = mapHeight < MAP_ROWS ? mapHeight : MAP_ROWS;
    // Each pixel takes the colour of the cell it shows, so the first and
    // last rows and columns always show, even of a map larger than the
    // minimap.
    for (int y = 0; y < area.height; y++) {
        int row = minimapCellAt(y, area.height, iHeight);
        for (int x = 0; x < area.width; x++) {
            int column = minimapCellAt(x, area.width, iWidth);
            putpixel(minimap, x, y, depthColour(minimapColour(map[column][row]), minimap));
        }
    }
}
