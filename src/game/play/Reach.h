// Where the elf can walk: the cells it reaches from a cell by steps of one
// cell up, down, left or right, each onto a cell the game's own collision
// test lets it take, with everyone and every block where they stand now.
#pragma once

#include <vector>

#include "world/Cell.h"

class Game;

class ReachMap {
public:
    ReachMap();
    bool reached(Cell cell) const;
    // A cell up, down, left or right of `target` that is reached: the elf
    // can stand there and face the target.
    bool besideReached(Cell target) const;
    void mark(Cell cell);

private:
    std::vector<char> cells;
};

// A block in the way is pushed: the elf steps into its cell when the game
// lets the block take the next cell the same way (the block's new place is
// not kept; a block that cannot move stays a wall).
ReachMap reachableFrom(Game& game, Cell start);
