// Where two pictures of the same size and depth differ, as a few rectangles:
// what has to go to the screen when the second replaces the first.
#pragma once

#include <vector>

struct BITMAP;

struct PictureRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The rows are taken bandHeight at a time; each band in which the pictures
// differ gives one rectangle, from the first to the last row of the band
// that differs and from the leftmost to the rightmost pixel that differs in
// those rows. Nothing where the pictures are the same. Both pictures must be
// memory bitmaps of the same size and colour depth.
std::vector<PictureRect> changedRects(BITMAP* before, BITMAP* now, int bandHeight);
