// The one occupancy test every mover asks before taking a position: world
// bounds, blocking tiles, then the player, the characters and the blocks.
#include "game/Game.h"

#include "game/level/Cells.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace {

// The bounds allow one row past the map's last, so on a map of 99 or 100 rows
// the test can reach rows 100 and 101, past the end of the grid. Cells past
// the grid hold nothing, as the black border around a map does.
int tileAt(const TileMap& map, int column, int row)
{
    if (column >= MAP_COLUMNS || row >= MAP_ROWS) {
        return -1;
    }
    return map[column][row];
}

// Whether a character or block other than the mover stands in the cell, by
// walking the lists.
bool standsInCell(ListNode* npcs, ListNode* blocks, Cell cell, const void* mover)
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        const Npc* npc = static_cast<const Npc*>(node->data);
        if (npc != mover && cell == characterCell(npc->x, npc->y)) {
            return true;
        }
    }
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (block != mover && cell == blockCell(block->x, block->y)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Game::isBlocked(const void* mover, int x, int y)
{
    if (!insideWorld(x, y, mapWidth, mapHeight)) {
        return true;
    }

    // x >= 32 and y >= 32 here, so both indexes are at least 0.
    Cell cell = characterCell(x, y);
    if (isBlockingTile(tileAt(map, cell.column, cell.row))) {
        return true;
    }

    if (mover != &player && player.holdsCell(cell)) {
        player.touched = true;
        return true;
    }

    // Every cell the bounds let through lies in the grid; a cell outside it
    // (none today) would still be answered by walking the lists.
    int slot = Occupancy::slotOf(cell);
    if (slot != Occupancy::NOWHERE) {
        return occupancy.takenByOther(slot, mover);
    }
    return standsInCell(npcs, blocks, cell, mover);
}

void Game::placeOccupant(Npc* npc)
{
    occupancy.move(npc, npc->occupancySlot, Occupancy::slotOf(characterCell(npc->x, npc->y)));
}

void Game::placeOccupant(Block* block)
{
    occupancy.move(block, block->occupancySlot, Occupancy::slotOf(blockCell(block->x, block->y)));
}

void Game::placeOccupants()
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        placeOccupant(static_cast<Npc*>(node->data));
    }
    for (ListNode* node = blocks; node != nullptr; node = node->link) {
        placeOccupant(static_cast<Block*>(node->data));
    }
}
