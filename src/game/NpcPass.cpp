// The characters' pass of each frame: every character updates, refused steps
// are taken back per axis, hostile characters catch the elf, and the list is
// put back into depth order for drawing.
#include "game/Game.h"

#include "world/Cell.h"
#include "world/Npc.h"

namespace {

// A step refused because of the elf's cell: a friendly character only stops,
// a hostile one catches the elf.
void actOnTouch(Game& game, const Npc& npc)
{
    Player& player = game.player;
    if (!player.touched) {
        return;
    }
    if (npc.canTalk) {
        player.touched = false;
    } else {
        game.catchPlayer(&npc);
    }
}

// Asks whether the character may take (x, y). Only a touch this very test
// raised counts: one left over by a block refused at the elf's cell, or by
// any other mover, must not let a character far away catch the elf.
bool refusedAt(Game& game, Npc* npc, int x, int y)
{
    game.player.touched = false;
    return game.isBlocked(npc, x, y);
}

// A friend that would walk off waits while the elf stands in one of the
// eight cells around its own, so the elf can catch up and talk to it.
bool waitsForElf(const Npc& npc, const Player& player)
{
    if (!npc.canTalk || !player.alive || !npc.walksOnItsOwn()) {
        return false;
    }
    Cell own = characterCell(npc.x, npc.y);
    Cell elf = characterCell(player.x, player.y);
    int apartX = own.column - elf.column;
    int apartY = own.row - elf.row;
    return apartX >= -1 && apartX <= 1 && apartY >= -1 && apartY <= 1 && (apartX != 0 || apartY != 0);
}

// How many characters ahead of the one updating the pass asks for the next
// records: the list runs in depth order, not in the order the records lie in
// memory, so on a large level each record would otherwise be a wait.
const int READ_AHEAD = 6;

// The fields every pass reads lie in a record's first cache line.
void readAhead(const ListNode* node)
{
    __builtin_prefetch(node->data);
}

} // namespace

void Game::updateNpcs()
{
    ListNode* ahead = npcs;
    for (int i = 0; i < READ_AHEAD && ahead != nullptr; i++) {
        readAhead(ahead);
        ahead = ahead->link;
    }
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        if (ahead != nullptr) {
            readAhead(ahead);
            ahead = ahead->link;
        }
        Npc* npc = static_cast<Npc*>(node->data);
        int oldX = npc->x;
        int oldY = npc->y;

        if (waitsForElf(*npc, player)) {
            npc->standWaiting();
        } else {
            npc->update(player.x, player.y, !talking());
        }

        if (refusedAt(*this, npc, oldX, npc->y)) {
            actOnTouch(*this, *npc);
            npc->y = oldY;
            if (npc->behaviour == BOUNCE_VERTICAL) {
                npc->bounceVertical();
            } else if (npc->behaviour == RAM) {
                npc->direction = NONE;
            }
        }

        if (refusedAt(*this, npc, npc->x, oldY)) {
            actOnTouch(*this, *npc);
            npc->x = oldX;
            if (npc->behaviour == BOUNCE_HORIZONTAL) {
                npc->bounceHorizontal();
            } else if (npc->behaviour == RAM) {
                npc->direction = NONE;
            }
        }

        placeOccupant(npc);
        node->iKey = npc->y;
    }

    // Smallest y first: the drawing runs from the back of the scene forward.
    npcs = sortByIKey(npcs);
}
