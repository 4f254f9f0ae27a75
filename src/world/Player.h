// The elf the player steers.
#pragma once

#include "world/Direction.h"

struct BITMAP;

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

    Player();

    bool moveDue();
    bool animDue();
    void animate();
    void walkStep();
    void checkBlink();
    void checkYawn();
    void yawnStep();
    void capture();
};
