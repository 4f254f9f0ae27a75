// A pushable 32 x 32 block; sliding blocks run until something stops them.
#pragma once

#include <cstddef>

#include "world/Direction.h"

struct BITMAP;
class RecordPool;

class Block final {
public:
    int x;             // world x of the block's top-left corner
    int y;
    int frameX;        // source rectangle in image (stays 0, 0)
    int frameY;
    int stepsLeft;     // steps left in the current push
    int lastMoveTime;  // ms
    int moveDelay;     // ms
    bool slides;
    Direction direction;
    BITMAP* image;     // 32 x 32 copy of one tile
    int occupancySlot; // the cell the game's occupancy grid holds it in

    Block();

    // Made side by side in the records' own pool (support/RecordPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* record);
    static RecordPool& pool();

    void update();
    void step();
    bool moveDue();
};
