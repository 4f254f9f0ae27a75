// The elf on the grid: resting in the middle of a cell until an arrow sends
// it on, then stepping at its speed to the middle of the next cell. A step,
// once begun, ends in that cell (the elf holds it from the start), or back in
// the cell it left if the way shuts.
#include "game/Game.h"
#include "support/Timing.h"
#include "world/Npc.h"
#include "world/WalkFrames.h"

namespace {

const int PLAYER_STEP = 5;            // pixels per move of the elf
const int FRIEND_PATIENCE = 500;      // ms of walking into a friend before it makes way

} // namespace

bool Game::elfMayEnter(Cell cell)
{
    return !isBlocked(&player, characterXOn(cell), characterYOn(cell));
}

void Game::moveElf()
{
    int pixels = PLAYER_STEP;
    if (player.state == ElfState::STEPPING) {
        if (!player.turnedBack && !elfMayEnter(player.stepTo)) {
            player.turnBack();
        }
        pixels = player.walkOn(pixels);
        if (player.state == ElfState::STEPPING) {
            return;
        }
    }
    restOrStepOn(pixels);
}

// Resting in the middle of a cell: the newest arrow held, or a press not yet
// walked, sends the elf on; toward a cell it cannot enter it only turns.
void Game::restOrStepOn(int pixels)
{
    Direction way = controlsEnabled() ? player.arrows.take() : NONE;
    player.direction = NONE;
    if (way == NONE) {
        player.blockedSince = -1;
        return;
    }
    player.facing = way;
    player.frameY = sheetFrameY(player.sheetRow, ELF_BLOCK_HEIGHT, facingRowOffset(way));
    Cell ahead = neighbourCell(characterCell(player.x, player.y), way);
    if (!elfMayEnter(ahead) && !friendMakesWay(ahead, way)) {
        return;
    }
    player.blockedSince = -1;
    player.beginStep(way);
    if (pixels > 0) {
        player.walkOn(pixels);
    }
}

// A friend the elf keeps walking into steps aside, or changes places with
// the elf, once the elf has pressed on for a while.
bool Game::friendMakesWay(Cell cell, Direction way)
{
    if (!player.arrows.holds(way)) {
        player.blockedSince = -1;
        return false;
    }
    Npc* friendly = friendAt(cell);
    if (friendly == nullptr) {
        player.blockedSince = -1;
        return false;
    }
    int now = msClock.load();
    if (player.blockedSince < 0) {
        player.blockedSince = now;
        return false;
    }
    if (now - player.blockedSince < FRIEND_PATIENCE) {
        return false;
    }
    return stepAside(friendly, way);
}
