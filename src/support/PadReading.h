// A pad's state as the library has it in joy[], turned into what the game
// takes from it (PadState).
//
// Directions come from the left stick and the cross only. The library's
// Linux driver makes a stick of each pair of the pad's axes in turn, so on
// the common pads (left stick X and Y, left trigger, right stick X and Y,
// right trigger, cross X and Y) the left stick is its first stick and the
// cross its last stick of two axes; a pad of just a cross has it as its
// first stick. The other sticks (the right stick, and the triggers the
// driver pairs into sticks) are never a direction.
//
// The dead zone is the library's: an axis counts once it is more than a
// quarter of its way out (the driver's d1 and d2 flags, set past 8192 of
// the kernel's 32767). A worn stick resting a little off its middle stays
// still.
//
// An axis that already leans when the pad is opened is never a direction:
// that is a trigger (which rests fully out) or some other lever, not a
// stick at rest.
#pragma once

#include <allegro.h>

#include "support/Gamepad.h"
#include "support/PadLayout.h"

struct PadSetup {
    PadLayout layout = XBOX_PAD;
    // The axes found leaning when the pad was opened, by stick and axis.
    bool leaning[MAX_JOYSTICK_STICKS][MAX_JOYSTICK_AXIS] = {};
};

// The setup of a pad just opened: the state it is in is its rest.
PadSetup padSetupAtRest(const JOYSTICK_INFO& pad, const PadLayout& layout);

// What the pad says now.
PadState padStateOf(const JOYSTICK_INFO& pad, const PadSetup& setup);
