// The lanterns between a level's sections, and the world as it stood when
// the elf last reached one: after a catch, Enter starts again from there.
#pragma once

#include <string>
#include <vector>

#include "world/Block.h"
#include "world/Npc.h"

// A lantern on a cell of the level (its CHECKPOINT record); it lights once
// the elf steps into its cell.
struct Checkpoint {
    int column = 0;
    int row = 0;
    bool lit = false;
};

// What a lantern keeps of the world when the elf reaches it: every
// character's and block's record as it was (their pictures and messages
// belong to the level and are not kept), which lanterns were lit, and which
// level it was. index -1: no lantern reached, a catch starts the level anew.
struct CheckpointSave {
    int index = -1;
    std::string level;
    std::vector<Npc> npcs;      // in the order of the level file
    std::vector<Block> blocks;  // in the order of the level file, which the game keeps
    std::vector<bool> lit;
};
