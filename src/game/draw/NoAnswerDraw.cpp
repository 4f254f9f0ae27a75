// The puff in the cell in front of the elf when Space found nothing to act
// on: a few snow-white rings that grow and thin out within a moment.
#include <allegro.h>

#include "game/Game.h"
#include "support/Timing.h"

namespace {

const int PUFF_TIME = 300;  // ms the puff shows

} // namespace

void Game::drawNoAnswer()
{
    if (!noAnswer.shown) {
        return;
    }
    int age = msClock.load() - noAnswer.at;
    if (age < 0 || age >= PUFF_TIME) {
        return;
    }
    int left = cameraX - viewCentreX;
    int top = cameraY - viewCentreY;
    int centreX = noAnswer.cell.column * TILE_SIZE + TILE_SIZE / 2 - left;
    int centreY = noAnswer.cell.row * TILE_SIZE + TILE_SIZE / 2 - top;
    int grown = 3 + age * 9 / PUFF_TIME;
    coverAt(view, centreX - 16, centreY - 16, 32, 32);
    int white = makecol(240, 244, 250);
    int grey = makecol(170, 180, 196);
    // Four small clouds around the middle, and a ring around them.
    const int offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& offset : offsets) {
        int x = centreX + offset[0] * grown;
        int y = centreY + offset[1] * grown;
        circlefill(view, x, y, 4 - age * 3 / PUFF_TIME, white);
        circle(view, x, y, 4 - age * 3 / PUFF_TIME, grey);
    }
}
