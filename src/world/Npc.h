// A non-player character: friendly ones talk, hostile ones catch the elf.
#pragma once

#include "world/Direction.h"

struct BITMAP;

// Room for one message word and its terminator.
const int NPC_MESSAGE_SIZE = 200;

class Npc {
public:
    bool canTalk;
    int x;             // world x of the sprite frame's bottom-right corner
    int y;
    int moveDelay;     // ms
    int stepsLeft;     // movement ticks left in a random-walk leg
    int frameX;
    int frameY;
    int sheetColumn;   // frame columns are offset by sheetColumn x 128
    int sheetRow;      // walking frame rows are offset by sheetRow x 384
    int lastAnimTime;  // ms
    int animDelay;     // ms
    bool animForward;
    char** messages;   // two entries: the message (NPC_MESSAGE_SIZE chars), then none
    Behaviour behaviour;
    Behaviour savedBehaviour;
    BITMAP* sprite;
    Direction direction;
    int lastMoveTime;  // ms
    bool endsQuest;    // talking to it completes the level (talk flag 2)
    int homeColumn;    // the cell it was placed on
    int homeRow;
    int roamRange;     // cells it may stray from home on either axis; 0: no limit
    int occupancySlot; // the cell the game's occupancy grid holds it in

    Npc();

    void update(int playerX, int playerY, bool mayResume);
    bool walksOnItsOwn() const;
    void standWaiting();
    void animate();
    void walkStep();
    void randomWalk();
    void hunt(int playerX, int playerY);
    void bounceHorizontal();
    void bounceVertical();
    void move();
    void stayNearHome(int stepX, int stepY);
    bool moveDue();
    bool animDue();
};
