// The named colours are packed 24-bit RGB values. Drawing code turns them into
// pixel values of the depth it draws at, so that the game looks the same in
// the 16-bit mode the title screen offers (where MAGENTA must become the
// 16-bit mask colour to stay transparent).
#pragma once

struct BITMAP;

// A packed colour as a pixel value of the current colour depth (the depth
// new bitmaps and the screen have).
int depthColour(int packed);

// A packed colour as a pixel value of the given bitmap's depth.
int depthColour(int packed, BITMAP* target);
