// Writes the first level into the folder given on the command line:
//   make-level Data/Levels
// gives Data/Levels/level1.txt (header, blocks, characters) and
// Data/Levels/level1map.txt (the tile grid) from tools/level/Level1.h.
// Before writing it checks what the game cannot check for itself: every
// map line fits the loader's line buffer, every character and block stands
// on a walkable cell of its own, the player's start cell is free, and every
// message is one word that fits on one line of the message box.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/level/MapRows.h"
#include "level/Level1.h"

namespace {

const int MAX_CELLS = 100;        // the game's map is 100 x 100 cells
const int MAX_MAP_LINE = MAP_LINE_LIMIT;  // characters before the line feed
const int MAX_MESSAGE_LINE = 77;  // the message box breaks lines of 78 or more
const int WALKABLE_BELOW = 4;     // codes 4 and up block
const char* const MAP_PATH_WORD = ".//Data//Levels//level1map.txt";

void fail(const std::string& why)
{
    std::fprintf(stderr, "make-level: %s\n", why.c_str());
    std::exit(1);
}

typedef std::vector<std::vector<int>> Grid;  // [row][column]

Grid buildGrid()
{
    const int rows = static_cast<int>(sizeof level1::ART / sizeof level1::ART[0]);
    const int columns = static_cast<int>(std::strlen(level1::ART[0]));
    if (rows > MAX_CELLS || columns > MAX_CELLS)
        fail("map larger than 100 x 100");
    Grid grid(rows, std::vector<int>(columns, -1));
    for (int r = 0; r < rows; r++) {
        if (static_cast<int>(std::strlen(level1::ART[r])) != columns)
            fail("map row " + std::to_string(r) + " has a different width");
        for (int c = 0; c < columns; c++) {
            bool known = false;
            for (const level1::LegendEntry& entry : level1::LEGEND) {
                if (entry.symbol == level1::ART[r][c]) {
                    grid[r][c] = entry.code;
                    known = true;
                }
            }
            if (!known)
                fail(std::string("unknown map symbol '") + level1::ART[r][c] + "' at column " +
                     std::to_string(c) + ", row " + std::to_string(r));
        }
    }
    return grid;
}

// Characters may stand in rows 1 and below (the world starts at y = 32); a
// block in row 0 or column 0 could never be pushed.
void claimCell(const Grid& grid, std::set<std::pair<int, int>>& taken, int column, int row,
               const std::string& what)
{
    if (row < 1 || column < 1 || row >= static_cast<int>(grid.size()) ||
        column >= static_cast<int>(grid[0].size()))
        fail(what + " is outside the map");
    if (grid[row][column] >= WALKABLE_BELOW)
        fail(what + " stands on a blocking tile");
    if (!taken.insert(std::make_pair(column, row)).second)
        fail(what + " shares its cell");
}

bool isKeyword(const std::string& word)
{
    static const char* const keywords[] = {"HUNT", "RANDOM", "TEMP", "FROZEN", "BOUNCE_HORIZONTAL",
                                           "BOUNCE_VERTICAL", "WALL_LEFT", "WALL_RIGHT", "ARCHER",
                                           "RAM"};
    for (const char* keyword : keywords) {
        if (word == keyword)
            return true;
    }
    return false;
}

void checkMessage(const std::string& message)
{
    if (message.empty() || static_cast<int>(message.size()) > MAX_MESSAGE_LINE)
        fail("message too long for one line: " + message);
    for (char ch : message) {
        if (std::isspace(static_cast<unsigned char>(ch)) || !std::isprint(static_cast<unsigned char>(ch)))
            fail("message is not one printable word: " + message);
    }
}

void checkRecords(const Grid& grid)
{
    std::set<std::pair<int, int>> taken;
    claimCell(grid, taken, level1::START_COLUMN, level1::START_ROW, "the player's start");
    for (const level1::BlockPlacement& b : level1::BLOCKS) {
        std::string what = "block at " + std::to_string(b.column) + "," + std::to_string(b.row);
        claimCell(grid, taken, b.column, b.row, what);
        if (b.tile < 44 || b.tile > 47)
            fail(what + " is not a block picture");
    }
    for (const level1::NpcPlacement& n : level1::NPCS) {
        std::string what = std::string(n.keyword) + " at " + std::to_string(n.column) + "," +
                           std::to_string(n.row);
        claimCell(grid, taken, n.column, n.row, what);
        if (!isKeyword(n.keyword))
            fail(what + " has an unknown behaviour");
        checkMessage(n.message);
    }
}

std::string mapText(const Grid& grid)
{
    std::string text;
    for (const std::vector<int>& row : grid) {
        std::string line;
        for (size_t c = 0; c < row.size(); c++)
            line += (c ? " " : "") + std::to_string(row[c]);
        if (static_cast<int>(line.size()) > MAX_MAP_LINE)
            fail("a map line is too long for the game's line buffer");
        text += line + "\n";
    }
    return text;
}

std::string levelText(const Grid& grid)
{
    std::string text;
    // Header: four entries of a name and two numbers; the game keeps them
    // but reads nothing from them.
    text += "Holly_Hollow 1 1\n";
    text += "Snowy_Village " + std::to_string(grid[0].size()) + " " + std::to_string(grid.size()) + "\n";
    text += "Start " + std::to_string(level1::START_COLUMN) + " " + std::to_string(level1::START_ROW) + "\n";
    text += "Version 1 0\n";
    text += std::string(MAP_PATH_WORD) + "\n";
    text += std::to_string(sizeof level1::BLOCKS / sizeof level1::BLOCKS[0]) + "\n";
    for (const level1::BlockPlacement& b : level1::BLOCKS) {
        text += std::to_string(b.column) + " " + std::to_string(b.row) + " " + std::to_string(b.tile) +
                " " + std::to_string(b.moveDelay) + " " + (b.slides ? "true" : "false") + "\n";
    }
    text += std::to_string(sizeof level1::NPCS / sizeof level1::NPCS[0]) + "\n";
    for (const level1::NpcPlacement& n : level1::NPCS) {
        text += std::string(n.keyword) + " " + std::to_string(n.column + 1) + " " +
                std::to_string(n.row) + " " + std::to_string(n.talk) + " " +
                std::to_string(n.moveDelay) + " " + std::to_string(n.animDelay) + " " + n.message +
                "\n";
    }
    for (const level1::Lantern& l : level1::LANTERNS) {
        text += "CHECKPOINT " + std::to_string(l.column) + " " + std::to_string(l.row) + "\n";
    }
    return text;
}

void writeFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        fail("cannot write " + path);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written)
        fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-level OUTPUT_FOLDER\n");
        return 2;
    }
    Grid grid = buildGrid();
    checkRecords(grid);
    std::string folder = argv[1];
    writeFile(folder + "/level1map.txt", mapText(grid));
    writeFile(folder + "/level1.txt", levelText(grid));
    std::printf("level1: %zu x %zu cells, %zu blocks, %zu characters\n", grid[0].size(), grid.size(),
                sizeof level1::BLOCKS / sizeof level1::BLOCKS[0],
                sizeof level1::NPCS / sizeof level1::NPCS[0]);
    return 0;
}
