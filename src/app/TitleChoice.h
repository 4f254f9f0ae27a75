// The title screen's way out, kept apart from its pictures and song so it
// can be driven on its own.
#pragma once

// What the title screen ended with.
enum TitleChoice {
    TITLE_ENTER = 0,       // Enter pressed
    TITLE_LEFT_BUTTON = 1, // a click on the left-hand button
    TITLE_SIXTEEN_BIT = 2, // a click on the right-hand button: 16-bit colour
    TITLE_LEAVE = 3,       // Escape: the program ends
};

// The button (1 or 2) holding a pointer position, or 0 for none. Every
// bound is exclusive.
int titleButtonAt(int mouseX, int mouseY);

struct BITMAP;

// Polls Enter, Escape and the left button until one of them ends the
// title, presenting the shown picture (if any) whenever the pointer moved
// over it. Alt+Enter switches between window and full screen instead.
int waitForTitleChoice(BITMAP* shown = nullptr);

// Sets the 640 x 480 mode again at 16-bit colour; ends the program when it
// cannot be set.
void switchToSixteenBitColour();
