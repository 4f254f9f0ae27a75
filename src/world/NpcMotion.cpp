// One character's update: its animation, the direction its behaviour
// chooses, and its movement tick.
#include "world/Npc.h"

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

void Npc::update(int playerX, int playerY, bool mayResume)
{
    animate();
    switch (behaviour) {
    case RANDOM:
        randomWalk();
        move();
        break;
    case HUNT:
        hunt(playerX, playerY);
        move();
        break;
    case TEMP:
        if (mayResume) {
            behaviour = savedBehaviour;
        }
        break;
    case BOUNCE_HORIZONTAL:
        if (direction == NONE) {
            bounceHorizontal();
        }
        move();
        break;
    case BOUNCE_VERTICAL:
        if (direction == NONE) {
            bounceVertical();
        }
        move();
        break;
    case RAM:
        if (direction != NONE) {
            move();
        }
        break;
    case FROZEN:
    case WALL_LEFT:
    case WALL_RIGHT:
    case ARCHER:
        break;
    }
}

// The behaviours that take a character away from its cell by themselves.
bool Npc::walksOnItsOwn() const
{
    switch (behaviour) {
    case RANDOM:
    case HUNT:
    case BOUNCE_HORIZONTAL:
    case BOUNCE_VERTICAL:
    case RAM:
        return true;
    default:
        return false;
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
    if (behaviour == FROZEN || !animDue()) {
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

// Later tests override earlier ones: diagonals first, then level with the
// player, then nearly above or below it, so the vertical choice wins close up.
void Npc::hunt(int playerX, int playerY)
{
    if (playerX < x && playerY < y) {
        direction = UP_LEFT;
    }
    if (playerX < x && playerY > y) {
        direction = DOWN_LEFT;
    }
    if (playerX > x && playerY < y) {
        direction = UP_RIGHT;
    }
    if (playerX > x && playerY > y) {
        direction = DOWN_RIGHT;
    }
    bool level = y - 32 < playerY && playerY < y + 32;
    bool inLine = x - 32 < playerX && playerX < x + 32;
    if (playerX > x && level) {
        direction = RIGHT;
    }
    if (playerX < x && level) {
        direction = LEFT;
    }
    if (playerY > y && inLine) {
        direction = DOWN;
    }
    if (playerY < y && inLine) {
        direction = UP;
    }
    stepsLeft = 0;
}

void Npc::bounceHorizontal()
{
    if (direction == NONE || direction == LEFT) {
        direction = RIGHT;
    } else if (direction == RIGHT) {
        direction = LEFT;
    }
}

void Npc::bounceVertical()
{
    if (direction == NONE || direction == DOWN) {
        direction = UP;
    } else if (direction == UP) {
        direction = DOWN;
    }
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
