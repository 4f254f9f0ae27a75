// A non-player character: friendly ones talk, hostile ones catch the elf.
#pragma once

#include <cstddef>

#include "world/Direction.h"

struct BITMAP;
class RecordPool;

// Room for one message word and its terminator.
const int NPC_MESSAGE_SIZE = 200;

class Npc final {
public:
    // What every pass reads comes first, so a record made in its pool keeps
    // it in one cache line (the animation's and the rest follow).
    bool canTalk;
    bool animForward;
    bool endsQuest;    // talking to it completes the level (talk flag 2)
    Behaviour behaviour;
    Direction direction;
    int x;             // world x of the sprite frame's bottom-right corner
    int y;
    int moveDelay;     // ms
    int lastMoveTime;  // ms
    int stepsLeft;     // movement ticks left in a random-walk leg
    int lastAnimTime;  // ms
    int animDelay;     // ms
    int occupancySlot; // the cell the game's occupancy grid holds it in
    int roamRange;     // cells it may stray from home on either axis; 0: no limit
    int homeColumn;    // the cell it was placed on
    int homeRow;
    int frameX;
    int frameY;
    int sheetColumn;   // frame columns are offset by sheetColumn x 128
    int sheetRow;      // walking frame rows are offset by sheetRow x 384
    Behaviour savedBehaviour;
    char** messages;   // two entries: the message (NPC_MESSAGE_SIZE chars), then none
    BITMAP* sprite;

    Npc();

    // Made side by side in the records' own pool (support/RecordPool.h),
    // each starting on a cache line.
    static void* operator new(std::size_t size);
    static void operator delete(void* record);
    static RecordPool& pool();

    void update(int playerX, int playerY, bool mayResume);
    // Whether its behaviour takes it from its cell by itself (NpcTurns.h).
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
