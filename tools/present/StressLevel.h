// The stress level the benchmarks share: the real level's pictures on a
// generated 100 x 100 map of mixed terrain with tall trees, 100 characters of
// every behaviour and 100 blocks, the same every time (a fixed seed).
#pragma once

#include <allegro.h>
#include <cstdlib>

#include "game/level/Cells.h"
#include "game/Game.h"
#include "world/Block.h"
#include "world/Npc.h"

namespace stresslevel {

// The i-th character of a benchmark's crowd: somewhere inside the 100 x 100
// map (from rand()), of every behaviour in turn, every other one a friend.
inline Npc* crowdCharacter(int i, BITMAP* sprite)
{
    Npc* npc = new Npc();
    npc->x = 48 + 32 * (rand() % 98);
    npc->y = 48 + 32 * (rand() % 98);
    npc->behaviour = static_cast<Behaviour>(i % 10);
    npc->canTalk = i % 2 == 0;
    npc->moveDelay = 40;
    npc->animDelay = 200;
    npc->sprite = sprite;
    return npc;
}

// The stress level: the real level's pictures on a generated map and cast.
inline void make(Game& game)
{
    srand(12345);
    game.mapWidth = MAP_COLUMNS;
    game.mapHeight = MAP_ROWS;
    for (int column = 0; column < MAP_COLUMNS; column++) {
        for (int row = 0; row < MAP_ROWS; row++) {
            // Patches of the three terrains with single tiles and tall trees.
            int patch = ((column / 7) * 31 + (row / 5) * 17) % 5;
            int code = patch < 3 ? patch + 1 : 0;
            int roll = rand() % 100;
            if (roll < 12) {
                code = 4;
            } else if (roll < 18) {
                code = 5 + rand() % 55;
            }
            game.map[column][row] = code;
        }
    }
    BITMAP* sprite = game.player.sprite;
    if (game.npcs != nullptr) {
        sprite = static_cast<Npc*>(game.npcs->data)->sprite;
    }
    BITMAP* blockImage = game.tiles[44];
    if (game.blocks != nullptr) {
        blockImage = static_cast<Block*>(game.blocks->data)->image;
    }
    for (int i = 0; i < 100; i++) {
        Npc* npc = crowdCharacter(i, sprite);
        game.npcs = appendWithIKey(game.npcs, npc, npc->y);
        Block* block = new Block();
        block->x = 32 * (rand() % 100);
        block->y = 32 * (rand() % 100);
        block->slides = i % 3 == 0;
        block->moveDelay = 20;
        block->image = blockImage;
        game.blocks = appendWithIKey(game.blocks, block, 0);
    }
    game.npcs = sortByIKey(game.npcs);
}

// Where the elf stands on it: the middle of the map.
const int ELF_X = 1616;
const int ELF_Y = 1616;

} // namespace stresslevel
