// One character's update: its animation, the direction its behaviour
// chooses, and its movement tick.
#include "world/Npc.h"
#include "world/NpcTurns.h"

#include "support/Random.h"
#include "support/Timing.h"
#include "world/WalkFrames.h"

namespace {

const int CHARACTER_STEP = 5;
const int RANDOM_LEG_TICKS = 15;  // movement ticks before a wanderer turns

bool isWalking(Direction direction)
{
    return direction >= DOWN && direction <= UP_LEFT;
}

int horizontalStep(Direction direction)
{
    switch (direction) {
    case RIGHT:
    case DOWN_RIGHT:
    case UP_RIGHT:
        return CHARACTER_STEP;
    case LEFT:
    case DOWN_LEFT:
    case UP_LEFT:
        return -CHARACTER_STEP;
    default:
        return 0;
    }
}

int verticalStep(Direction direction)
{
    switch (direction) {
    case DOWN:
    case DOWN_RIGHT:
    case DOWN_LEFT:
        return CHARACTER_STEP;
    case UP:
    case UP_RIGHT:
    case UP_LEFT:
        return -CHARACTER_STEP;
    default:
        return 0;
    }
}

} // namespace

// Each behaviour's part of the update, worked out as selections rather than a
// switch: on a crowded level the behaviours come in no order, and a branch
// the processor must guess for every character costs more than the few
// choices every character makes. What each behaviour does:
//   RANDOM: a new leg when the last is walked, then a step when one is due;
//   HUNT: heads for the elf, then a step when due;
//   TEMP: takes back its own behaviour once nobody is talking;
//   BOUNCE_HORIZONTAL, BOUNCE_VERTICAL: start off right or up, then step;
//   RAM: steps only while it charges;
//   FROZEN, WALL_LEFT, WALL_RIGHT, ARCHER: stay where they are.
void Npc::update(int playerX, int playerY, bool mayResume)
{
    animate();
    Behaviour kind = behaviour;
    bool walker = walksOnItsOwn();
    // A new leg starts a millisecond after the step that ended the last,
    // not in a second pass of that same millisecond.
    bool legOver = (stepsLeft <= 0) & (msClock.load(std::memory_order_relaxed) != lastMoveTime);
    if ((kind == RANDOM) & legOver) {
        randomWalk();
    }
    if (kind == HUNT) {
        hunt(playerX, playerY);
    }
    Direction heading = direction;
    heading = (kind == BOUNCE_HORIZONTAL) & (heading == NONE) ? bouncedLeftRight(heading) : heading;
    heading = (kind == BOUNCE_VERTICAL) & (heading == NONE) ? bouncedUpDown(heading) : heading;
    direction = heading;
    behaviour = (kind == TEMP) & mayResume ? savedBehaviour : kind;

    // One test for both: the gate is rarely open, so it nearly always goes
    // the same way. move() then passes its gate, which moves the stamp.
    bool steps = walker & ((kind != RAM) | (heading != NONE));
    if (gateOpen(lastMoveTime, moveDelay) & steps) {
        move();
    }
}

// Instead of an update, a character waiting for the elf keeps its place and
// its plans: it shows its standing frame facing the way it went, and its
// direction and the rest of a wanderer's leg wait for it to go on.
void Npc::standWaiting()
{
    if (behaviour == FROZEN || !animDue()) {
        return;
    }
    if (isWalking(direction)) {
        frameY = sheetRow * 384 + facingRowOffset(direction);
    }
    frameX = sheetColumn * 128 + 32;
}

void Npc::animate()
{
    // The clock first: it is rarely due, where a frozen character comes in
    // no order.
    if (!gateOpen(lastAnimTime, animDelay) || behaviour == FROZEN || !animDue()) {
        return;
    }
    if (direction == NONE) {
        frameX = sheetFrameX(sheetColumn, STANDING_FRAME);  // standing, last facing kept
    } else if (isWalking(direction)) {
        frameY = sheetFrameY(sheetRow, CHARACTER_BLOCK_HEIGHT, facingRowOffset(direction));
        walkStep();
    }
}

// A character's frames are the three of its own column block. A new
// character starts at frame 0 of the sheet, which for every character outside
// block 0 is the player's picture: the shared step walks on from its standing
// frame instead.
void Npc::walkStep()
{
    stepWalkFrame(frameX, animForward, sheetFrameX(sheetColumn, 0));
}

void Npc::randomWalk()
{
    static const Direction choices[9] = {NONE,    RIGHT,    LEFT,       UP,       DOWN,
                                         UP_LEFT, UP_RIGHT, DOWN_RIGHT, DOWN_LEFT};
    if (stepsLeft > 0) {
        return;
    }
    direction = choices[randomUpTo(8)];
    stepsLeft = RANDOM_LEG_TICKS;
}

void Npc::hunt(int playerX, int playerY)
{
    direction = huntDirection(direction, x, y, playerX, playerY);
    stepsLeft = 0;
}

void Npc::bounceHorizontal()
{
    direction = bouncedLeftRight(direction);
}

void Npc::bounceVertical()
{
    direction = bouncedUpDown(direction);
}

void Npc::move()
{
    if (!moveDue()) {
        return;
    }
    x += horizontalStep(direction);
    y += verticalStep(direction);
    stayNearHome(horizontalStep(direction), verticalStep(direction));
    stepsLeft -= 1;
}

// A character with a roam range takes back the part of a step that would
// leave it: its cell stays within roamRange cells of home on each axis.
void Npc::stayNearHome(int stepX, int stepY)
{
    if (roamRange <= 0) {
        return;
    }
    int column = (x - 16) / 32;
    int row = y / 32;
    if (column < homeColumn - roamRange || column > homeColumn + roamRange) {
        x -= stepX;
    }
    if (row < homeRow - roamRange || row > homeRow + roamRange) {
        y -= stepY;
    }
}

bool Npc::moveDue()
{
    return gateDue(lastMoveTime, moveDelay);
}

bool Npc::animDue()
{
    return gateDue(lastAnimTime, animDelay);
}
