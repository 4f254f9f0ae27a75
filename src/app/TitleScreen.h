#pragma once

// Shows the title picture with its song until Enter or a click on one of the
// two buttons; the right-hand button switches to 16-bit colour.
void runTitleScreen();

struct BITMAP;

// The title picture, or none when it is missing, unreadable or smaller than
// the screen it is meant to cover.
BITMAP* loadTitlePicture();
