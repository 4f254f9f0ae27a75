// The one way pictures reach the display and the pointer's position comes
// back from it. Everything the game shows is composed as a 640 x 480 picture
// first; how that picture is put on the real screen, and how the pointer's
// position maps back into it, is decided here only.
#pragma once

struct BITMAP;

// Puts a composed 640 x 480 picture on the screen (its MAGENTA pixels leave
// what the screen showed there).
void presentPicture(BITMAP* picture);

// The same for a picture known to hold no MAGENTA pixel, such as a game
// frame (everything in it is drawn with masked copies onto an opaque ground):
// masking cannot change a pixel there, so it goes over in one plain copy,
// which costs the X server far less.
void presentOpaquePicture(BITMAP* picture);

// The pointer in the coordinates of the 640 x 480 picture, and its buttons
// (bit 0: left).
int pointerX();
int pointerY();
int pointerButtons();
