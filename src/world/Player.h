// The elf the player steers.
#pragma once

#include "world/ArrowPresses.h"
#include "world/Cell.h"
#include "world/Direction.h"

struct BITMAP;

// The elf's states on the grid: resting in the middle of a cell, or
// stepping from one cell's middle to the next (or back to the one it left,
// when the step cannot be finished).
enum class ElfState { RESTING, STEPPING };

class Player {
public:
    int x;             // world x of the sprite frame's bottom-right corner
    int y;             // world y of the sprite frame's bottom-right corner
    int frameX;        // current 32 x 64 frame in sprite
    int frameY;
    int lastMoveTime;  // ms
    int moveDelay;     // ms between player updates
    int blinkTime;     // ms
    int yawnTime;      // ms
    int sheetColumn;   // frame columns are offset by sheetColumn x 128
    int sheetRow;      // frame rows are offset by sheetRow x 192
    int lastAnimTime;  // ms; also the capture-sequence timer
    int animDelay;     // ms between animation ticks
    bool animForward;
    bool idleToggle;
    bool idle;
    bool touched;      // another mover was refused because of the player's cell
    bool alive;
    int deathStage;
    BITMAP* sprite;
    Direction direction;
    Direction facing;  // the way the elf last walked: a standing elf faces it
    ElfState state;
    Cell stepFrom;     // stepping: the cell it left
    Cell stepTo;       // stepping: the cell it walks to, the elf's own
    bool turnedBack;   // stepping back to stepFrom: the step could not be finished
    int blockedSince;  // ms the elf has pressed against the cell it faces; -1: it does not
    ArrowPresses arrows;

    Player();

    bool moveDue();
    bool animDue();
    void animate();
    void walkStep();
    void checkBlink();
    void checkYawn();
    void yawnStep();
    void capture();

    // The elf's steps (PlayerStep.cpp).
    // The cell the elf stands in: resting, its own; stepping, the cell it
    // walks to.
    Cell ownCell() const;
    // Whether the cell is the elf's own (ownCell): a step's cell is the
    // elf's from the step's start, so nobody steps into it meanwhile, and
    // whoever tries touches the elf there. The cell it leaves is free at
    // once, so a hostile character entering it behind the elf just misses.
    bool holdsCell(Cell cell) const;
    void beginStep(Direction way);
    // Walks up to `pixels` toward the step's end; returns the pixels left
    // over once it rests there (then RESTING), or 0.
    int walkOn(int pixels);
    // The step cannot be finished: back to the cell it left.
    void turnBack();
    // Rests at once in the middle of cell (a level's start, a test).
    void restOn(Cell cell);
};

// The cell next to `cell` on the side of `way`.
Cell neighbourCell(Cell cell, Direction way);
