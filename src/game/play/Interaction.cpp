// Space talks to the friendly character in front of the elf or, when there
// is none, pushes the block there; Space or Enter ends a conversation.
#include <allegro.h>

#include "game/Game.h"
#include "support/Sound.h"
#include "support/Keyboard.h"
#include "support/Timing.h"
#include "world/Block.h"
#include "world/Cell.h"
#include "world/Npc.h"

namespace {

const int PUSH_STEPS = 8;  // 8 steps of 4 pixels: one cell

// The cell in front of the cell the elf stands in (while stepping, the cell
// it steps into), on the side it faces.
Cell targetCell(const Player& player)
{
    return neighbourCell(player.ownCell(), player.facing);
}

Npc* friendlyNpcAt(ListNode* npcs, Cell cell)
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        Npc* npc = static_cast<Npc*>(node->data);
        if (npc->canTalk && characterCell(npc->x, npc->y) == cell) {
            return npc;
        }
    }
    return nullptr;
}

Block* blockAt(ListNode* blocks, Cell cell)
{
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        Block* block = static_cast<Block*>(node->data);
        if (blockCell(block->x, block->y) == cell) {
            return block;
        }
    }
    return nullptr;
}

} // namespace

// Only Space acts, and only once it is let go (the game goes on while it is
// held); Enter alone does nothing here.
void Game::onInteractKey()
{
    if (keyHit(KEY_SPACE)) {
        interact();
    }
}

void Game::interact()
{
    // Only a playing elf talks or pushes: not in a talk, caught or done.
    if (run.state != RunState::PLAYING) {
        return;
    }
    Cell cell = targetCell(player);

    Npc* npc = friendlyNpcAt(npcs, cell);
    if (npc != nullptr) {
        messageBox.createDefault();
        // A character made without a message shows an empty box.
        bool hasMessage = npc->messages != nullptr && npc->messages[0] != nullptr;
        messageBox.printText(hasMessage ? npc->messages[0] : "");
        run.enter(RunState::TALKING);
        npc->savedBehaviour = npc->behaviour;
        npc->behaviour = TEMP;
        noteFriendTalkedTo(npc);
        if (!npc->endsQuest) {
            playEffect(Effect::MESSAGE);
        }
        if (npc->endsQuest) {
            completeQuest(npc);
        }
        return;
    }

    Block* block = blockAt(blocks, cell);
    if (block != nullptr && blockCanMove(*block, player.facing)) {
        block->direction = player.facing;
        block->stepsLeft = PUSH_STEPS;
        playEffect(Effect::PUSH);
        return;
    }
    // Nobody to talk to, nothing to push, or a block that cannot go: a
    // short sign rather than nothing.
    showNoAnswer(cell);
}

// Whether the cell beyond the block, the way it is pushed, is free for it.
bool Game::blockCanMove(const Block& block, Direction way)
{
    Cell beyond = neighbourCell(blockCell(block.x, block.y), way);
    bool touched = player.touched;
    bool free = !isBlocked(&block, beyond.column * CELL_SIZE + 16, beyond.row * CELL_SIZE);
    player.touched = touched;
    return free;
}

void Game::showNoAnswer(Cell cell)
{
    noAnswer.shown = true;
    noAnswer.cell = cell;
    noAnswer.at = msClock.load();
    playEffect(Effect::BLOCK_STOP);
}

// The character talked to is left in its talking state; its next update
// gives it back what it was doing.
void Game::closeConversation()
{
    // Only a talk closes: the box of a catch or of the quest stays.
    if (run.state != RunState::TALKING) {
        return;
    }
    // A Space still held as the talk ends (closed with Enter) is no new
    // press: letting it go must not open the talk again.
    forgetKeyHits();
    messageBox.release();
    run.enter(RunState::PLAYING);
}
