// What a frame shows beyond the world itself: an archer's snowball in the
// air, the elf's blinking place on the minimap, and the reward once the
// quest is done.
#include <allegro.h>
#include <cstring>

#include "game/Game.h"
#include "game/level/Minimap.h"
#include "support/DepthColour.h"
#include "support/NamedColour.h"
#include "support/Timing.h"
#include "ui/LargeText.h"
#include "world/Block.h"
#include "world/Cell.h"

namespace {

// The snowball's picture in the character sheet.
const int SNOWBALL_SHEET_X = 352;
const int SNOWBALL_SHEET_Y = 0;
const int SNOWBALL_SIZE = 16;
// How high the throw arcs at most, in pixels.
const int HIGHEST_ARC = 40;

// The marker is shown for this long, then hidden as long.
const int MARKER_BLINK = 300;

// The reward banner across the top of the view.
const int BANNER_LEFT = 60;
const int BANNER_TOP = 40;
const int BANNER_RIGHT = 579;
const int BANNER_BOTTOM = 179;

void drawStar(BITMAP* target, int x, int y, int colour)
{
    hline(target, x - 3, y, x + 3, colour);
    vline(target, x, y - 3, y + 3, colour);
    putpixel(target, x - 1, y - 1, colour);
    putpixel(target, x + 1, y - 1, colour);
    putpixel(target, x - 1, y + 1, colour);
    putpixel(target, x + 1, y + 1, colour);
}

} // namespace

// On its way from the archer to the elf, in a low arc, over everything in
// the world so that a throw from the edge of the view can be followed.
void Game::drawSnowball()
{
    if (!snowball.flying || player.sprite == nullptr) {
        return;
    }
    int flight = snowball.flightTime > 0 ? snowball.flightTime : 1;
    int elapsed = static_cast<int>(clockDistance(msClock.load(), snowball.thrownAt));
    if (elapsed > flight) {
        elapsed = flight;
    }
    int x = snowball.fromX + (snowball.toX - snowball.fromX) * elapsed / flight;
    int y = snowball.fromY + (snowball.toY - snowball.fromY) * elapsed / flight;
    int span = abs(snowball.toX - snowball.fromX) + abs(snowball.toY - snowball.fromY);
    int arc = span / 4 < HIGHEST_ARC ? span / 4 : HIGHEST_ARC;
    y -= 4 * arc * elapsed / flight * (flight - elapsed) / flight;
    int screenX = x + viewCentreX - cameraX - SNOWBALL_SIZE / 2;
    int screenY = y + viewCentreY - cameraY - SNOWBALL_SIZE / 2;
    coverAt(view, screenX, screenY, SNOWBALL_SIZE, SNOWBALL_SIZE);
    masked_blit(player.sprite, view, SNOWBALL_SHEET_X, SNOWBALL_SHEET_Y, screenX, screenY, SNOWBALL_SIZE,
                SNOWBALL_SIZE);
}

// The elf's cell on the minimap, blinking: drawn on the finished panel in
// the back buffer, so the minimap itself never changes.
// The blocks, which move, are drawn on the minimap with each frame, in a
// colour of their own.
void Game::drawMinimapBlocks(const MinimapArea& area)
{
    int colour = depthColour(CYAN, backBuffer);
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        Cell cell = blockCell(block->x, block->y);
        if (cell.column < 0 || cell.row < 0 || cell.column >= mapWidth || cell.row >= mapHeight) {
            continue;
        }
        int x = area.x + minimapPixelOf(cell.column, mapWidth, area.width);
        int y = PANEL_Y + area.y + minimapPixelOf(cell.row, mapHeight, area.height);
        coverAt(backBuffer, x, y, 1, 1);
        putpixel(backBuffer, x, y, colour);
    }
}

void Game::drawMinimapMarker()
{
    if (mapWidth <= 0 || mapHeight <= 0) {
        return;
    }
    // Always shown: it blinks between two bright colours rather than on
    // and off, so a glance at the panel always finds the elf.
    bool second = (msClock.load() / MARKER_BLINK) % 2 != 0;
    int column = (player.x - 16) / TILE_SIZE;
    int row = player.y / TILE_SIZE;
    if (column < 0 || row < 0 || column >= mapWidth || row >= mapHeight) {
        return;
    }
    MinimapArea area = minimapAreaOf(*this);
    drawMinimapBlocks(area);
    int x = area.x + minimapPixelOf(column, mapWidth, area.width);
    int y = PANEL_Y + area.y + minimapPixelOf(row, mapHeight, area.height);
    coverAt(backBuffer, x - 2, y - 2, 5, 5);
    rectfill(backBuffer, x - 2, y - 2, x + 2, y + 2, depthColour(BLACK, backBuffer));
    rectfill(backBuffer, x - 1, y - 1, x + 1, y + 1, depthColour(second ? YELLOW : RED, backBuffer));
}

// The quest's reward: a banner over the world while its last message shows.
void Game::drawReward()
{
    if (!questDone()) {
        return;
    }
    // The banner's rows, the whole width: its words and stars stay in them.
    coverAt(view, 0, BANNER_TOP, view->w, BANNER_BOTTOM - BANNER_TOP + 1);
    rectfill(view, BANNER_LEFT, BANNER_TOP, BANNER_RIGHT, BANNER_BOTTOM, depthColour(DARK_RED, view));
    rect(view, BANNER_LEFT, BANNER_TOP, BANNER_RIGHT, BANNER_BOTTOM, depthColour(GOLD, view));
    rect(view, BANNER_LEFT + 3, BANNER_TOP + 3, BANNER_RIGHT - 3, BANNER_BOTTOM - 3, depthColour(GOLD, view));
    int centre = (BANNER_LEFT + BANNER_RIGHT) / 2;
    drawLargeText(view, "MERRY CHRISTMAS!", centre, BANNER_TOP + 20, 4, GOLD);
    drawLargeText(view, "The presents are home again.", centre, BANNER_TOP + 70, 2, WHITE);
    drawLargeText(view, "Quest complete", centre, BANNER_TOP + 100, 2, WHITE);
    // Stars twinkle round the banner, a few at a time.
    int phase = static_cast<int>(msClock.load() / 200);
    for (int i = 0; i < 12; i++) {
        if ((i + phase) % 3 == 0) {
            continue;
        }
        int x = BANNER_LEFT + 20 + i * 44;
        int y = i % 2 == 0 ? BANNER_TOP + 10 : BANNER_BOTTOM - 10;
        drawStar(view, x, y, depthColour(i % 2 == 0 ? WHITE : GOLD, view));
    }
}
