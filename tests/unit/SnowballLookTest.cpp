// A thrown snowball reads against the snow it flies over: drawn at 1 x scale
// on the real pictures, its edge is dark all round.
#include <allegro.h>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

#include "ShippedLevels.h"
#include "game/Game.h"

namespace {

int luma(int colour)
{
    return (299 * getr(colour) + 587 * getg(colour) + 114 * getb(colour)) / 1000;
}

} // namespace

TEST(SnowballLook, ItsEdgeIsDarkAllRoundAgainstSnow)
{
    shipped::ShippedLevel level(".//Data//Levels//level1.txt");
    ASSERT_TRUE(level.ok);
    Game& game = level.game;
    // Nothing but snow and the ball: the map all snow, nobody about.
    for (int column = 0; column < game.mapWidth; column++) {
        for (int row = 0; row < game.mapHeight; row++) {
            game.map[column][row] = 0;
        }
    }
    ListNode* npcs = game.npcs;
    ListNode* blocks = game.blocks;
    game.npcs = game.blocks = nullptr;
    game.player.x = game.player.y = -20000;
    game.cameraX = 800;
    game.cameraY = 600;

    // Half way through a throw across the view.
    game.snowball.flying = true;
    game.snowball.fromX = 600;
    game.snowball.toX = 1000;
    game.snowball.fromY = game.snowball.toY = 600;
    game.snowball.flightTime = 1000;
    game.snowball.thrownAt = msClock - 500;
    game.drawFrame();
    BITMAP* withBall = create_bitmap(640, 400);
    blit(game.backBuffer, withBall, 0, 0, 0, 0, 640, 400);
    game.snowball.flying = false;
    game.drawFrame();

    std::set<std::pair<int, int>> ball;
    int snowDarkest = 255;
    for (int y = 0; y < 400; y++) {
        for (int x = 0; x < 640; x++) {
            int colour = getpixel(withBall, x, y);
            if (colour != getpixel(game.backBuffer, x, y)) {
                ball.insert({x, y});
            } else if (x > 280 && x < 360 && y > 160 && y < 240) {
                snowDarkest = std::min(snowDarkest, luma(colour));
            }
        }
    }
    ASSERT_GT(ball.size(), 100u) << "no snowball drawn";
    EXPECT_GT(snowDarkest, 150) << "the ground around is snow";

    // The snow around the ball: reached from outside the changed pixels
    // without crossing them, so a highlight that happens to match the
    // snow's colour stays part of the ball.
    int left = 640, right = 0, top = 400, bottom = 0;
    for (const auto& [x, y] : ball) {
        left = std::min(left, x - 1);
        right = std::max(right, x + 1);
        top = std::min(top, y - 1);
        bottom = std::max(bottom, y + 1);
    }
    std::set<std::pair<int, int>> snow;
    std::vector<std::pair<int, int>> open{{left, top}};
    while (!open.empty()) {
        auto [x, y] = open.back();
        open.pop_back();
        if (x < left || x > right || y < top || y > bottom || ball.count({x, y}) || snow.count({x, y})) {
            continue;
        }
        snow.insert({x, y});
        open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    for (int y = top; y <= bottom; y++) {
        for (int x = left; x <= right; x++) {
            if (!snow.count({x, y})) {
                ball.insert({x, y});
            }
        }
    }

    // Its edge: every ball pixel beside the snow is at most half as bright
    // as the darkest snow, and so are the ones beside those.
    auto outside = [&](int x, int y) { return snow.count({x, y}) != 0; };
    int edge = 0;
    int brightestEdge = 0;
    int brightestInner = 0;
    for (const auto& [x, y] : ball) {
        bool onEdge = outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
        bool nextToEdge = outside(x - 2, y) || outside(x + 2, y) || outside(x, y - 2) || outside(x, y + 2);
        int bright = luma(getpixel(withBall, x, y));
        if (onEdge || nextToEdge) {
            edge += onEdge;
            brightestEdge = std::max(brightestEdge, bright);
        } else if (!nextToEdge) {
            brightestInner = std::max(brightestInner, bright);
        }
    }
    EXPECT_GT(edge, 30);
    EXPECT_LE(brightestEdge, snowDarkest / 2) << "the rim, two pixels wide, is too light against the snow";
    EXPECT_GT(brightestInner, snowDarkest) << "the ball itself is snow white";
    destroy_bitmap(withBall);
    game.npcs = npcs;
    game.blocks = blocks;
}
