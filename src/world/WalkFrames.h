// The walking frames the elf and the other characters share on their sheets:
// which row shows a facing, and how the walk cycle steps.
#pragma once

#include "world/Direction.h"

// The row of a facing within a character's block of sheet rows: down 0,
// left 64, up 128, right 192 (diagonals use their up or down row).
int facingRowOffset(Direction facing);

// One step of the walk cycle over the three walking frames at firstFrame,
// firstFrame + 32 and firstFrame + 64, going back and forth. A frame that is
// not one of them (a blink, an idle frame, a fresh record's frame 0 of the
// sheet) walks on from the standing frame, firstFrame + 32, so the cycle
// only ever shows the character's own walking frames.
void stepWalkFrame(int& frameX, bool& forward, int firstFrame);
