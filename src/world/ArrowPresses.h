// The four arrows as the elf's step reads them: which are held, which was
// pressed last, and the presses no step has used yet, so a tap between two
// of the elf's moves, however short, is still one step.
#pragma once

#include "world/Direction.h"

class ArrowPresses {
public:
    ArrowPresses();

    // Every pass: the arrows held now (indexed by arrowIndex). A press is
    // noted when an arrow goes down.
    void watch(const bool held[4]);

    // The way the next step goes: of the arrows held and the presses no
    // step has used, the newest. The press of the way returned is used
    // up, so a tap walks one step only. NONE when there is neither.
    Direction take();

    // Whether the arrow of this way is held now.
    bool holds(Direction way) const;

    // Forgets the presses not yet used (the elf cannot walk: a talk is open).
    void forgetPresses();

    // The arrows in the order watch() takes them.
    static int arrowIndex(Direction way);
    static Direction wayOf(int index);

private:
    bool down[4];
    bool unused[4];   // pressed since its last use
    int pressedAt[4]; // the count of presses when it was last pressed
    int presses;
};
