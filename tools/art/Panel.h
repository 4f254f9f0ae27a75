// The wooden panel under the world view: planks, a carved frame, the game's
// name, the keys and the dark slot the minimap is copied into.
#pragma once

#include "Lettering.h"
#include "Paint.h"

namespace art {

inline Rgb woodAt(int x, int y, int plank)
{
    double n = periodicNoise(x / 7.0 + plank * 13, y * 1.6, 4, 4096, 300 + plank);
    double rings = 0.5 + 0.5 * std::sin(x * 0.045 + n * 9.0 + plank * 2.1 + y * 0.35);
    Rgb light{176, 116, 64};
    Rgb dark{122, 74, 38};
    Rgb c = mix(dark, light, 0.35 + 0.5 * rings);
    c = lighter(c, int((hashUnit(plank, 0, 310) - 0.5) * 24));
    if (hashUnit(x / 3, y, 320 + plank) < 0.05)
        c = lighter(c, -18);
    return c;
}

inline void nail(BITMAP* b, int x, int y)
{
    disc(b, x, y, 2, Rgb{70, 64, 60});
    dot(b, x - 1, y - 1, Rgb{190, 186, 180});
    dot(b, x, y, Rgb{120, 114, 110});
}

inline void hollySprig(BITMAP* b, int x, int y, int dir)
{
    Rgb leaf{30, 120, 56};
    Rgb leafDark{18, 84, 40};
    Rgb leafLight{70, 160, 84};
    for (int side = -1; side <= 1; side += 2) {
        int tipX = x + dir * 16;
        int tipY = y + side * 7;
        poly(b, {x, y, x + dir * 5, y + side * 6, tipX, tipY, x + dir * 10, y + side * 1}, leaf);
        seg(b, x, y, tipX, tipY, leafDark);
        seg(b, x + dir * 4, y + side * 2, x + dir * 10, y + side * 4, leafLight);
        // prickly edge
        dot(b, x + dir * 6, y + side * 7, leafDark);
        dot(b, x + dir * 11, y + side * 7, leafDark);
    }
    Rgb berry{214, 30, 40};
    disc(b, x - dir * 1, y - 2, 2, berry);
    disc(b, x + dir * 2, y + 2, 2, berry);
    disc(b, x - dir * 3, y + 2, 2, berry);
    dot(b, x - dir * 2, y - 3, Rgb{255, 160, 160});
    dot(b, x + dir * 1, y + 1, Rgb{255, 160, 160});
}

inline void drawPanel(BITMAP* b)
{
    const int plankHeight = 17;
    for (int y = 0; y < b->h; ++y) {
        int plank = y / plankHeight;
        for (int x = 0; x < b->w; ++x)
            dot(b, x, y, woodAt(x, y, plank));
    }
    for (int p = 1; p * plankHeight < b->h; ++p) {
        hline(b, 0, p * plankHeight - 1, b->w - 1, Rgb{70, 40, 20});
        hline(b, 0, p * plankHeight, b->w - 1, Rgb{190, 134, 82});
    }
    // plank ends, staggered, each with a nail on either side
    // (placed clear of the lettering, the key box and the ornaments)
    const int joints[5] = {398, 424, 408, 606, 240};
    for (int p = 0; p * plankHeight < b->h; ++p) {
        int joint = joints[p % 5];
        vline(b, joint, p * plankHeight, p * plankHeight + plankHeight - 2, Rgb{70, 40, 20});
        nail(b, joint - 5, p * plankHeight + plankHeight / 2);
        nail(b, joint + 5, p * plankHeight + plankHeight / 2);
    }
    // carved frame around the part that shows on screen (rows 0-79)
    const int bottom = 79;
    for (int i = 0; i < 4; ++i) {
        Rgb lightEdge = lighter(Rgb{150, 96, 50}, 40 - i * 10);
        Rgb darkEdge = lighter(Rgb{90, 52, 24}, -i * 8);
        hline(b, i, i, b->w - 1 - i, i < 2 ? lightEdge : darkEdge);
        vline(b, i, i, bottom - i, i < 2 ? lightEdge : darkEdge);
        hline(b, i, bottom - i, b->w - 1 - i, i < 2 ? darkEdge : lightEdge);
        vline(b, b->w - 1 - i, i, bottom - i, i < 2 ? darkEdge : lightEdge);
    }
    for (int y = bottom + 1; y < b->h; ++y)
        hline(b, 0, y, b->w - 1, Rgb{92, 54, 26});
    // corner studs
    for (int cx : {7, b->w - 8})
        for (int cy : {7, bottom - 7})
            nail(b, cx, cy);

    // minimap slot: a dark recess with a bevelled rim, wholly inside the
    // rows that show, for the minimap the game centres in it (its x, y,
    // width and height are the game's MINIMAP_X, MINIMAP_Y, MINIMAP_WIDTH
    // and MINIMAP_HEIGHT)
    const int sx = 492;
    const int sy = 6;
    const int sw = 96;
    const int sh = 66;
    box(b, sx - 4, sy - 4, sx + sw + 3, sy + sh + 3, Rgb{96, 58, 28});
    rect(b, sx - 4, sy - 4, sx + sw + 3, sy + sh + 3, pack(Rgb{192, 136, 80}));
    rect(b, sx - 2, sy - 2, sx + sw + 1, sy + sh + 1, pack(Rgb{62, 34, 16}));
    box(b, sx, sy, sx + sw - 1, sy + sh - 1, Rgb{18, 14, 20});
    hline(b, sx, sy, sx + sw - 1, Rgb{8, 6, 10});
    vline(b, sx, sy, sy + sh - 1, Rgb{8, 6, 10});

    // the game's name, carved and gilded
    Mask name = textMask("Holly Hollow", 3, 3);
    Mask bold = grow(name, 1);
    Mask rim = grow(bold, 2);
    int nx = 34;
    int ny = 3;
    paintSolid(b, rim, nx + 2, ny + 2, Rgb{50, 26, 10}, 0.8);
    paintSolid(b, rim, nx, ny, Rgb{74, 40, 18}, 0.9);
    paintMask(b, bold, nx, ny, [&](int, int y) {
        double t = double(y - 3) / (bold.h - 6);
        return mix(Rgb{255, 236, 150}, Rgb{214, 150, 40}, std::min(1.0, std::max(0.0, t)));
    });
    paintSolid(b, name, nx - 1, ny - 1, Rgb{255, 248, 210}, 0.35);
    hollySprig(b, 22, 19, -1);
    hollySprig(b, nx + bold.w + 8, 19, 1);

    // the keys, burnt into the wood
    Rgb ink{255, 240, 200};
    Rgb shade{60, 30, 12};
    box(b, 14, 47, 438, 66, Rgb{96, 58, 30});
    rect(b, 14, 47, 438, 66, pack(Rgb{70, 40, 20}));
    hline(b, 15, 66, 437, Rgb{176, 120, 70});
    smallText(b, "Arrows: walk  Space: talk/push  P: pause  Esc: quit", 22, 53, ink, shade);

    // a small star ornament right of the slot, and one left of it
    for (int ox : {612, 452}) {
        int oy = 36;
        vline(b, ox, 4, oy - 8, Rgb{200, 30, 40});
        poly(b, {ox, oy - 9, ox + 3, oy - 3, ox + 9, oy - 2, ox + 4, oy + 2, ox + 6, oy + 8, ox, oy + 5,
                 ox - 6, oy + 8, ox - 4, oy + 2, ox - 9, oy - 2, ox - 3, oy - 3},
             Rgb{250, 206, 60});
        poly(b, {ox, oy - 6, ox + 2, oy - 2, ox, oy + 2, ox - 2, oy - 2}, Rgb{255, 244, 190});
    }
}

}  // namespace art
