// The lanterns between a level's sections. Stepping into a lantern's cell
// lights it and keeps the world as it stands (every character's and block's
// record); after a catch, Enter loads the level and puts that world back,
// with the elf on the lantern. Backspace drops what was kept, and the level
// starts from its beginning.

#include "game/Game.h"
#include "world/Cell.h"

namespace {

std::string levelKey(const Game& game)
{
    return std::string(game.levelPath) + "|" + game.chosenLevelPath;
}

} // namespace

void Game::reachCheckpoints()
{
    if (checkpoints.empty()) {
        return;
    }
    Cell elf = characterCell(player.x, player.y);
    int under = -1;
    for (size_t i = 0; i < checkpoints.size(); i++) {
        if (checkpoints[i].column == elf.column && checkpoints[i].row == elf.row) {
            under = static_cast<int>(i);
        }
    }
    if (under >= 0 && under != checkpointUnderElf && run.state == RunState::PLAYING && player.alive) {
        saveCheckpoint(under);
    }
    checkpointUnderElf = under;
}

void Game::saveCheckpoint(int index)
{
    checkpoints[index].lit = true;
    checkpointSave.index = index;
    checkpointSave.level = levelKey(*this);
    checkpointSave.npcs.clear();
    checkpointSave.blocks.clear();
    checkpointSave.lit.clear();
    for (const Npc* npc : charactersInFileOrder) {
        checkpointSave.npcs.push_back(*npc);
    }
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        checkpointSave.blocks.push_back(*static_cast<const Block*>(node->data));
    }
    for (const Checkpoint& lantern : checkpoints) {
        checkpointSave.lit.push_back(lantern.lit);
    }
}

void Game::dropCheckpoint()
{
    checkpointSave = CheckpointSave();
}

bool Game::checkpointKept() const
{
    return checkpointSave.index >= 0 && checkpointSave.level == levelKey(*this) &&
           checkpointSave.index < static_cast<int>(checkpoints.size()) &&
           checkpointSave.lit.size() == checkpoints.size() &&
           checkpointSave.npcs.size() == charactersInFileOrder.size();
}

// Right after the level loads: the world kept at the last lantern, if one
// of this level was reached. The characters and the blocks are matched by
// their order in the level file; each keeps the picture and message the new
// load gave it.
void Game::startAtCheckpoint()
{
    checkpointUnderElf = -1;
    if (!checkpointKept()) {
        dropCheckpoint();
        return;
    }
    for (size_t i = 0; i < checkpoints.size(); i++) {
        checkpoints[i].lit = checkpointSave.lit[i];
    }

    for (size_t i = 0; i < charactersInFileOrder.size(); i++) {
        Npc* npc = charactersInFileOrder[i];
        occupancy.move(npc, npc->occupancySlot, Occupancy::NOWHERE);
        char** messages = npc->messages;
        BITMAP* sprite = npc->sprite;
        *npc = checkpointSave.npcs[i];
        npc->messages = messages;
        npc->sprite = sprite;
        npc->occupancySlot = Occupancy::NOWHERE;
    }
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        node->iKey = static_cast<Npc*>(node->data)->y;
    }
    size_t index = 0;
    for (ListNode* node = blocks; node != nullptr; node = node->link, index++) {
        Block* block = static_cast<Block*>(node->data);
        occupancy.move(block, block->occupancySlot, Occupancy::NOWHERE);
        if (index < checkpointSave.blocks.size()) {
            BITMAP* image = block->image;
            *block = checkpointSave.blocks[index];
            block->image = image;
            block->occupancySlot = Occupancy::NOWHERE;
        }
    }
    // The records stay in the rooms the load gave them (the file order above
    // holds them there); only the list goes back into depth order.
    npcs = sortByIKey(npcs);
    placeOccupants();

    const Checkpoint& lantern = checkpoints[checkpointSave.index];
    player.x = characterXOn(Cell{lantern.column, lantern.row});
    player.y = characterYOn(Cell{lantern.column, lantern.row});
    checkpointUnderElf = checkpointSave.index;
    cameraOnElf();
}
