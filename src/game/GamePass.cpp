// The game's step: everything that moves the world, in one fixed order,
// and last the lantern the elf may have reached, kept with the world as
// this pass left it.
#include "game/Game.h"

void Game::pass()
{
    // The elf acts first, on the world as the last pass left it; once the
    // quest is done or it is caught, its keys no longer move it (a step
    // begun as the quest ends still ends in its cell).
    if (player.alive && (!questDone() || player.state == ElfState::STEPPING)) {
        updatePlayer();
    }
    updateNpcs();
    updateBlocks();
    updateOutcome();
    animatePlayer();
    reachCheckpoints();
}
