/*
 * Compares two pictures row by row and boxes the differing bytes of each band, turning byte
 * offsets into pixels at the end. Equal rows are passed over first, because the two searches have
 * no end check of their own and would run out of a row without a difference.
 */
#include "support/PictureChanges.h"

#include <allegro.h>
#include <cstdint>
#include <cstring>

namespace {

// The first byte at which two rows differ (rows known to differ).
size_t firstDifference(const unsigned char* a, const unsigned char* b, size_t length)
{
    size_t i = 0;
    // Finds the differing word eight bytes at a time; the byte loop below then finds the exact
    // place in it, or in a tail shorter than eight bytes.
    for (; i + 8 <= length; i += 8) {
        uint64_t wordA;
        uint64_t wordB;
        // Copied out because a row position need not be aligned for a 64-bit read.
        memcpy(&wordA, a + i, 8);
        memcpy(&wordB, b + i, 8);
        if (wordA != wordB) {
            break;
        }
    }
    while (a[i] == b[i]) {
        i++;
    }
    return i;
}

// The last byte at which two rows differ (rows known to differ).
size_t lastDifference(const unsigned char* a, const unsigned char* b, size_t length)
{
    size_t end = length;
    for (; end >= 8; end -= 8) {
        uint64_t wordA;
        uint64_t wordB;
        memcpy(&wordA, a + end - 8, 8);
        memcpy(&wordB, b + end - 8, 8);
        if (wordA != wordB) {
            break;
        }
    }
    size_t i = end - 1;
    while (a[i] == b[i]) {
        i--;
    }
    return i;
}

} // namespace

std::vector<PictureRect> changedRects(BITMAP* before, BITMAP* now, int bandHeight)
{
    std::vector<PictureRect> rects;
    // Rounded up, so a 15-bit pixel counts as 2 bytes.
    int bytesPerPixel = (bitmap_color_depth(now) + 7) / 8;
    size_t rowBytes = static_cast<size_t>(now->w) * bytesPerPixel;
    if (bandHeight < 1) {
        bandHeight = 1;
    }
    for (int bandTop = 0; bandTop < now->h; bandTop += bandHeight) {
        int bandEnd = bandTop + bandHeight < now->h ? bandTop + bandHeight : now->h;
        int top = -1;
        int bottom = -1;
        size_t left = rowBytes;
        size_t right = 0;
        for (int y = bandTop; y < bandEnd; y++) {
            const unsigned char* a = before->line[y];
            const unsigned char* b = now->line[y];
            if (memcmp(a, b, rowBytes) == 0) {
                continue;
            }
            if (top < 0) {
                top = y;
            }
            bottom = y;
            size_t first = firstDifference(a, b, rowBytes);
            size_t last = lastDifference(a, b, rowBytes);
            left = first < left ? first : left;
            right = last > right ? last : right;
        }
        if (top >= 0) {
            PictureRect rect;
            // Division rounds down to the pixel holding the byte: at 4 bytes a pixel, left 10 and
            // right 21 give x = 2 and w = 5 - 2 + 1 = 4.
            rect.x = static_cast<int>(left / bytesPerPixel);
            rect.y = top;
            rect.w = static_cast<int>(right / bytesPerPixel) - rect.x + 1;
            rect.h = bottom - top + 1;
            rects.push_back(rect);
        }
    }
    return rects;
}
