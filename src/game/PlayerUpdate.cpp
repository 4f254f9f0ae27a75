/*
 * Defines the player's update step, which here changes no game state.
 */
#include "game/Game.h"

void Game::updatePlayer()
{
}
