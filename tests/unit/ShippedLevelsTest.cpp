// What holds for every level the game ships, checked on the real levels with
// the game's own loader, drawing and rules: every character is drawn
// standing in its own cell, and every friend can be walked up to.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <set>

#include "ShippedLevels.h"
#include "support/Display.h"
#include "game/Game.h"
#include "game/play/Reach.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "world/Cell.h"
#include "world/Npc.h"

namespace {

std::vector<Npc*> npcsOf(const Game& game)
{
    std::vector<Npc*> out;
    for (ListNode* node = game.npcs; node != nullptr; node = node->link) {
        out.push_back(static_cast<Npc*>(node->data));
    }
    return out;
}

// The world rows a character covers in the drawn frame: the view drawn with
// it and with it moved far away are compared, so the ground, the other
// characters and the tree tops in front of it do not count.
struct DrawnRows {
    int top = -1;
    int bottom = -1;
};

DrawnRows drawnRows(Game& game, int& x, int& y)
{
    game.cameraX = x;
    game.cameraY = y;
    game.drawFrame();
    BITMAP* with = create_bitmap(640, 400);
    blit(game.backBuffer, with, 0, 0, 0, 0, 640, 400);
    int savedX = x;
    int savedY = y;
    x = -10000;
    y = -10000;
    game.drawFrame();
    x = savedX;
    y = savedY;
    DrawnRows rows;
    int worldTop = game.cameraY - game.viewCentreY;
    for (int row = 0; row < 400; row++) {
        for (int column = 0; column < 640; column++) {
            if (getpixel(with, column, row) != getpixel(game.backBuffer, column, row)) {
                rows.top = rows.top < 0 ? worldTop + row : rows.top;
                rows.bottom = worldTop + row;
                break;
            }
        }
    }
    destroy_bitmap(with);
    return rows;
}

// A character's picture may reach this far above its cell: a head's top or
// a hat's tip, never a body standing across the row above.
const int HEAD_ROOM = 14;

// The lowest drawn row, the soles, lies in the lower half of the cell the
// character stands in, and nothing is drawn below that cell; one resting in
// the middle of its cell stands on the cell's lower edge, and its picture
// keeps inside the cell but for the top of its head.
void expectFeetInOwnCell(const DrawnRows& rows, int y)
{
    int cellTop = characterCell(0, y).row * CELL_SIZE;
    ASSERT_GE(rows.bottom, 0) << "nothing of the character was drawn";
    EXPECT_GE(rows.bottom, cellTop + CELL_SIZE / 2) << "the feet are in the upper half of the cell";
    EXPECT_LE(rows.bottom, cellTop + CELL_SIZE - 1) << "the feet are below the cell";
    if (y == characterYOn(characterCell(CELL_SIZE, y))) {
        EXPECT_EQ(rows.bottom, cellTop + CELL_SIZE - 1) << "resting, the soles are on the cell's lower edge";
        EXPECT_GE(rows.top, cellTop - HEAD_ROOM) << "the picture stands across the row above";
    }
}

} // namespace

TEST(ShippedLevels, EveryCharacterAndTheElfAreDrawnWithTheirFeetInTheirOwnCell)
{
    std::vector<std::string> paths = shipped::levelPaths(HOLLY_SOURCE_DIR);
    ASSERT_GE(paths.size(), 2u) << "the village and Frost Mill at least";
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        shipped::ShippedLevel level(path);
        ASSERT_TRUE(level.ok);
        Game& game = level.game;
        level.seeThroughTreeTops();
        {
            SCOPED_TRACE("the elf at its start");
            expectFeetInOwnCell(drawnRows(game, game.player.x, game.player.y), game.player.y);
        }
        // The elf out of the way while the characters are looked at.
        game.player.x = -20000;
        game.player.y = -20000;
        for (Npc* npc : npcsOf(game)) {
            Cell cell = characterCell(npc->x, npc->y);
            SCOPED_TRACE(std::string(npc->messages[0]).substr(0, 30) + " in cell "
                         + std::to_string(cell.column) + "," + std::to_string(cell.row));
            expectFeetInOwnCell(drawnRows(game, npc->x, npc->y), npc->y);
        }
    }
}

namespace {

// A charging ram runs on until a step is refused: it ends in the last cell
// along its way that the game's collision test lets it take.
void charge(Game& game, Npc* ram, int stepX, int stepY)
{
    while (!game.isBlocked(ram, ram->x + stepX * CELL_SIZE, ram->y + stepY * CELL_SIZE)) {
        ram->x += stepX * CELL_SIZE;
        ram->y += stepY * CELL_SIZE;
    }
}

std::string placeOf(const Npc& npc)
{
    Cell cell = characterCell(npc.x, npc.y);
    return "cell " + std::to_string(cell.column) + "," + std::to_string(cell.row);
}

} // namespace

// From the elf's start, through the game's own collision test, each friend
// has a cell beside it the elf can reach and talk from, pushing blocks in
// its way where they have room: at the start, and
// after the rams have charged, one of them twice or two of them once each
// in any direction (a ram charges whenever the elf lines up with it).
TEST(ShippedLevels, EveryFriendCanBeWalkedUpToFromTheStartAlsoAfterTheRamsCharged)
{
    std::vector<std::string> paths = shipped::levelPaths(HOLLY_SOURCE_DIR);
    ASSERT_GE(paths.size(), 2u);
    const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    const char* const names[4] = {"up", "down", "left", "right"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        shipped::ShippedLevel level(path);
        ASSERT_TRUE(level.ok);
        Game& game = level.game;
        std::vector<Npc*> friends;
        std::vector<Npc*> rams;
        for (Npc* npc : npcsOf(game)) {
            if (npc->canTalk) {
                friends.push_back(npc);
            } else if (npc->behaviour == RAM) {
                rams.push_back(npc);
            }
        }
        ASSERT_FALSE(friends.empty());
        Cell start = characterCell(game.player.x, game.player.y);
        std::set<std::string> unreachable;
        auto check = [&](const std::string& when) {
            ReachMap reach = reachableFrom(game, start);
            for (const Npc* npc : friends) {
                if (!reach.besideReached(characterCell(npc->x, npc->y))) {
                    unreachable.insert("the friend in " + placeOf(*npc) + " " + when);
                }
            }
        };
        check("at the start");
        for (Npc* first : rams) {
            for (int d = 0; d < 4; d++) {
                int firstX = first->x;
                int firstY = first->y;
                std::string once = "after the ram of " + placeOf(*first) + " charged " + names[d];
                charge(game, first, steps[d][0], steps[d][1]);
                check(once);
                for (Npc* second : rams) {
                    for (int e = 0; e < 4; e++) {
                        int secondX = second->x;
                        int secondY = second->y;
                        std::string twice = once + " and the ram then in " + placeOf(*second) + " charged " + names[e];
                        charge(game, second, steps[e][0], steps[e][1]);
                        check(twice);
                        second->x = secondX;
                        second->y = secondY;
                    }
                }
                first->x = firstX;
                first->y = firstY;
            }
        }
        for (const std::string& fault : unreachable) {
            ADD_FAILURE() << fault;
        }
    }
}
