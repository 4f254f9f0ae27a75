// The elf's timing gates, its walk, blink and idle animation, and the
// capture sequence once a hostile character has caught it.
#include "world/Player.h"

#include "support/Timing.h"
#include "world/WalkFrames.h"

namespace {

const int BLINK_INTERVAL = 800;    // ms between flashes of the blink frame
const int YAWN_INTERVAL = 5000;    // ms standing before the idle row starts
const int CAPTURE_INTERVAL = 1000; // ms between capture frames

} // namespace

bool Player::moveDue()
{
    return gateDue(lastMoveTime, moveDelay);
}

bool Player::animDue()
{
    return gateDue(lastAnimTime, animDelay);
}

void Player::animate()
{
    if (direction == CAUGHT) {
        capture();
        return;
    }
    if (!animDue()) {
        return;
    }

    switch (direction) {
    case NONE:
        checkYawn();
        if (idle) {
            yawnStep();
        } else {
            frameX = sheetFrameX(sheetColumn, STANDING_FRAME);  // standing, last facing kept
        }
        checkBlink();
        return;
    case DOWN:
    case UP:
    case RIGHT:
    case LEFT:
        frameY = sheetFrameY(sheetRow, ELF_BLOCK_HEIGHT, facingRowOffset(direction));
        break;
    default:
        // The player never walks diagonally.
        return;
    }
    walkStep();

    int now = msClock.load();
    blinkTime = now;
    yawnTime = now;
    idle = false;
}

// Ping-pong over the three walk frames, starting from the standing frame when
// the elf was idling. The step is the one every character walks by, so a
// blink frame or a fresh elf's first frame never shows in the cycle.
void Player::walkStep()
{
    if (idle) {
        frameX = sheetFrameX(sheetColumn, STANDING_FRAME);
    }
    stepWalkFrame(frameX, animForward, sheetFrameX(sheetColumn, 0));
}

void Player::checkBlink()
{
    if (direction == NONE && gateDue(blinkTime, BLINK_INTERVAL)) {
        frameX = sheetFrameX(sheetColumn, BLINK_FRAME);
    }
}

void Player::checkYawn()
{
    if (gateDue(yawnTime, YAWN_INTERVAL)) {
        frameX = sheetFrameX(sheetColumn, 3);
        frameY = sheetFrameY(sheetRow, ELF_BLOCK_HEIGHT, IDLE_ROW);
        idle = true;
    }
}

void Player::yawnStep()
{
    if (idleToggle) {
        frameX = sheetFrameX(sheetColumn, 2);
        idleToggle = false;
    } else {
        frameX = sheetFrameX(sheetColumn, 3);
        idleToggle = true;
    }
}

void Player::capture()
{
    alive = false;
    if (deathStage == 0) {
        frameX = sheetFrameX(sheetColumn, STANDING_FRAME);
        frameY = sheetFrameY(sheetRow, ELF_BLOCK_HEIGHT, IDLE_ROW);
        direction = CAUGHT;
    }
    if (gateDue(lastAnimTime, CAPTURE_INTERVAL)) {
        deathStage += 1;
        if (deathStage == 1) {
            frameX = sheetFrameX(sheetColumn, STANDING_FRAME);
            frameY = sheetFrameY(sheetRow, ELF_BLOCK_HEIGHT, CAPTURE_ROW);
        } else if (deathStage == 2) {
            frameX = sheetFrameX(sheetColumn, 2);
            frameY = sheetFrameY(sheetRow, ELF_BLOCK_HEIGHT, CAPTURE_ROW);
        }
    }
}
