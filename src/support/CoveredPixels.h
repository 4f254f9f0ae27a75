// Pixels of memory pictures that are about to be drawn over, kept so that
// they can be put back exactly: a frame drawn straight onto a picture that
// must stay as it was (the ground of the whole map) keeps what each of its
// drawings covers, and once the frame has been shown puts it all back,
// newest first, so areas that overlap come back right too.
#pragma once

#include <cstddef>
#include <vector>

struct BITMAP;

class CoveredPixels {
public:
    struct Area {
        BITMAP* picture = nullptr;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        size_t at = 0;  // where its rows start in `pixels`
    };

    std::vector<Area> areas;
    std::vector<unsigned char> pixels;  // grows only: frames reuse it
    size_t used = 0;                    // bytes of it holding kept rows

    // Keeps the part of the rectangle inside picture's clipping rectangle
    // (all a drawing there can change). picture: a memory bitmap.
    void keep(BITMAP* picture, int x, int y, int w, int h);
    // Puts every kept area back, newest first, and forgets them.
    void putBack();
    // Forgets what was kept without putting it back (the pictures are gone).
    void forget();
};
