// The map file: which cells each line gives, how big the map counts, and the
// minimap drawn from it.
#include <allegro.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "LevelTestWorld.h"
#include "game/Game.h"
#include "support/NamedColour.h"

using levelworld::LevelWorld;

namespace {

struct Cell {
    int column;
    int row;
    int code;
};

struct MapCase {
    const char* what;
    std::string text;
    std::vector<Cell> cells;  // every other cell stays -1
    int width;
    int height;
};

std::string repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; i++) {
        result += text;
    }
    return result;
}

class MapLoadTest : public ::testing::Test {
protected:
    LevelWorld world;
    std::unique_ptr<Game> game{new Game()};

    void load(const std::string& text)
    {
        world.write("map.txt", text);
        game->loadMap("map.txt");
    }

    // The cells the map holds, column by column.
    std::vector<Cell> storedCells() const
    {
        std::vector<Cell> cells;
        for (int column = 0; column < MAP_COLUMNS; column++) {
            for (int row = 0; row < MAP_ROWS; row++) {
                if (game->map[column][row] != -1) {
                    cells.push_back({column, row, game->map[column][row]});
                }
            }
        }
        return cells;
    }
};

std::string describe(const std::vector<Cell>& cells)
{
    std::string text;
    for (const Cell& cell : cells) {
        text += "[" + std::to_string(cell.column) + "][" + std::to_string(cell.row) + "]=" +
                std::to_string(cell.code) + " ";
    }
    return text;
}

std::vector<Cell> sortedByColumn(std::vector<Cell> cells)
{
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    return cells;
}

TEST_F(MapLoadTest, LinesGiveRowsOfSpaceSeparatedCells)
{
    std::vector<Cell> tenThenThree;
    for (int column = 0; column < 10; column++) {
        tenThenThree.push_back({column, 0, column});
    }
    tenThenThree.push_back({0, 1, 1});
    tenThenThree.push_back({1, 1, 2});
    tenThenThree.push_back({2, 1, 3});

    const MapCase cases[] = {
        {"two rows of three", "1 2 3\n4 5 6\n",
         {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {0, 1, 4}, {1, 1, 5}, {2, 1, 6}}, 3, 2},
        {"runs of spaces, leading and trailing spaces", " 1  2 \n", {{0, 0, 1}, {1, 0, 2}}, 2, 1},
        {"a tab does not separate", "7\t8\n", {{0, 0, 7}}, 1, 1},
        {"letters count as 0, digits up to the first letter", "ab 12x -3 +4 - \n",
         {{0, 0, 0}, {1, 0, 12}, {2, 0, -3}, {3, 0, 4}, {4, 0, 0}}, 5, 1},
        {"carriage return before line feed ends the line", "1 2 \r\n3 4\r\n",
         {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}}, 2, 2},
        {"a lone carriage return is part of a cell", "5 \r 6\n", {{0, 0, 5}, {1, 0, 0}, {2, 0, 6}}, 3, 1},
        {"last line without a line feed", "1 2\n3", {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}}, 1, 2},
        {"blank line in between is an empty row", "1\n\n2\n", {{0, 0, 1}, {0, 2, 2}}, 1, 3},
        {"a blank line at the end is no row", "1 2\n\n", {{0, 0, 1}, {1, 0, 2}}, 2, 1},
        {"nor are several, or lines of spaces", "1 2\n3 4 5\n\n  \n\n", {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}, {2, 1, 5}}, 3, 2},
        {"a blank line in between still is", "1\n\n2\n\n", {{0, 0, 1}, {0, 2, 2}}, 1, 3},
        {"width comes from the last line", "0 1 2 3 4 5 6 7 8 9\n1 2 3\n", tenThenThree, 3, 2},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset(new Game());
        load(c.text);
        EXPECT_EQ(describe(storedCells()), describe(sortedByColumn(c.cells)));
        EXPECT_EQ(game->mapWidth, c.width);
        EXPECT_EQ(game->mapHeight, c.height);
    }
}

TEST_F(MapLoadTest, ARowOfAHundredCellsOfAnyCodeIsOneRow)
{
    // The widest rows the format allows: 100 cells of the longest codes.
    const std::string cases[] = {
        repeat("1 ", 99) + "1",    // 199 characters
        repeat("-1 ", 99) + "-1",  // 299 characters
        repeat("59 ", 99) + "59",
        repeat("0 ", 50) + repeat("-1 ", 49) + "-1",
    };
    for (const std::string& row : cases) {
        for (const char* end : {"\n", "\r\n"}) {
            SCOPED_TRACE(row.substr(0, 12) + "... of " + std::to_string(row.size()) + " characters");
            game.reset(new Game());
            load(row + end + "7\n");
            EXPECT_EQ(game->mapHeight, 2);
            EXPECT_EQ(game->map[99][0], atoi(row.c_str() + row.rfind(' ') + 1));
            EXPECT_EQ(game->map[0][1], 7);
        }
    }
}

TEST_F(MapLoadTest, LinesAreReadIn300CharacterPieces)
{
    // Past 299 characters the line is cut: a line of 300 characters is one
    // row, and its line feed alone is a second, empty row.
    std::string exact = repeat("10 ", 99) + "103";
    ASSERT_EQ(exact.size(), 300u);
    load(exact + "\n7\n");
    EXPECT_EQ(game->mapHeight, 3);
    EXPECT_EQ(game->map[99][0], 103);
    EXPECT_EQ(game->map[0][1], -1);
    EXPECT_EQ(game->map[0][2], 7);

    // A cell across the cut becomes two cells, on two rows.
    game.reset(new Game());
    load(repeat("10 ", 99) + "1023 4\n");
    EXPECT_EQ(game->mapHeight, 2);
    EXPECT_EQ(game->map[99][0], 102);
    EXPECT_EQ(game->map[0][1], 3);
    EXPECT_EQ(game->map[1][1], 4);
    EXPECT_EQ(game->mapWidth, 2);
}

TEST_F(MapLoadTest, RowsPastTheHundredthAreNotRead)
{
    std::string text;
    for (int row = 0; row < 130; row++) {
        text += row < 99 ? "1 2 3 4\n" : row == 99 ? "5 6\n" : "7 8 9\n";
    }
    load(text);
    EXPECT_EQ(game->mapHeight, 100);
    EXPECT_EQ(game->mapWidth, 2);  // from row 99, the last row the map holds
    EXPECT_EQ(game->map[0][99], 5);
    EXPECT_EQ(game->map[2][99], -1);
}

TEST_F(MapLoadTest, ALoadCountsAfresh)
{
    load("1 2 3\n4 5 6\n7 8 9\n");
    load("1\n");
    EXPECT_EQ(game->mapWidth, 1);
    EXPECT_EQ(game->mapHeight, 1);
    load("5 6\n7\n\n");
    EXPECT_EQ(game->mapWidth, 1);
    EXPECT_EQ(game->mapHeight, 2);
}

TEST_F(MapLoadTest, MissingMapEndsTheGameNamingIt)
{
    EXPECT_EXIT(
        {
            dup2(2, 1);
            game->loadMap("no-such-map.txt");
        },
        ::testing::ExitedWithCode(1), "Failed to open map:  no-such-map.txt");
}

// Files that open but hold no map: each ends the game with a message naming
// the file, instead of starting a black world.
TEST_F(MapLoadTest, UnusableMapEndsTheGameNamingIt)
{
    const std::string noTiles = "^holly-hollow: Map holds no tiles:  map\\.txt\n$";
    const std::string notText = "^holly-hollow: Not a text file:  map\\.txt\n$";
    const std::string cannotRead = "^holly-hollow: Failed to open map:  map\\.txt\n$";
    struct UnusableCase {
        const char* what;
        std::string text;  // the map file, unless kind says otherwise
        const char* kind;  // "text", "folder", "fifo" or a device the map links to
        const std::string& message;
    };
    std::string picture = "\x0a\x05\x01\x08" + std::string(60, '\0') + "\xff\x40 12 7\n";
    const UnusableCase cases[] = {
        {"an empty file", "", "text", noTiles},
        {"only line ends", "\n\n\r\n\n", "text", noTiles},
        {"only spaces", "   \n \n  ", "text", noTiles},
        {"a hundred empty rows before the cells", std::string(100, '\n') + "1 2 3\n", "text", noTiles},
        {"a picture's bytes", picture, "text", notText},
        {"cells and then a NUL byte", "1 2 3\n4 5\n" + std::string(1, '\0') + "6\n", "text", notText},
        // No file but a regular one is read: the others are refused at once,
        // never read without end (/dev/zero) or waited on (a FIFO).
        {"a folder", "", "folder", cannotRead},
        {"/dev/zero", "", "/dev/zero", cannotRead},
        {"/dev/null", "", "/dev/null", cannotRead},
        {"a FIFO with no writer", "", "fifo", cannotRead},
    };
    for (const UnusableCase& c : cases) {
        SCOPED_TRACE(c.what);
        remove("map.txt");
        rmdir("map.txt");
        if (strcmp(c.kind, "folder") == 0) {
            ASSERT_EQ(mkdir("map.txt", 0755), 0);
        } else if (strcmp(c.kind, "fifo") == 0) {
            ASSERT_EQ(mkfifo("map.txt", 0644), 0);
        } else if (c.kind[0] == '/') {
            ASSERT_EQ(symlink(c.kind, "map.txt"), 0);
        } else {
            world.write("map.txt", c.text);
        }
        EXPECT_EXIT(
            {
                dup2(2, 1);
                setvbuf(stdout, nullptr, _IONBF, 0);
                game->loadMap("map.txt");
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

int expectedMinimapColour(int code)
{
    switch (code) {
    case 1:
        return DARK_GREEN;
    case 2:
        return BLUE;
    case 3:
        return WHITE;
    case 4:
        return BROWN;
    case 37:  // rocks
        return LIGHT_GRAY;
    case 10:  // fences and gates
    case 59:
        return PERU;
    default:
        return GREEN;
    }
}

TEST_F(MapLoadTest, MinimapStretchesEachCellToItsColouredBlock)
{
    // 48 x 33 cells have the slot's own proportions and fill its 96 x 66
    // pixels: 2 x 2 pixels a cell. Rocks, fences and gates have colours of
    // their own.
    const int codes[] = {-1, 0, 1, 2, 3, 4, 7, 37, 10, 59};
    auto codeAt = [&](int column, int row) { return codes[(column + 3 * row) % 10]; };
    std::string text;
    for (int row = 0; row < 33; row++) {
        for (int column = 0; column < 48; column++) {
            text += std::to_string(codeAt(column, row)) + (column < 47 ? " " : "\n");
        }
    }
    load(text);
    ASSERT_EQ(game->mapWidth, 48);
    ASSERT_EQ(game->mapHeight, 33);
    ASSERT_NE(game->minimap, nullptr);
    ASSERT_EQ(game->minimap->w, 96);
    ASSERT_EQ(game->minimap->h, 66);
    int wrong = 0;
    for (int y = 0; y < 66; y++) {
        for (int x = 0; x < 96; x++) {
            if (getpixel(game->minimap, x, y) != expectedMinimapColour(codeAt(x / 2, y / 2))) {
                wrong++;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "minimap pixels not the colour of their cell";
}

TEST_F(MapLoadTest, MinimapShowsOnlyTheColumnsOfTheMapWidth)
{
    // The first row has 4 cells, the last one only 2: the minimap is of a
    // 2 x 2 map, a square of the slot's height, and the third column is
    // not shown.
    load("1 1 2 2\n3 3\n");
    ASSERT_EQ(game->minimap->w, 66);
    ASSERT_EQ(game->minimap->h, 66);
    EXPECT_EQ(getpixel(game->minimap, 65, 0), DARK_GREEN);
    EXPECT_EQ(getpixel(game->minimap, 0, 65), WHITE);
}

// One line end too many after the last row must not shrink the map to no
// columns: the elf could not take a step and the minimap would stay black.
TEST_F(MapLoadTest, AMapEndingInBlankLinesIsStillPlayable)
{
    load("14 14 14 14\n14 0 0 14\n14 14 14 14\n\n");
    EXPECT_EQ(game->mapWidth, 4);
    EXPECT_EQ(game->mapHeight, 3);
    // Cell (1, 1) is snow and the one beside it too: the elf may stand and step.
    EXPECT_FALSE(game->isBlocked(&game->player, 48, 48));
    EXPECT_FALSE(game->isBlocked(&game->player, 80, 48));
    EXPECT_TRUE(game->isBlocked(&game->player, 112, 48));
    EXPECT_EQ(getpixel(game->minimap, 40, 40), GREEN) << "the minimap shows the map";
}

// A map of no cells is refused when loaded; the minimap itself still stays
// black rather than stretching a picture of no pixels.
TEST_F(MapLoadTest, AMinimapOfNoCellsIsBlack)
{
    for (int width : {0, 3}) {
        SCOPED_TRACE(width);
        game->mapWidth = width;
        game->mapHeight = 3 - width;
        game->buildMinimap();
        ASSERT_NE(game->minimap, nullptr);
        ASSERT_EQ(game->minimap->w, MINIMAP_WIDTH);
        ASSERT_EQ(game->minimap->h, MINIMAP_HEIGHT);
        int lit = 0;
        for (int y = 0; y < MINIMAP_HEIGHT; y++) {
            for (int x = 0; x < MINIMAP_WIDTH; x++) {
                lit += getpixel(game->minimap, x, y) != 0;
            }
        }
        EXPECT_EQ(lit, 0);
    }
}

} // namespace
