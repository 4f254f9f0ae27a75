// Space talks to the friendly character in front of the elf or, when there
// is none, pushes the block there; Space or Enter ends a conversation.
#include <allegro.h>

#include "game/Game.h"
#include "support/Keyboard.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

const int PUSH_STEPS = 8;  // 8 steps of 4 pixels: one cell

struct Cell {
    int column;
    int row;
};

// The cell in front of the elf. A standing elf (no direction) aims at the
// world's corner cell, where nothing can stand.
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
        break;
    }
    return Cell{tx / TILE_SIZE, ty / TILE_SIZE};
}

Npc* friendlyNpcAt(ListNode* npcs, Cell cell)
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        Npc* npc = static_cast<Npc*>(node->data);
        if (npc->canTalk && (npc->x - 16) / TILE_SIZE == cell.column &&
            npc->y / TILE_SIZE == cell.row) {
            return npc;
        }
    }
    return nullptr;
}

Block* blockAt(ListNode* blocks, Cell cell)
{
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        Block* block = static_cast<Block*>(node->data);
        if (block->x / TILE_SIZE == cell.column && block->y / TILE_SIZE == cell.row) {
            return block;
        }
    }
    return nullptr;
}

} // namespace

// Only Space acts, and only once it is let go; Enter alone does nothing here.
void Game::onInteractKey()
{
    if (keyHit(KEY_SPACE)) {
        interact();
    }
}

void Game::interact()
{
    Cell cell = targetCell(player);

    Npc* npc = friendlyNpcAt(npcs, cell);
    if (npc != nullptr) {
        messageBox.createDefault();
        // A character made without a message shows an empty box.
        bool hasMessage = npc->messages != nullptr && npc->messages[0] != nullptr;
        messageBox.printText(hasMessage ? npc->messages[0] : "");
        controlsEnabled = false;
        talking = true;
        npc->savedBehaviour = npc->behaviour;
        npc->behaviour = TEMP;
        if (npc->endsQuest) {
            completeQuest(npc);
        }
        return;
    }

    Block* block = blockAt(blocks, cell);
    if (block != nullptr) {
        block->direction = player.direction;
        block->stepsLeft = PUSH_STEPS;
    }
}

// The character talked to is left in its talking state; its next update
// gives it back what it was doing.
void Game::closeConversation()
{
    while (key[KEY_SPACE]) {
    }
    messageBox.release();
    controlsEnabled = true;
    talking = false;
}
