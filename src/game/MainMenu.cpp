/*
 * Shows nothing and returns false at once, leaving the game unchanged.
 */
#include "game/Game.h"

bool Game::mainMenu()
{
    return false;
}
