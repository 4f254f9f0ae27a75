// A choice between two values made without a branch.
#pragma once

// `a` when pick holds, else `b`, for ints and enums. The pass over a crowd
// makes choices that come in no order from one character to the next; the
// compiler turns a plain ?: into a branch the processor then guesses wrong
// about half the time, where this costs the same few instructions always.
template <typename T>
inline T chosen(bool pick, T a, T b)
{
    int mask = -static_cast<int>(pick);
    return static_cast<T>((static_cast<int>(a) & mask) | (static_cast<int>(b) & ~mask));
}
