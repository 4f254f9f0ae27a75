// What the campaign shows: each level's name as it begins, and the closing
// picture with the run's totals after the last quest.
#include <allegro.h>
#include <cstdio>
#include <cstring>

#include "support/ScreenSwitch.h"
#include "support/Display.h"
#include "game/draw/ClosingPicture.h"
#include "game/Game.h"
#include "game/ReplayTrace.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/Keyboard.h"
#include "support/NamedColour.h"
#include "support/Timing.h"
#include "ui/LargeText.h"

namespace {

// The level's name shows this long over the top of the view.
const int NAME_SHOWN_MS = 3500;
const int NAME_TOP = 24;
const int NAME_BOTTOM = 112;
const int NAME_LEFT = 40;
const int NAME_RIGHT = 599;

// The widest text of the name card and the closing picture.
const int TEXT_WIDTH = 600;

// The level's name as the header gives it, '_' shown as a space.
std::string shownName(const char* name)
{
    std::string text(name, strnlen(name, sizeof(LevelEntry::name)));
    for (char& c : text) {
        if (c == '_') {
            c = ' ';
        }
    }
    return text;
}

// The largest of the scales from `largest` down that fits the text.
int fittingScale(const std::string& text, int largest)
{
    int scale = largest;
    while (scale > 1 && 8 * static_cast<int>(text.size()) * scale > TEXT_WIDTH) {
        scale--;
    }
    return scale;
}

void drawTree(BITMAP* picture, int x, int baseY, int height, int green, int trunk)
{
    rectfill(picture, x - height / 14, baseY - height / 6, x + height / 14, baseY, trunk);
    for (int tier = 0; tier < 3; tier++) {
        int bottom = baseY - height / 6 - tier * height / 4;
        int half = height / 3 - tier * height / 12;
        triangle(picture, x - half, bottom, x + half, bottom, x, bottom - height / 3, green);
    }
}

// A winter night over the hollow: stars, snowy hills, firs and a lit
// cottage, with the star on the tallest fir shining.
void drawClosingScene(BITMAP* picture, int twinkle)
{
    int w = picture->w;
    int h = picture->h;
    for (int y = 0; y < h; y++) {
        int shade = 20 + 50 * y / h;
        hline(picture, 0, y, w - 1, depthColour(shade / 2 * 65536 + shade / 2 * 256 + shade + 40, picture));
    }
    unsigned int seed = 12345u;
    for (int i = 0; i < 90; i++) {
        seed = seed * 1103515245u + 12345u;
        int x = static_cast<int>((seed >> 8) % static_cast<unsigned int>(w));
        seed = seed * 1103515245u + 12345u;
        int y = static_cast<int>((seed >> 8) % static_cast<unsigned int>(h / 2));
        bool bright = (i + twinkle) % 7 != 0;
        putpixel(picture, x, y, depthColour(bright ? WHITE : GRAY, picture));
    }
    int snow = depthColour(SNOW, picture);
    ellipsefill(picture, w / 4, h, w / 2, h / 3, depthColour(LAVENDER, picture));
    ellipsefill(picture, 3 * w / 4, h + 20, w / 2, h / 3, snow);
    rectfill(picture, 0, h - 70, w - 1, h - 1, snow);
    int green = depthColour(DARK_GREEN, picture);
    int trunk = depthColour(SADDLE_BROWN, picture);
    drawTree(picture, 70, h - 60, 150, green, trunk);
    drawTree(picture, 560, h - 50, 190, green, trunk);
    drawTree(picture, 610, h - 70, 110, green, trunk);
    // The cottage with its warm window.
    rectfill(picture, 150, h - 140, 260, h - 70, depthColour(SIENNA, picture));
    triangle(picture, 140, h - 140, 270, h - 140, 205, h - 195, depthColour(WHITE, picture));
    rectfill(picture, 170, h - 120, 200, h - 95, depthColour(GOLD, picture));
    rectfill(picture, 220, h - 110, 240, h - 70, depthColour(BROWN, picture));
    // The star on the tall fir.
    int star = depthColour(twinkle % 2 == 0 ? GOLD : YELLOW, picture);
    int sx = 560;
    int sy = h - 50 - 190 / 6 - 2 * 190 / 4 - 190 / 3 - 4;
    triangle(picture, sx - 8, sy + 3, sx + 8, sy + 3, sx, sy - 9, star);
    triangle(picture, sx - 8, sy - 4, sx + 8, sy - 4, sx, sy + 8, star);
}

bool enterHeld()
{
    return enterDown();
}

} // namespace

void drawRunTotals(BITMAP* picture, const RunTotals& totals, bool wayBackShown)
{
    int centre = picture->w / 2;
    drawLargeText(picture, "MERRY CHRISTMAS!", centre, 30, 4, GOLD);
    drawLargeText(picture, "Every gift of the hollow is home.", centre, 80, 2, WHITE);
    char cLine[64];
    int seconds = totals.time / 1000;
    snprintf(cLine, sizeof cLine, "Time: %d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    drawLargeText(picture, cLine, centre, 130, 2, WHITE);
    snprintf(cLine, sizeof cLine, "Times caught: %d", totals.timesCaught);
    drawLargeText(picture, cLine, centre, 156, 2, WHITE);
    snprintf(cLine, sizeof cLine, "Friends talked to: %d", totals.friendsTalkedTo);
    drawLargeText(picture, cLine, centre, 182, 2, WHITE);
    if (wayBackShown) {
        drawLargeText(picture, "Enter: back to the menu", centre, picture->h - 24, 2, GOLD);
    }
}

// The level's name across the top of the view while it begins: "Level 2
// of 4" above it. Only the campaign's levels are introduced.
void Game::drawLevelName()
{
    // Timed from the first picture, which comes at the same clock however
    // many passes the game makes a millisecond.
    if (!levelShown) {
        levelShown = true;
        levelShownAt = msClock.load();
    }
    if (campaignLevel < 0 || questDone() ||
        clockDistance(msClock.load(), levelShownAt) >= static_cast<unsigned int>(NAME_SHOWN_MS)) {
        return;
    }
    // The box's rows, the whole width: a name too long for the box may
    // reach past its sides.
    coverAt(view, 0, NAME_TOP, view->w, NAME_BOTTOM - NAME_TOP + 1);
    rectfill(view, NAME_LEFT, NAME_TOP, NAME_RIGHT, NAME_BOTTOM, depthColour(DARK_SLATE_BLUE, view));
    rect(view, NAME_LEFT, NAME_TOP, NAME_RIGHT, NAME_BOTTOM, depthColour(GOLD, view));
    char cLine[40];
    snprintf(cLine, sizeof cLine, "Level %d of %d", campaignLevel + 1, campaignLevelCount());
    int centre = (NAME_LEFT + NAME_RIGHT) / 2;
    drawLargeText(view, cLine, centre, NAME_TOP + 10, 2, WHITE);
    std::string name = shownName(levelEntries[1].name);
    drawLargeText(view, name.c_str(), centre, NAME_TOP + 40, fittingScale(name, 4), GOLD);
}

// The closing picture, shown until a fresh press of Enter (one held since
// the quest's end does not count) or Escape.
void Game::showCampaignEnd()
{
    BITMAP* picture = create_bitmap(screenWidth, screenHeight);
    bool armed = false;
    int twinkle = -1;
    restTimerOnMonotonicClock();
    startLoop();
    inputPass();
    while (!key[KEY_ESC]) {
        if (!enterHeld()) {
            armed = true;
        } else if (armed) {
            break;
        }
        int now = static_cast<int>(msClock.load() / 400);
        if (pictureDue() && now != twinkle) {
            twinkle = now;
            drawClosingScene(picture, twinkle);
            drawRunTotals(picture, totals, true);
            presentOpaquePicture(picture);
        }
        finishPass();
        inputPass();
    }
    endLoop();
    destroy_bitmap(picture);
}
