// The characters' pass of each frame: every character updates, refused steps
// are taken back per axis, hostile characters catch the elf, and the list is
// put back into depth order for drawing.
#include "game/Game.h"

#include "support/Chosen.h"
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
bool waitsForElf(const Npc& npc, Cell elf, bool elfAlive)
{
    // Worked out in full and joined with & rather than &&: on a crowded
    // level the friends and the walkers come in no order, and one test that
    // is almost always false costs less than three the processor must guess.
    Cell own = characterCell(npc.x, npc.y);
    unsigned apartX = static_cast<unsigned>(own.column - elf.column + 1);
    unsigned apartY = static_cast<unsigned>(own.row - elf.row + 1);
    bool near = (apartX <= 2) & (apartY <= 2) & ((apartX != 1) | (apartY != 1));
    return near & npc.canTalk & elfAlive & npc.walksOnItsOwn();
}

// Whether a refused step changes the character's way: a bouncer on that
// axis turns back and a charging rammer stops. Asked with & rather than ||:
// on a crowded level refusals and behaviours come in no order, and one test
// that is rarely true is guessed right far more often than two.
bool turnsWhenRefused(const Npc& npc, bool refused, Behaviour bouncer)
{
    return refused & ((npc.behaviour == bouncer) | (npc.behaviour == RAM));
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
    // The characters never move the elf, so its cell holds for the pass.
    Cell elf = characterCell(player.x, player.y);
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

        if (waitsForElf(*npc, elf, player.alive)) {
            npc->standWaiting();
        } else {
            npc->update(player.x, player.y, !talking());
        }

        // Only a refused step raises the touch, so a touch means a refusal.
        bool refusedY = refusedAt(*this, npc, oldX, npc->y);
        if (player.touched) {
            actOnTouch(*this, *npc);
        }
        npc->y = chosen(refusedY, oldY, npc->y);
        if (turnsWhenRefused(*npc, refusedY, BOUNCE_VERTICAL)) {
            npc->direction = npc->behaviour == RAM ? NONE : bouncedUpDown(npc->direction);
        }

        bool refusedX = refusedAt(*this, npc, npc->x, oldY);
        if (player.touched) {
            actOnTouch(*this, *npc);
        }
        npc->x = chosen(refusedX, oldX, npc->x);
        if (turnsWhenRefused(*npc, refusedX, BOUNCE_HORIZONTAL)) {
            npc->direction = npc->behaviour == RAM ? NONE : bouncedLeftRight(npc->direction);
        }

        placeOccupant(npc);
        node->iKey = npc->y;
    }

    // Smallest y first: the drawing runs from the back of the scene forward.
    npcs = sortByIKey(npcs);
}
