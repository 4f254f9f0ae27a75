// Feeds arbitrary bytes to the map loader as the map file and compares what
// it stores with a plain restatement of the map rules: lines cut into
// pieces of at most 300 characters, a carriage return before a line feed
// part of the line end, only the space separating cells, each cell read as
// atoi reads it, at most 100 rows and 100 cells a row; blank lines at the
// end no rows, the width that of the last row holding cells; a map that
// holds no cell, or a NUL byte in the rows read, refused.
#include <allegro.h>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "game/Game.h"

namespace {

const char* const MAP_INPUT_NAME = "fuzz-map.txt";

struct ExpectedMap {
    std::vector<std::vector<int>> rows;  // every row read
    int width = 0;   // cells on the last row holding any
    int height = 0;  // rows up to that one
    bool holdsNul = false;  // in the rows the loader reads
    int cells = 0;
};

int atoiPinned(const std::string& cell)
{
    long long value = strtoll(cell.c_str(), nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

ExpectedMap expectedMap(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') {
            continue;
        }
        text += static_cast<char>(data[i]);
    }
    ExpectedMap map;
    size_t at = 0;
    while (at < text.size() && map.rows.size() < 100) {
        size_t lineEnd = text.find('\n', at);
        size_t pieceEnd = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        if (pieceEnd - at > 300) {
            pieceEnd = at + 300;
        }
        std::string piece = text.substr(at, pieceEnd - at);
        at = pieceEnd;
        map.holdsNul = map.holdsNul || piece.find('\0') != std::string::npos;
        piece = piece.substr(0, piece.find_first_of(std::string("\n\0", 2)));
        std::vector<int> cells;
        size_t start = 0;
        while (start <= piece.size()) {
            size_t space = piece.find(' ', start);
            std::string cell = piece.substr(start, space == std::string::npos ? std::string::npos : space - start);
            if (!cell.empty() && cells.size() < 100) {
                cells.push_back(atoiPinned(cell));
            }
            if (space == std::string::npos) {
                break;
            }
            start = space + 1;
        }
        map.cells += static_cast<int>(cells.size());
        map.rows.push_back(cells);
        if (!cells.empty()) {
            map.width = static_cast<int>(cells.size());
            map.height = static_cast<int>(map.rows.size());
        }
    }
    return map;
}

void mismatch(const char* what)
{
    fprintf(stderr, "map loader disagrees with the map rules: %s\n", what);
    abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpFuzzWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFuzzFile(MAP_INPUT_NAME, data, size);
    ExpectedMap expected = expectedMap(data, size);
    // A map with a NUL byte, or with no cells, is refused with a message.
    bool refused = expected.holdsNul || expected.cells == 0;
    Game game;
    try {
        game.loadMap(MAP_INPUT_NAME);
    } catch (const FuzzFatalEnd&) {
        if (!refused) {
            mismatch("a map the rules accept was refused");
        }
        return 0;
    }
    if (refused) {
        mismatch("a map without cells, or with a NUL byte, was accepted");
    }
    checkLoadedGame(game);

    if (game.mapHeight != expected.height) {
        mismatch("height");
    }
    if (game.mapWidth != expected.width) {
        mismatch("width");
    }
    for (int row = 0; row < MAP_ROWS; row++) {
        for (int column = 0; column < MAP_COLUMNS; column++) {
            bool named = row < static_cast<int>(expected.rows.size())
                         && column < static_cast<int>(expected.rows[row].size());
            int code = named ? expected.rows[row][column] : -1;
            if (game.map[column][row] != code) {
                mismatch("cell");
            }
        }
    }
    return 0;
}
