#include "game/Game.h"

void Game::loadTileSet()
{
}

void Game::loadMap(const char* path)
{
    (void)path;
}

void Game::buildMinimap()
{
}
