// Frames drawn straight onto the ground picture: each must be the frame the
// back buffer would have held, reach the screen whole even when only its
// changes are sent, and leave the ground exactly as it was.
#include <algorithm>
#include <allegro.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ShippedLevels.h"
#include "game/Game.h"
#include "support/CoveredPixels.h"
#include "support/Display.h"
#include "support/Timing.h"
#include "world/Npc.h"

namespace {

size_t bytesPerPixel(BITMAP* picture)
{
    return (bitmap_color_depth(picture) + 7) / 8;
}

// The rows of a (width x height) at (ax, ay) that differ from b's at (bx, by).
int rowsUnlike(BITMAP* a, int ax, int ay, BITMAP* b, int bx, int by, int width, int height)
{
    size_t bytes = bytesPerPixel(a);
    int unlike = 0;
    for (int row = 0; row < height; row++) {
        unlike += memcmp(a->line[ay + row] + ax * bytes, b->line[by + row] + bx * bytes, width * bytes) != 0;
    }
    return unlike;
}

int rowsUnlike(BITMAP* a, BITMAP* b)
{
    return rowsUnlike(a, 0, 0, b, 0, 0, a->w, a->h);
}

BITMAP* copyOf(BITMAP* picture)
{
    BITMAP* copy = create_bitmap_ex(bitmap_color_depth(picture), picture->w, picture->h);
    blit(picture, copy, 0, 0, 0, 0, picture->w, picture->h);
    return copy;
}

void paintNoise(BITMAP* picture)
{
    for (int y = 0; y < picture->h; y++) {
        for (int x = 0; x < picture->w; x++) {
            unsigned int v = static_cast<unsigned int>(x * 7919 + y * 104729) * 2654435761u;
            putpixel(picture, x, y, makecol_depth(bitmap_color_depth(picture), v >> 24, (v >> 16) & 255, v & 255));
        }
    }
}

// Areas kept in any order, overlapping and reaching past the clipping
// rectangle, come back exactly when drawn over in that order.
TEST(CoveredPixels, OverlappingAreasComeBackExactly)
{
    for (int depth : {16, 24, 32}) {
        SCOPED_TRACE(depth);
        BITMAP* picture = create_bitmap_ex(depth, 120, 90);
        paintNoise(picture);
        BITMAP* before = copyOf(picture);
        set_clip_rect(picture, 10, 5, 109, 84);
        CoveredPixels covered;
        const PictureRect areas[] = {{20, 20, 32, 64}, {30, 40, 32, 64}, {0, 0, 200, 10}, {100, 80, 40, 40}, {25, 30, 5, 5}};
        int colour = 0;
        for (const PictureRect& r : areas) {
            covered.keep(picture, r.x, r.y, r.w, r.h);
            rectfill(picture, r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, makecol_depth(depth, 40 * ++colour, 0, 255));
        }
        // Wholly outside the clipping rectangle: nothing to keep.
        covered.keep(picture, 0, 0, 10, 90);
        EXPECT_EQ(covered.areas.size(), 5u);
        ASSERT_GT(rowsUnlike(picture, before), 0);
        covered.putBack();
        EXPECT_EQ(rowsUnlike(picture, before), 0);
        EXPECT_TRUE(covered.areas.empty());
        destroy_bitmap(before);
        destroy_bitmap(picture);
    }
}

// One frame's change of the world, then the frame is drawn.
struct Step {
    const char* what;
    std::function<void(Game&)> change;
    bool onGround;  // the view lies wholly on the ground
};

void runPasses(Game& game, int passes)
{
    for (int i = 0; i < passes; i++) {
        msClock += 1;
        game.pass();
    }
}

std::vector<Step> frameScript()
{
    auto still = [](Game& game) { runPasses(game, 16); };
    return {
        {"the first frame", [](Game&) {}, true},
        {"still, the characters go on", still, true},
        {"still again", still, true},
        {"the camera a step east", [](Game& game) { game.cameraX += 5; runPasses(game, 16); }, true},
        {"the camera a step south", [](Game& game) { game.cameraY += 5; runPasses(game, 16); }, true},
        {"a message opens",
         [](Game& game) {
             game.messageBox.createDefault();
             game.messageBox.printText("Snow on the roofs and a long way home.");
         },
         true},
        {"the message stays", still, true},
        {"the message closes", [](Game& game) { game.messageBox.release(); }, true},
        {"the marker blinks off", [](Game&) { msClock += 300; }, true},
        {"the level's name shows",
         [](Game& game) {
             game.campaignLevel = 0;
             game.levelShown = false;
         },
         true},
        {"the name stays", still, true},
        {"the name is gone", [](Game&) { msClock += 4000; }, true},
        {"a snowball in the air",
         [](Game& game) {
             game.snowball.flying = true;
             game.snowball.fromX = game.cameraX - 200;
             game.snowball.fromY = game.cameraY;
             game.snowball.toX = game.cameraX + 100;
             game.snowball.toY = game.cameraY + 40;
             game.snowball.thrownAt = msClock - 400;
             game.snowball.flightTime = 1000;
         },
         true},
        {"the snowball lands", [](Game& game) { game.snowball.flying = false; }, true},
        {"the reward", [](Game& game) { game.run.enter(RunState::QUEST_DONE); }, true},
        {"the reward is gone", [](Game& game) { game.run.enter(RunState::PLAYING); }, true},
        {"the view past the map's corner", [](Game& game) { game.cameraX = game.cameraY = 100; }, false},
        {"back on the ground", [](Game& game) { game.cameraX = game.cameraY = 700; }, true},
        {"still", still, true},
    };
}

// Every step of the script on every shipped level: the frame drawn on the
// ground is the one drawn in the back buffer, the screen shows it after
// only its changes went over, and the ground under the view is as it was.
// A second run draws only on the ground, as the game does, and checks the
// screen and the ground at every step and the panel's rows afterwards.
TEST(GroundStage, FramesOnTheGroundAreTheBackBuffersAndLeaveTheGroundAsItWas)
{
    for (const std::string& path : shipped::levelPaths(HOLLY_SOURCE_DIR)) {
        for (bool compareEachFrame : {true, false}) {
            SCOPED_TRACE(path + (compareEachFrame ? ", beside the back buffer" : ", on the ground alone"));
            shipped::ShippedLevel level(path);
            ASSERT_TRUE(level.ok);
            Game& game = level.game;
            game.drawInPlace = true;
            game.composeFrame(false);
            ASSERT_NE(game.ground.picture, nullptr);
            ASSERT_GE(game.ground.picture->w, 1400) << "a level too small for the script's camera";
            ASSERT_GE(game.ground.picture->h, 1100) << "a level too small for the script's camera";
            game.cameraX = game.cameraY = 700;
            BITMAP* ground = copyOf(game.ground.picture);
            BITMAP* expected = create_bitmap(640, 480);
            for (const Step& step : frameScript()) {
                SCOPED_TRACE(step.what);
                step.change(game);
                if (compareEachFrame) {
                    game.composeFrame(false);
                    blit(game.backBuffer, expected, 0, 0, 0, 0, 640, 480);
                }
                BITMAP* frame = game.composeFrame(true);
                EXPECT_EQ(frame == game.stage.frame, step.onGround);
                if (compareEachFrame) {
                    EXPECT_EQ(rowsUnlike(frame, expected), 0) << "rows unlike the back buffer's frame";
                } else {
                    blit(frame, expected, 0, 0, 0, 0, 640, 480);
                }
                game.presentFrame(frame);
                game.stage.putBack();
                EXPECT_EQ(rowsUnlike(screen, expected), 0) << "rows of the screen unlike the frame";
                int left = game.cameraX - game.viewCentreX;
                int top = game.cameraY - game.viewCentreY;
                if (step.onGround) {
                    EXPECT_EQ(rowsUnlike(game.ground.picture, left, top, ground, left, top, 640, 400), 0)
                        << "ground rows changed under the view";
                }
            }
            EXPECT_EQ(rowsUnlike(game.ground.picture, ground), 0) << "ground rows changed";
            int panelRows = std::min(game.panelImage->h, 480 - PANEL_Y);
            EXPECT_EQ(rowsUnlike(game.backBuffer, 0, PANEL_Y, game.panelImage, 0, 0, 640, panelRows), 0)
                << "the marker stayed in the panel";
            // The pause's box goes over the last picture, wherever it was drawn.
            EXPECT_EQ(rowsUnlike(game.lastPicture(), screen), 0) << "the last picture is not the one shown";
            destroy_bitmap(expected);
            destroy_bitmap(ground);
            game.messageBox.release();
            game.stage.release();
        }
    }
}

} // namespace
