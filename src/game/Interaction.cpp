#include "game/Game.h"

void Game::onInteractKey()
{
}

void Game::interact()
{
}

void Game::closeConversation()
{
}
