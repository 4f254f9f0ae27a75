// Where the elf's and the other characters' frames lie on the character
// sheet, which row shows a facing, and how the walk cycle steps.
#pragma once

#include "world/Direction.h"

// Every frame is 32 x 64. A character owns a block of four frame columns
// (128 pixels), chosen by its sheetColumn: frames 0 to 2 walk, 1 is also
// the standing frame, 3 the blink. Its sheetRow steps down the sheet by 192
// rows for the elf and by 384 for the other characters.
const int FRAME_WIDTH = 32;
const int SHEET_BLOCK_WIDTH = 4 * FRAME_WIDTH;
const int ELF_BLOCK_HEIGHT = 192;
const int CHARACTER_BLOCK_HEIGHT = 384;

// Frame columns within a block.
const int STANDING_FRAME = 1;
const int BLINK_FRAME = 3;

// Rows within a block beyond the four facings: the elf's idle (yawning) row
// and its capture row, and the row an archer throws from.
const int IDLE_ROW = 256;
const int CAPTURE_ROW = 320;
const int THROW_ROW = 128;

// The lantern between a level's sections: 32 x 32 pictures, dark and lit,
// side by side on the sheet below the imps' block.
const int LANTERN_SHEET_X = 256;
const int LANTERN_LIT_SHEET_X = 288;
const int LANTERN_SHEET_Y = 576;
const int LANTERN_SIZE = 32;

// The x of frame column `frame` of the block at sheetColumn.
inline int sheetFrameX(int sheetColumn, int frame)
{
    return sheetColumn * SHEET_BLOCK_WIDTH + frame * FRAME_WIDTH;
}

// The y of a row within the block at sheetRow, whose blocks are
// blockHeight rows apart.
inline int sheetFrameY(int sheetRow, int blockHeight, int row)
{
    return sheetRow * blockHeight + row;
}

// The row of a facing within a character's block of sheet rows: down 0,
// left 64, up 128, right 192 (diagonals use their up or down row).
int facingRowOffset(Direction facing);

// One step of the walk cycle over the three walking frames at firstFrame,
// firstFrame + 32 and firstFrame + 64, going back and forth. A frame that is
// not one of them (a blink, an idle frame, a fresh record's frame 0 of the
// sheet) walks on from the standing frame, firstFrame + 32, so the cycle
// only ever shows the character's own walking frames.
void stepWalkFrame(int& frameX, bool& forward, int firstFrame);
