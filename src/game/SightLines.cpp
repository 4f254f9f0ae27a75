// Archers and rams watch the elf's row and column: an archer with a clear
// line shoots, a resting ram charges.
#include "game/Game.h"

#include "world/Npc.h"

namespace {

bool sameColumn(const Npc& npc, const Player& player)
{
    return (npc.x - 16) / TILE_SIZE == (player.x - 16) / TILE_SIZE;
}

bool sameRow(const Npc& npc, const Player& player)
{
    return npc.y / TILE_SIZE == player.y / TILE_SIZE;
}

} // namespace

void Game::checkSightLines()
{
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        Npc* npc = static_cast<Npc*>(node->data);
        bool lined = sameColumn(*npc, player) || sameRow(*npc, player);
        if (npc->behaviour == ARCHER && lined) {
            archerShoot(npc);
        }
        if (npc->behaviour == RAM && npc->direction == NONE && lined) {
            ramCharge(npc);
        }
    }
}

// The scans start next to the elf and walk a cell at a time toward the
// archer, stopping 16 pixels short of it. Every cell that would refuse the elf
// (bounds, walls, any character including the archer, any block) shelters it;
// a scan does not stop at the first one. A shot throws a snowball, which
// catches the elf.
void Game::archerShoot(Npc* archer)
{
    bool blocked = true;

    if (sameColumn(*archer, player)) {
        blocked = false;
        if (player.y >= archer->y) {
            for (int pos = player.y - 32; pos > 0 && pos >= archer->y + 16; pos -= 32) {
                if (isBlocked(&player, archer->x, pos)) {
                    blocked = true;
                }
            }
        } else {
            for (int pos = player.y + 40; pos / TILE_SIZE < mapHeight && pos < archer->y - 16;
                 pos += 32) {
                if (isBlocked(&player, archer->x, pos)) {
                    blocked = true;
                }
            }
        }
    }

    if (sameRow(*archer, player)) {
        blocked = false;
        if (player.x >= archer->x) {
            for (int pos = player.x - 40; pos > 0 && pos >= archer->x + 16; pos -= 32) {
                if (isBlocked(&player, pos, archer->y)) {
                    blocked = true;
                }
            }
        } else {
            for (int pos = player.x + 32; pos / TILE_SIZE < mapWidth && pos < archer->x - 16;
                 pos += 32) {
                if (isBlocked(&player, pos, archer->y)) {
                    blocked = true;
                }
            }
        }
    }

    if (!blocked) {
        archer->behaviour = FROZEN;
        archer->frameX = archer->sheetColumn * 128 + 96;
        archer->frameY = archer->sheetRow * 192 + 128;
        throwSnowball(archer);
    }
}

// No line of sight is needed: the ram charges through whatever lies between
// and stops at its first refused step.
void Game::ramCharge(Npc* ram)
{
    if (sameColumn(*ram, player)) {
        ram->direction = player.y < ram->y ? UP : DOWN;
    }
    if (sameRow(*ram, player)) {
        ram->direction = player.x < ram->x ? LEFT : RIGHT;
    }
}
