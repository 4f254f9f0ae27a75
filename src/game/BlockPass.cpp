/*
 * Gives Game an updateBlocks that changes nothing when it is called.
 */
#include "game/Game.h"

void Game::updateBlocks()
{
}
