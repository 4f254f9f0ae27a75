// The elf's steps from the middle of one cell to the middle of the next.
#include "world/Player.h"

#include <cstdlib>

Cell neighbourCell(Cell cell, Direction way)
{
    switch (way) {
    case DOWN:
        cell.row += 1;
        break;
    case UP:
        cell.row -= 1;
        break;
    case RIGHT:
        cell.column += 1;
        break;
    case LEFT:
        cell.column -= 1;
        break;
    default:
        break;
    }
    return cell;
}

// While stepping, x and y lie between two cells, so the step's target answers instead of the
// position.
Cell Player::ownCell() const
{
    return state == ElfState::STEPPING ? stepTo : characterCell(x, y);
}

bool Player::holdsCell(Cell cell) const
{
    return cell == ownCell();
}

// Reads stepFrom off x and y, so it belongs at rest in a cell. A way other than the four straight
// ones gives stepTo equal to stepFrom.
void Player::beginStep(Direction way)
{
    stepFrom = characterCell(x, y);
    stepTo = neighbourCell(stepFrom, way);
    state = ElfState::STEPPING;
    turnedBack = false;
    direction = way;
    facing = way;
}

namespace {

// Moves value toward goal by at most budget, which pays for the pixels moved.
void approach(int& value, int goal, int& budget)
{
    // From 100 toward 132 with a budget of 40, the value moves 32 and 8 stay in the budget.
    int apart = std::abs(goal - value);
    int moved = budget < apart ? budget : apart;
    value += goal > value ? moved : -moved;
    budget -= moved;
}

} // namespace

int Player::walkOn(int pixels)
{
    int goalX = characterXOn(stepTo);
    int goalY = characterYOn(stepTo);
    int budget = pixels;
    // Both axes draw on one budget, x first.
    approach(x, goalX, budget);
    approach(y, goalY, budget);
    if (x != goalX || y != goalY) {
        return 0;
    }
    state = ElfState::RESTING;
    turnedBack = false;
    return budget;
}

void Player::turnBack()
{
    // Swapping the ends leaves x and y alone, so walkOn heads back from wherever the elf is, and
    // ownCell names the cell it left at once.
    Cell left = stepFrom;
    stepFrom = stepTo;
    stepTo = left;
    turnedBack = true;
}

void Player::restOn(Cell cell)
{
    x = characterXOn(cell);
    y = characterYOn(cell);
    state = ElfState::RESTING;
    turnedBack = false;
}
