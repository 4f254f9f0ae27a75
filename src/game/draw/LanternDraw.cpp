// The lanterns between a level's sections, on the ground under whoever
// walks by: dark until the elf reaches one, then lit.
#include <allegro.h>

#include "game/Game.h"
#include "world/Cell.h"
#include "world/WalkFrames.h"

void Game::drawLanterns(int left, int top)
{
    if (characterSheet == nullptr) {
        return;
    }
    for (const Checkpoint& lantern : checkpoints) {
        int x = lantern.column * CELL_SIZE - left;
        int y = lantern.row * CELL_SIZE - top;
        if (x >= view->w || y >= view->h || x + LANTERN_SIZE <= 0 || y + LANTERN_SIZE <= 0) {
            continue;
        }
        int sheetX = lantern.lit ? LANTERN_LIT_SHEET_X : LANTERN_SHEET_X;
        coverAt(view, x, y, LANTERN_SIZE, LANTERN_SIZE);
        if (composingOnGround) {
            stage.sprites.draw(characterSheet, sheetX, LANTERN_SHEET_Y, view, x, y, LANTERN_SIZE, LANTERN_SIZE);
        } else {
            masked_blit(characterSheet, view, sheetX, LANTERN_SHEET_Y, x, y, LANTERN_SIZE, LANTERN_SIZE);
        }
    }
}
