// Holly Hollow: a small top-down Christmas game.
#include <allegro.h>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/TitleScreen.h"
#include "game/Game.h"

namespace {

const int USAGE_EXIT_STATUS = 2;

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::string error;
    if (!parseCommandLine(argc, argv, options, error)) {
        fprintf(stderr, "holly-hollow: %s\n%s", error.c_str(), usageText());
        return USAGE_EXIT_STATUS;
    }
    if (options.help) {
        fputs(usageText(), stdout);
        return 0;
    }
    if (options.version) {
        fputs(versionText(), stdout);
        return 0;
    }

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
