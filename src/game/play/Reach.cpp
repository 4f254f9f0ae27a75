#include "game/play/Reach.h"

#include "game/Game.h"
#include "world/Block.h"

namespace {

// Rows up to the map's height + 1 are inside the world's bounds.
const int REACH_ROWS = MAP_ROWS + 2;

bool onGrid(Cell cell)
{
    return cell.column >= 0 && cell.column < MAP_COLUMNS && cell.row >= 0 && cell.row < REACH_ROWS;
}

// The elf's position in the middle of a cell.
int elfX(Cell cell) { return cell.column * CELL_SIZE + CELL_SIZE; }
int elfY(Cell cell) { return characterYOn(cell); }

// The block standing in a cell, if any.
const Block* blockIn(const Game& game, Cell cell)
{
    for (const ListNode* node = game.blocks; node != nullptr; node = node->link) {
        const Block* block = static_cast<const Block*>(node->data);
        if (blockCell(block->x, block->y) == cell) {
            return block;
        }
    }
    return nullptr;
}

// The elf may step from `from` into `to`: it is free, or a block there can
// be pushed on into the next cell.
bool mayStep(Game& game, Cell from, Cell to)
{
    if (!game.isBlocked(&game.player, elfX(to), elfY(to))) {
        return true;
    }
    const Block* block = blockIn(game, to);
    if (block == nullptr) {
        return false;
    }
    Cell beyond{2 * to.column - from.column, 2 * to.row - from.row};
    // A block asks for a cell with its column's middle, as it moves.
    return !game.isBlocked(block, beyond.column * CELL_SIZE + CELL_SIZE / 2, beyond.row * CELL_SIZE);
}

} // namespace

ReachMap::ReachMap() : cells(MAP_COLUMNS * REACH_ROWS, 0) {}

bool ReachMap::reached(Cell cell) const
{
    return onGrid(cell) && cells[cell.column * REACH_ROWS + cell.row] != 0;
}

bool ReachMap::besideReached(Cell target) const
{
    return reached(Cell{target.column, target.row - 1}) || reached(Cell{target.column, target.row + 1})
           || reached(Cell{target.column - 1, target.row}) || reached(Cell{target.column + 1, target.row});
}

void ReachMap::mark(Cell cell)
{
    if (onGrid(cell)) {
        cells[cell.column * REACH_ROWS + cell.row] = 1;
    }
}

ReachMap reachableFrom(Game& game, Cell start)
{
    ReachMap reach;
    // The test only ever reads the player's flag when others ask; the elf
    // asking leaves it as it was.
    bool touched = game.player.touched;
    std::vector<Cell> open;
    if (!game.isBlocked(&game.player, elfX(start), elfY(start))) {
        reach.mark(start);
        open.push_back(start);
    }
    while (!open.empty()) {
        Cell cell = open.back();
        open.pop_back();
        const Cell next[] = {{cell.column, cell.row - 1},
                             {cell.column, cell.row + 1},
                             {cell.column - 1, cell.row},
                             {cell.column + 1, cell.row}};
        for (Cell step : next) {
            if (onGrid(step) && !reach.reached(step) && mayStep(game, cell, step)) {
                reach.mark(step);
                open.push_back(step);
            }
        }
    }
    game.player.touched = touched;
    return reach;
}
