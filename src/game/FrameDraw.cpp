#include "game/Game.h"

void Game::drawFrame()
{
}

void Game::drawMessageBox()
{
}
