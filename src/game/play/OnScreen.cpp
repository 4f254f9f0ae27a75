// What the player can see: the 640 x 400 view of the world around the
// camera. Nobody catches the elf from outside it.
#include "game/Game.h"

#include "support/Display.h"
#include "world/Cell.h"

bool Game::onScreen(int column, int row, int margin) const
{
    int left = cameraX - viewCentreX + margin;
    int top = cameraY - viewCentreY + margin;
    int right = cameraX - viewCentreX + PICTURE_WIDTH - margin;
    int bottom = cameraY - viewCentreY + PANEL_Y - margin;
    int cellLeft = column * CELL_SIZE;
    int cellTop = row * CELL_SIZE - CELL_SIZE / 2;
    return left <= cellLeft && cellLeft + CELL_SIZE <= right && top <= cellTop &&
           row * CELL_SIZE + CELL_SIZE <= bottom;
}

namespace {

// Where the camera following the elf comes to rest on one axis: on the elf,
// or at the nearest place of the range it follows in (none: where it is).
int followed(int at, int low, int high, int current)
{
    if (low >= high) {
        return current;
    }
    return at < low ? low : (at >= high ? high - 1 : at);
}

} // namespace

void Game::cameraOnElf()
{
    cameraX = followed(player.x, screenWidth / 2, mapWidth * TILE_SIZE - screenWidth / 2, cameraX);
    cameraY = followed(player.y, screenHeight / 2, mapHeight * TILE_SIZE - screenHeight / 2 + 80, cameraY);
}
