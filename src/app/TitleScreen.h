#pragma once

// Shows the title picture with its song until Enter, Escape or a click on
// one of the two buttons; the right-hand button switches to 16-bit colour.
// True when the player left (Escape): the program ends.
bool runTitleScreen();
