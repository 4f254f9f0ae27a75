#include "game/Game.h"

void Game::updateNpcs()
{
}
