// The player's update: arrow keys, the interaction keys, taking refused
// steps back, the archers and rams, and the camera following the elf.
#include <allegro.h>

#include "support/ScreenSwitch.h"
#include "support/Display.h"
#include "game/Game.h"
#include "support/Keyboard.h"
#include "world/WalkFrames.h"

namespace {

const int PLAYER_STEP = 5;

} // namespace

void Game::updatePlayer()
{
    if (!player.moveDue()) {
        return;
    }

    int oldX = player.x;
    int oldY = player.y;
    player.direction = NONE;

    // Each key sees the position as left by the keys before it, so opposite
    // keys cancel and the last key held in this order sets the facing.
    if (controlsEnabled()) {
        if (key[KEY_RIGHT] && player.x < mapWidth * TILE_SIZE + 32) {
            player.direction = RIGHT;
            player.x += PLAYER_STEP;
        }
        if (key[KEY_LEFT] && player.x >= 0) {
            player.direction = LEFT;
            player.x -= PLAYER_STEP;
        }
        if (key[KEY_DOWN] && player.y < mapHeight * TILE_SIZE + 32) {
            player.direction = DOWN;
            player.y += PLAYER_STEP;
        }
        if (key[KEY_UP] && player.y >= 0) {
            player.direction = UP;
            player.y -= PLAYER_STEP;
        }
        if (player.direction != NONE) {
            player.facing = player.direction;
            player.frameY = sheetFrameY(player.sheetRow, ELF_BLOCK_HEIGHT, facingRowOffset(player.direction));
        }
    }

    // The interaction sees this update's tentative step, before any rollback.
    // Space acts once it is let go, so it is watched on every update; the
    // game goes on while it is held.
    if (talking()) {
        bool spaceLetGo = keyHit(KEY_SPACE);
        if (spaceLetGo || (key[KEY_ENTER] && !enterSwitchesScreen())) {
            closeConversation();
        }
    } else {
        onInteractKey();
    }

    // One axis at a time, vertical first, so a diagonal into a wall slides.
    if (isBlocked(&player, oldX, player.y)) {
        player.y = oldY;
    }
    if (isBlocked(&player, player.x, oldY)) {
        player.x = oldX;
    }

    checkSightLines();

    // The camera follows only inside these ranges and otherwise keeps its
    // last value; it is not pinned to the range ends.
    if (screenHeight / 2 <= player.y && player.y < mapHeight * TILE_SIZE - screenHeight / 2 + 80) {
        cameraY = player.y;
    }
    if (screenWidth / 2 <= player.x && player.x < mapWidth * TILE_SIZE - screenWidth / 2) {
        cameraX = player.x;
    }
}
