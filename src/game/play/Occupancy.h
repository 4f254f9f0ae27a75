// Who stands in each cell of the world: the characters (by the cell of their
// feet) and the blocks (by the cell of their corner), so the collision test
// asks one cell instead of walking every list. The player is not held here;
// the collision test looks at the player's own cell directly.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Cell.h"

class Occupancy {
public:
    // A record's place when it is held in no cell: not yet placed, or in a
    // cell the collision test never asks about (outside the grid below).
    static constexpr int NOWHERE = -1;

    Occupancy();

    // The slot of a cell, or NOWHERE for a cell outside the grid. The grid
    // covers columns 0 to 99 and rows 0 to 101: every cell the collision test
    // can ask about (its bounds allow one row past a 100-row map).
    static int slotOf(Cell cell);

    // Forget every record.
    void clear();

    // Moves a record from the slot it is held in (place) to newSlot and
    // updates place; either may be NOWHERE.
    void move(const void* who, int& place, int newSlot);

    // Whether a record other than `mover` is held in the cell's slot.
    bool takenByOther(int slot, const void* mover) const
    {
        // Joined with | and &: on a crowded level shared cells come in no
        // order, and a guessed branch would often be guessed wrong.
        const Slot& s = slots[slot];
        return (s.count > 1) | ((s.count == 1) & (s.occupants != reinterpret_cast<std::uintptr_t>(mover)));
    }

private:
    // count records stand here; occupants is the exclusive-or of their
    // addresses, which is the one record's own address when count is 1.
    struct Slot {
        int count;
        std::uintptr_t occupants;
    };
    std::vector<Slot> slots;
};
