// Rectangles of a picture, and their union taken a band of rows at a time:
// what has to go to the screen when only those parts of a picture changed.
#pragma once

#include <vector>

struct PictureRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// The parts of the rectangles inside a picture of width x height, taken
// bandRows rows at a time: each band that any of them reaches gives one
// rectangle, from the first to the last of its rows they reach and from the
// leftmost to the rightmost column they reach in those rows, and bands
// that touch one under the other over the same columns give one together.
// Top down; nothing for rectangles wholly outside.
std::vector<PictureRect> bandsOf(const std::vector<PictureRect>& rects, int width, int height, int bandRows);
