// The player's update: the arrows watched on every pass, the elf's step from
// cell to cell when its move is due, the interaction keys, the archers and
// rams, and the camera following the elf.
#include <allegro.h>

#include "support/ScreenSwitch.h"
#include "support/Display.h"
#include "game/Game.h"
#include "support/Keyboard.h"
#include "world/WalkFrames.h"

void Game::updatePlayer()
{
    // A tap may fall between two of the elf's moves: the arrows are watched
    // on every pass, so it is still one step.
    const bool held[4] = {key[KEY_RIGHT] != 0, key[KEY_LEFT] != 0, key[KEY_DOWN] != 0, key[KEY_UP] != 0};
    player.arrows.watch(held);
    if (!controlsEnabled()) {
        player.arrows.forgetPresses();
    }
    // An elf holding Space against a friend means to talk to it, not to get
    // by: the friend's patience starts again once Space is let go.
    if (key[KEY_SPACE]) {
        player.blockedSince = -1;
    }
    if (!player.moveDue()) {
        return;
    }

    moveElf();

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
