// Reading a map file's rows into a tile map, the one way the game and the
// level checker read maps.
#pragma once

#include <cstdio>

#include "game/Game.h"

class LevelReport;
struct BITMAP;

// Reads the lines of the file as rows from row 0 on, as loadMap does: at
// most 100 rows of 100 cells; width is the number of cells on the last row
// holding cells, height the number of rows up to it (blank lines at the end
// are not rows). Cells the file does not name keep their
// value. With a report, also says what the game cuts, mends or skips: cut
// lines, cells that are no plain number, tab separators, codes past the
// tile set, blank lines, rows of different widths, cells and rows past the
// map's edge. With holdsNul, notes whether a row held a NUL byte.
void readMapRows(FILE* stream, TileMap& map, int& width, int& height,
                 LevelReport* report = nullptr, bool* holdsNul = nullptr);

// The longest map line, in characters before its line end, that the game
// reads as one row: 100 cells of two characters ("-1", "59") with a space
// between each, so that every row the format allows is read whole.
const int MAP_LINE_LIMIT = 299;

// True when the tile sheet holds the 60 tiles the game cuts from it.
bool tileSheetHoldsAllTiles(const BITMAP* sheet);
