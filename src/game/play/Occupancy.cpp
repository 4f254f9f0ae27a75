/*
 * Keeps a count and combined address per cell, updated as records move, so no list of occupants is
 * stored.
 */
#include "game/play/Occupancy.h"

namespace {

const int GRID_COLUMNS = 100;
const int GRID_ROWS = 102;

} // namespace

Occupancy::Occupancy() : slots(GRID_COLUMNS * GRID_ROWS, Slot{0, 0}) {}

int Occupancy::slotOf(Cell cell)
{
    if (cell.column < 0 || cell.column >= GRID_COLUMNS || cell.row < 0 || cell.row >= GRID_ROWS) {
        return NOWHERE;
    }
    // Row by row: column 3, row 2 gives slot 203.
    return cell.row * GRID_COLUMNS + cell.column;
}

void Occupancy::clear()
{
    // Records keep their own place; unless reset to NOWHERE, their next move drives a count below
    // zero.
    for (Slot& slot : slots) {
        slot = Slot{0, 0};
    }
}

void Occupancy::move(const void* who, int& place, int newSlot)
{
    if (place == newSlot) {
        return;
    }
    std::uintptr_t address = reinterpret_cast<std::uintptr_t>(who);
    if (place != NOWHERE) {
        slots[place].count -= 1;
        // XOR undoes itself: with A and B here, removing A leaves B's address.
        slots[place].occupants ^= address;
    }
    if (newSlot != NOWHERE) {
        slots[newSlot].count += 1;
        slots[newSlot].occupants ^= address;
    }
    place = newSlot;
}
