// A gamepad through the library's joystick support. The first pad's left
// stick and cross walk like the arrow keys, its act button (A, Cross) acts
// like Space, Start like Enter and Back like Escape, everywhere the keys
// count (PadReading.h says which axes walk, PadLayout.h where each family
// has its buttons). The pad's state reaches the game as those keys: the
// input seam reads it (or replays it) each pass and holds the keys it
// stands for.
#pragma once

#include "support/PadLayout.h"

// Buttons by the library's numbering (from 0) on an Xbox-style pad, which
// is also how a pad of no known family is read.
constexpr int PAD_ACTION_BUTTON = XBOX_PAD.action;
constexpr int PAD_BACK_BUTTON = XBOX_PAD.back;
constexpr int PAD_START_BUTTON = XBOX_PAD.start;

// What the game takes from a pad.
struct PadState {
    int x = 0;        // -1 left, 1 right
    int y = 0;        // -1 up, 1 down
    int buttons = 0;  // PAD_ACTION, PAD_START, PAD_BACK bits
};
const int PAD_ACTION = 1;
const int PAD_START = 2;
const int PAD_BACK = 4;

inline bool operator==(const PadState& a, const PadState& b)
{
    return a.x == b.x && a.y == b.y && a.buttons == b.buttons;
}
inline bool operator!=(const PadState& a, const PadState& b)
{
    return !(a == b);
}

// Starts the library's joystick support and takes the first pad's state
// then as its rest, and its name as its family; no pad is no failure. From
// then on a pad unplugged lets go, and one plugged in is opened the same
// way (looked for once a second).
void installGamepad();

// The first pad as the library has it in joy[] (polled first when a driver
// runs); all zero without a pad. Without installGamepad's setup (the unit
// tests set joy[] themselves) the pad is read as an Xbox-style pad with
// every axis at its middle at rest.
PadState readPad();

// Holds the keys the pad stands for, and lets go of those it held and no
// longer stands for. A key held on the keyboard already is left alone.
void applyPad(const PadState& pad);

// Whether the pad holds key k now (the keyboard's own state of it is then
// not known).
bool padHolds(int k);

// Lets go of every key the pad held (a replay starting, tests).
void forgetPad();
