/*
 * Picks the sheet row for a facing and moves a walk frame back and forth, the caller keeping the
 * frame and its direction between calls.
 */
#include "world/WalkFrames.h"

int facingRowOffset(Direction facing)
{
    switch (facing) {
    case LEFT:
        return 64;
    case UP:
    case UP_RIGHT:
    case UP_LEFT:
        return 128;
    case RIGHT:
        return 192;
    default:
        return 0;  // DOWN, DOWN_RIGHT, DOWN_LEFT
    }
}

void stepWalkFrame(int& frameX, bool& forward, int firstFrame)
{
    const int lastFrame = firstFrame + 2 * FRAME_WIDTH;
    // With firstFrame 128, a frame of 224 becomes 160, then steps to 192 or 128 as forward says.
    if (frameX < firstFrame || frameX > lastFrame || (frameX - firstFrame) % FRAME_WIDTH != 0) {
        frameX = firstFrame + FRAME_WIDTH;
    }
    // At either end of the cycle it can only turn back.
    if (frameX == firstFrame) {
        forward = true;
    } else if (frameX == lastFrame) {
        forward = false;
    }
    frameX += forward ? FRAME_WIDTH : -FRAME_WIDTH;
    if (frameX >= lastFrame) {
        forward = false;
    }
    if (frameX <= firstFrame) {
        forward = true;
    }
}
