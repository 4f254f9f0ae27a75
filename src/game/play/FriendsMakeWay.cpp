// A friend standing in the elf's way makes way: it steps aside into a free
// cell off the elf's line, or, with none free, changes places with the elf.
#include "game/Game.h"
#include "world/Npc.h"

Npc* Game::friendAt(Cell cell)
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        Npc* npc = static_cast<Npc*>(node->data);
        if (npc->canTalk && characterCell(npc->x, npc->y) == cell) {
            return npc;
        }
    }
    return nullptr;
}

namespace {

void standOn(Npc& npc, Cell cell)
{
    npc.x = characterXOn(cell);
    npc.y = characterYOn(cell);
}

} // namespace

bool Game::stepAside(Npc* friendly, Direction way)
{
    Cell own = characterCell(friendly->x, friendly->y);
    bool acrossRows = way == LEFT || way == RIGHT;
    const Direction sides[2] = {acrossRows ? UP : LEFT, acrossRows ? DOWN : RIGHT};
    for (Direction side : sides) {
        Cell aside = neighbourCell(own, side);
        bool touched = player.touched;
        bool free = !isBlocked(friendly, characterXOn(aside), characterYOn(aside));
        player.touched = touched;
        if (free) {
            standOn(*friendly, aside);
            friendly->direction = NONE;
            placeOccupant(friendly);
            return true;
        }
    }
    // No room beside it: the friend takes the elf's cell, the elf its.
    standOn(*friendly, characterCell(player.x, player.y));
    friendly->direction = NONE;
    placeOccupant(friendly);
    return true;
}
