#include "world/ArrowPresses.h"

namespace {

const Direction WAYS[4] = {RIGHT, LEFT, DOWN, UP};

} // namespace

ArrowPresses::ArrowPresses() : down{}, unused{}, pressedAt{}, presses(0) {}

int ArrowPresses::arrowIndex(Direction way)
{
    for (int i = 0; i < 4; i++) {
        if (WAYS[i] == way) {
            return i;
        }
    }
    return -1;
}

Direction ArrowPresses::wayOf(int index)
{
    return WAYS[index];
}

void ArrowPresses::watch(const bool held[4])
{
    for (int i = 0; i < 4; i++) {
        if (held[i] && !down[i]) {
            unused[i] = true;
            pressedAt[i] = ++presses;
        }
        down[i] = held[i];
    }
}

Direction ArrowPresses::take()
{
    // The newest press wins: an arrow held, or one tapped since.
    int newest = -1;
    for (int i = 0; i < 4; i++) {
        if ((down[i] || unused[i]) && (newest < 0 || pressedAt[i] > pressedAt[newest])) {
            newest = i;
        }
    }
    if (newest < 0) {
        return NONE;
    }
    // A press is one step: the presses before this one are spent with it.
    for (int i = 0; i < 4; i++) {
        if (pressedAt[i] <= pressedAt[newest]) {
            unused[i] = false;
        }
    }
    return WAYS[newest];
}

bool ArrowPresses::holds(Direction way) const
{
    int i = arrowIndex(way);
    return i >= 0 && down[i];
}

void ArrowPresses::forgetPresses()
{
    for (bool& press : unused) {
        press = false;
    }
}
