#include "game/Game.h"

void Game::loadLevel()
{
}

void Game::releaseLevel()
{
}
