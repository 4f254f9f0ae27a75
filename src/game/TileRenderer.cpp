/*
 * Defines the two tile drawing steps; neither draws nor changes state.
 */
#include "game/Game.h"

void Game::drawTiles()
{
}

void Game::drawTileEdges(int column, int row, int screenX, int screenY, int centreTile, int code)
{
    (void)column; (void)row; (void)screenX; (void)screenY; (void)centreTile; (void)code;
}
