// The lanterns between a level's sections. Stepping into a lantern's cell
// lights it and keeps the world as it stands (every character's and block's
// record); after a catch, Enter loads the level and puts that world back,
// with the elf on the lantern. Backspace drops what was kept, and the level
// starts from its beginning.
#include <map>
#include <utility>
#include <vector>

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
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        checkpointSave.npcs.push_back(*static_cast<const Npc*>(node->data));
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
           checkpointSave.lit.size() == checkpoints.size();
}

// Right after the level loads: the world kept at the last lantern, if one
// of this level was reached. The characters are matched by the cell each was
// placed on, the blocks by their order; each keeps the picture and message
// the new load gave it.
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

    std::map<std::pair<int, int>, std::vector<const Npc*>> kept;
    for (auto it = checkpointSave.npcs.rbegin(); it != checkpointSave.npcs.rend(); ++it) {
        kept[std::make_pair(it->homeColumn, it->homeRow)].push_back(&*it);
    }
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        Npc* npc = static_cast<Npc*>(node->data);
        occupancy.move(npc, npc->occupancySlot, Occupancy::NOWHERE);
        std::vector<const Npc*>& same = kept[std::make_pair(npc->homeColumn, npc->homeRow)];
        if (!same.empty()) {
            char** messages = npc->messages;
            BITMAP* sprite = npc->sprite;
            *npc = *same.back();
            same.pop_back();
            npc->messages = messages;
            npc->sprite = sprite;
            npc->occupancySlot = Occupancy::NOWHERE;
        }
        node->iKey = npc->y;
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
    npcs = sortByIKey(npcs);
    layOutCharacters();
    placeOccupants();

    const Checkpoint& lantern = checkpoints[checkpointSave.index];
    player.x = characterXOn(Cell{lantern.column, lantern.row});
    player.y = characterYOn(Cell{lantern.column, lantern.row});
    checkpointUnderElf = checkpointSave.index;
    cameraOnElf();
}
