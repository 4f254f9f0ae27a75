/*
 * Clips each rectangle to the picture, widens the reach of the bands it touches, then turns the
 * reached bands into rectangles, joining neighbours where it can.
 */
#include "support/PictureRects.h"

#include <algorithm>

namespace {

// Columns left .. right - 1 and rows top .. bottom - 1; empty while
// left >= right.
struct Reach {
    int left;
    int top;
    int right;
    int bottom;
};

} // namespace

std::vector<PictureRect> bandsOf(const std::vector<PictureRect>& rects, int width, int height, int bandRows)
{
    if (bandRows < 1) {
        bandRows = 1;
    }
    int bandCount = height > 0 ? (height + bandRows - 1) / bandRows : 0;
    // Starts inside out, so the first rectangle sets all four edges and an untouched band is still
    // empty at the end.
    std::vector<Reach> reach(bandCount, Reach{width, height, 0, 0});
    for (const PictureRect& r : rects) {
        int left = std::max(r.x, 0);
        int top = std::max(r.y, 0);
        int right = std::min(r.x + r.w, width);
        int bottom = std::min(r.y + r.h, height);
        if (left >= right || top >= bottom) {
            continue;
        }
        // bottom is one past the last row, hence the - 1: with 16 rows a band, top 10 and bottom
        // 32 reach bands 0 and 1, not 2.
        for (int band = top / bandRows; band <= (bottom - 1) / bandRows; band++) {
            Reach& b = reach[band];
            b.left = std::min(b.left, left);
            b.right = std::max(b.right, right);
            b.top = std::min(b.top, std::max(top, band * bandRows));
            b.bottom = std::max(b.bottom, std::min(bottom, (band + 1) * bandRows));
        }
    }
    std::vector<PictureRect> bands;
    for (const Reach& b : reach) {
        if (b.left >= b.right) {
            continue;
        }
        PictureRect* above = bands.empty() ? nullptr : &bands.back();
        // Equal columns are not enough: a gap of unreached rows between the two keeps them apart.
        if (above != nullptr && above->x == b.left && above->w == b.right - b.left && above->y + above->h == b.top) {
            above->h = b.bottom - above->y;
        } else {
            bands.push_back(PictureRect{b.left, b.top, b.right - b.left, b.bottom - b.top});
        }
    }
    return bands;
}
