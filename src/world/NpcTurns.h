// The small rules a character's update and the characters' pass ask of every
// character every pass: whether it walks by itself, a bouncer's way back and
// a hunter's way to the elf. Inline for the pass's speed on crowded levels,
// and kept out of Npc.h so that a change here rebuilds only the two files
// that use them (NpcMotion.cpp and the characters' pass).
#pragma once

#include "world/Npc.h"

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
