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

// The behaviours that take a character away from its cell by themselves. A
// mask rather than a switch: the pass asks it of every friend each frame,
// and on a crowded level the answers come in no order.
inline bool Npc::walksOnItsOwn() const
{
    const unsigned WALKERS =
        1u << RANDOM | 1u << HUNT | 1u << BOUNCE_HORIZONTAL | 1u << BOUNCE_VERTICAL | 1u << RAM;
    unsigned kind = static_cast<unsigned>(behaviour);
    unsigned bit = kind < 32 ? 1u << (kind & 31u) : 0u;
    return (WALKERS & bit) != 0;
}

// A bouncer's way back: from standing or its own axis's other way; any other
// way is kept.
inline Direction bouncedLeftRight(Direction direction)
{
    Direction back = direction == RIGHT ? LEFT : direction;
    return direction == NONE || direction == LEFT ? RIGHT : back;
}

inline Direction bouncedUpDown(Direction direction)
{
    Direction back = direction == UP ? DOWN : direction;
    return direction == NONE || direction == DOWN ? UP : back;
}

// The way a hunter at (x, y) heads for the elf at (playerX, playerY). Later
// tests override earlier ones: diagonals first, then level with the elf, then
// nearly above or below it, so the vertical choice wins close up. Standing on
// the elf's very spot it keeps `current`.
inline Direction huntDirection(Direction current, int x, int y, int playerX, int playerY)
{
    Direction way = current;
    way = playerX < x && playerY < y ? UP_LEFT : way;
    way = playerX < x && playerY > y ? DOWN_LEFT : way;
    way = playerX > x && playerY < y ? UP_RIGHT : way;
    way = playerX > x && playerY > y ? DOWN_RIGHT : way;
    bool level = y - 32 < playerY && playerY < y + 32;
    bool inLine = x - 32 < playerX && playerX < x + 32;
    way = playerX > x && level ? RIGHT : way;
    way = playerX < x && level ? LEFT : way;
    way = playerY > y && inLine ? DOWN : way;
    way = playerY < y && inLine ? UP : way;
    return way;
}
