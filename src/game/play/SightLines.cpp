// Archers and rams watch the elf's row and column: an archer with a clear
// line shoots, a resting ram charges.
#include "game/Game.h"

#include "world/Cell.h"
#include "world/Npc.h"
#include "world/WalkFrames.h"

namespace {

bool sameColumn(const Npc& npc, const Player& player)
{
    return characterCell(npc.x, npc.y).column == characterCell(player.x, player.y).column;
}

bool sameRow(const Npc& npc, const Player& player)
{
    return characterCell(npc.x, npc.y).row == characterCell(player.x, player.y).row;
}

int towards(int from, int to)
{
    return from < to ? 1 : (from > to ? -1 : 0);
}

// Whether a cell strictly between two cells of one row or column would
// refuse the elf (bounds, walls, any character, any block). The two end
// cells themselves never count.
bool lineBlocked(Game& game, Cell from, Cell to)
{
    int stepColumn = towards(from.column, to.column);
    int stepRow = towards(from.row, to.row);
    Cell cell{from.column + stepColumn, from.row + stepRow};
    for (; cell != to; cell.column += stepColumn, cell.row += stepRow) {
        // The middle of the cell, in the characters' convention.
        if (game.isBlocked(&game.player, cell.column * CELL_SIZE + CELL_SIZE,
                           cell.row * CELL_SIZE + CELL_SIZE / 2)) {
            return true;
        }
    }
    return false;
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

// An archer in the elf's row or column sees it when no cell between the
// two would refuse the elf; wherever the elf stands inside its cell, only
// whole cells count. A shot throws a snowball, which
// catches the elf.
void Game::archerShoot(Npc* archer)
{
    bool aligned = sameColumn(*archer, player) || sameRow(*archer, player);
    bool blocked = !aligned ||
                   lineBlocked(*this, characterCell(player.x, player.y), characterCell(archer->x, archer->y));

    if (!blocked) {
        archer->behaviour = FROZEN;
        // The throwing frame, found down the sheet by the elf's block height.
        archer->frameX = sheetFrameX(archer->sheetColumn, BLINK_FRAME);
        archer->frameY = sheetFrameY(archer->sheetRow, ELF_BLOCK_HEIGHT, THROW_ROW);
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
