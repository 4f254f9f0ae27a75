// Space talks to the friendly character in front of the elf or, when there
// is none, pushes the block there; Space or Enter ends a conversation.
#include <allegro.h>

#include "game/Game.h"
#include "support/Sound.h"
#include "support/Keyboard.h"
#include "world/Block.h"
#include "world/Cell.h"
#include "world/Npc.h"

namespace {

const int PUSH_STEPS = 8;  // 8 steps of 4 pixels: one cell

// The cell next to the elf's own, on the side it faces.
Cell facedCell(const Player& player)
{
    Cell cell = characterCell(player.x, player.y);
    switch (player.facing) {
    case DOWN:
        cell.row += 1;
        break;
    case UP:
        cell.row -= 1;
        break;
    case RIGHT:
        cell.column += 1;
        break;
    case LEFT:
        cell.column -= 1;
        break;
    default:
        break;
    }
    return cell;
}

// The cell in front of the elf. A walking elf reaches from this update's
// tentative step; a standing one acts on the cell it faces.
Cell targetCell(const Player& player)
{
    int tx = 0;
    int ty = 0;
    switch (player.direction) {
    case DOWN:
        tx = player.x - 16;
        ty = player.y + 16;
        break;
    case UP:
        tx = player.x - 16;
        ty = player.y - 16;
        break;
    case RIGHT:
        tx = player.x;
        ty = player.y;
        break;
    case LEFT:
        tx = player.x - 16;
        ty = player.y;
        break;
    default:
        return facedCell(player);
    }
    return Cell{tx / CELL_SIZE, ty / CELL_SIZE};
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
    if (block != nullptr) {
        // A standing elf pushes the way it faces.
        block->direction = player.direction != NONE ? player.direction : player.facing;
        block->stepsLeft = PUSH_STEPS;
        playEffect(Effect::PUSH);
    }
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
