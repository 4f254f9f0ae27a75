// A block's movement tick: 4 pixels in the push direction.
#include "world/Block.h"

#include "support/Timing.h"

namespace {

const int BLOCK_STEP = 4;

} // namespace

void Block::update()
{
    if (direction != NONE) {
        step();
    }
}

void Block::step()
{
    if (!moveDue()) {
        return;
    }
    if (stepsLeft <= 0) {
        return;
    }
    switch (direction) {
    case DOWN:
        y += BLOCK_STEP;
        break;
    case UP:
        y -= BLOCK_STEP;
        break;
    case RIGHT:
        x += BLOCK_STEP;
        break;
    case LEFT:
        x -= BLOCK_STEP;
        break;
    default:
        // Only the elf's four walking directions ever push a block.
        break;
    }
    // A sliding block keeps its steps and runs until the block pass stops it.
    if (!slides) {
        stepsLeft -= 1;
    }
}

bool Block::moveDue()
{
    return gateDue(lastMoveTime, moveDelay);
}
