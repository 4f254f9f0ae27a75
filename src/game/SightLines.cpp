#include "game/Game.h"

void Game::checkSightLines()
{
}

void Game::archerShoot(Npc* archer)
{
    (void)archer;
}

void Game::ramCharge(Npc* ram)
{
    (void)ram;
}
