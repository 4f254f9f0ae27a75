// Holly Hollow: a small top-down Christmas game.
#include <allegro.h>

#include "app/StartUp.h"
#include "app/TitleScreen.h"
#include "game/Game.h"

int main()
{
    Game* game = new Game();
    startUp();
    runTitleScreen();
    bool leave = false;
    while (!key[KEY_ESC] && !leave) {
        leave = game->mainMenu();
        if (!leave) {
            game->playSequence();
        }
    }
    delete game;
    return 0;
}
END_OF_MAIN()
