// The blocks' pass of each frame: every block steps, and a refused step puts
// it back on the grid cell it started the pass in.
#include "game/Game.h"
#include "support/Sound.h"

#include "world/Block.h"
#include "world/Cell.h"

namespace {

// A sliding block stops for good at its first refused step.
void stopIfSliding(Block& block)
{
    if (block.slides) {
        if (block.direction != NONE) {
            playEffect(Effect::BLOCK_STOP);
        }
        block.direction = NONE;
        block.stepsLeft = 0;
    }
}

} // namespace

void Game::updateBlocks()
{
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        Block* block = static_cast<Block*>(node->data);
        Cell start = blockCell(block->x, block->y);

        block->update();

        // The test asks in the characters' convention: x + 16 is the block's
        // own column.
        if (isBlocked(block, start.column * CELL_SIZE + 16, block->y)) {
            stopIfSliding(*block);
            block->y = start.row * CELL_SIZE;
        }
        if (isBlocked(block, block->x + 16, start.row * CELL_SIZE)) {
            stopIfSliding(*block);
            block->x = start.column * CELL_SIZE;
        }
        placeOccupant(block);
    }
}
