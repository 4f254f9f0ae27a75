/*
 * Answers every collision query with false, whatever the mover or position.
 */
#include "game/Game.h"

bool Game::isBlocked(const void* mover, int x, int y)
{
    (void)mover;
    (void)x;
    (void)y;
    return false;
}
