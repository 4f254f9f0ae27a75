// The 640 x 480 title picture: a snowy village under the night sky, the
// game's name, the two start buttons and the Enter hint.
#pragma once

#include <vector>

#include "Lettering.h"
#include "Paint.h"
#include "Panel.h"

namespace art {

// Paints the title picture into a bitmap from back to front: drawTitle calls the other painters in
// an order where later ones cover earlier ones. Ground height is shared by formula, since
// drawHills paints a curve and hillTop returns the same curve for the same arguments, so that
// houses and trees stand on it. A painter that needs the background either works it out again, as
// the stars do with skyAt, or reads it back from the bitmap, as the garlands do. Scattered details
// come from random sequences started with fixed numbers.
inline Rgb skyAt(int y)
{
    // The fade takes 330 rows in two halves that meet at row 165, where t is 0.5 and both formulas
    // give (24, 34, 86).
    double t = y / 330.0;
    // drawSky asks for every row of the bitmap, so rows below 330 stay at the last colour instead
    // of running past it.
    if (t > 1)
        t = 1;
    if (t < 0.5)
        return mix(Rgb{8, 12, 40}, Rgb{24, 34, 86}, t / 0.5);
    return mix(Rgb{24, 34, 86}, Rgb{84, 84, 150}, (t - 0.5) / 0.5);
}

inline void drawSky(BITMAP* b)
{
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            Rgb c = skyAt(y);
            // a faint green shimmer of northern lights
            double band = std::exp(-std::pow((y - (110 + 40 * std::sin(x * 0.012) + 18 * std::sin(x * 0.031 + 1))) / 26.0, 2));
            // The band's centre line sways between rows 52 and 168, and its strength falls to
            // about 0.37 at 26 rows away. The inner sine shifts the phase by up to 3 radians, so
            // the rays are unevenly spaced.
            double flicker = 0.5 + 0.5 * std::sin(x * 0.09 + std::sin(x * 0.021) * 3);
            // The green never exceeds 0.22, and where the flicker is 0 it still keeps 0.4 of the
            // band's strength, so the band has no holes.
            c = mix(c, Rgb{60, 190, 140}, 0.22 * band * (0.4 + 0.6 * flicker));
            dot(b, x, y, c);
        }
    Random rnd(2024);
    for (int i = 0; i < 220; ++i) {
        int x = rnd.range(0, 639);
        int y = rnd.range(0, 300);
        // Stars dim towards the horizon: the top of this range is 1.0 at row 0 but 0.4 + 0.6 *
        // 0.25 = 0.55 at row 300.
        double bright = 0.4 + 0.6 * rnd.unit() * (1.0 - y / 400.0);
        Rgb star = mix(skyAt(y), Rgb{255, 250, 230}, bright);
        dot(b, x, y, star);
        if (rnd.unit() < 0.08) {
            // a twinkling cross
            for (int d = 1; d <= 2; ++d) {
                // The arms fade from 0.7 to 0.35. A star in column 0 sends x - d to -2, so blend
                // has to cope with coordinates outside the picture.
                blend(b, x + d, y, star, 0.7 / d);
                blend(b, x - d, y, star, 0.7 / d);
                blend(b, x, y + d, star, 0.7 / d);
                blend(b, x, y - d, star, 0.7 / d);
            }
        }
    }
    // (the moon follows; the sleigh is drawn over it in drawTitle)
    // the moon, a crescent with a soft halo
    const int mx = 548;
    const int my = 74;
    for (int y = my - 70; y <= my + 70; ++y)
        for (int x = mx - 70; x <= mx + 70; ++x) {
            double d = std::hypot(x - mx, y - my);
            // The halo is a flat 0.22 out to the moon's radius of 26, then falls with a square to
            // nothing at 26 + 44 = 70. At distance 48 it is 0.055.
            if (d < 70)
                blend(b, x, y, Rgb{180, 190, 240}, 0.22 * std::pow(1 - std::max(0.0, d - 26) / 44, 2));
            // Distance from a second centre, 11 pixels right of the moon's and 7 above it. The
            // disc of radius 22 around it is the bite that leaves a crescent.
            double inner = std::hypot(x - mx - 11, y - my + 7);
            if (d <= 26 && inner > 22) {
                // Softens both rims: opacity grows over the first 1.2 pixels in from the nearer
                // edge, so a pixel 0.6 inside gets 0.5.
                double edge = std::min(1.0, std::min(26 - d, inner - 22) / 1.2);
                blend(b, x, y, mix(Rgb{255, 246, 200}, Rgb{240, 220, 160}, (y - my + 26) / 52.0), edge);
            }
        }
}

// Santa's sleigh and three reindeer flying past the moon, in silhouette.
inline void sleighSilhouette(BITMAP* b, int x, int y)
{
    // Everything is placed from (x, y), the lower left corner of the body, and the team reaches
    // out to the left. Moving the sleigh needs only a new anchor.
    Rgb ink{6, 7, 22};
    // sleigh: a curled runner, the body and a sack
    poly(b, {x, y, x + 18, y, x + 20, y - 8, x + 14, y - 6, x + 4, y - 6, x + 1, y - 3}, ink);
    disc(b, x + 14, y - 9, 4, ink);
    seg(b, x - 2, y + 3, x + 20, y + 3, ink);
    // Allegro counts 256 angle steps to a circle, anticlockwise from the right, so 64 to 192 is
    // the left half. Its lowest point is y + 3, where it joins the runner.
    arc(b, x - 2, y + 1, itofix(64), itofix(192), 2, pack(ink));
    vline(b, x + 4, y, y + 3, ink);
    vline(b, x + 15, y, y + 3, ink);
    // Santa
    disc(b, x + 7, y - 9, 3, ink);
    tri(b, x + 5, y - 11, x + 9, y - 11, x + 4, y - 16, ink);
    // reins and reindeer, rising ahead of the sleigh
    for (int i = 0; i < 3; ++i) {
        // Each animal is 12 pixels left of the one behind and 4 higher. For x = 526 the bodies lie
        // at columns 511, 499 and 487.
        int rx = x - 15 - i * 12;
        int ry = y - 7 - i * 4;
        oval(b, rx, ry, 5, 2, ink);
        seg(b, rx - 4, ry, rx - 7, ry - 4, ink);  // neck
        disc(b, rx - 8, ry - 5, 1, ink);          // head
        seg(b, rx - 8, ry - 6, rx - 10, ry - 10, ink);  // antlers
        seg(b, rx - 7, ry - 6, rx - 5, ry - 10, ink);
        seg(b, rx - 10, ry - 8, rx - 12, ry - 9, ink);
        // legs stretched out in a gallop
        seg(b, rx - 3, ry + 1, rx - 7, ry + 4, ink);
        seg(b, rx + 3, ry + 1, rx + 7, ry + 4, ink);
        seg(b, rx + 4, ry, rx + 8, ry + 2, ink);
        seg(b, rx + 5, ry - 1, rx + 7, ry - 3, ink);  // tail
        // The trace ends one pixel short of the centre of the animal behind. The nearest animal's
        // drops 2 more rows to end at (x - 4, y - 2), by the sleigh.
        seg(b, rx + 6, ry, rx + 11, ry + 3 + (i == 0 ? 2 : 0), ink);  // traces
        if (i == 2)
            dot(b, rx - 9, ry - 5, Rgb{255, 70, 60});  // the leader's shiny red nose
    }
}

// A rolling line of hills: everything below the curve is snow shaded from
// `top` to `low`.
inline void drawHills(BITMAP* b, int base, double amp, double freq, double phase, Rgb top, Rgb low)
{
    for (int x = 0; x < b->w; ++x) {
        // The second wave is faster and weaker, so the crests do not repeat evenly. Together they
        // stay within 1.4 * amp of base: 262 and 14 give rows 242 to 282. Keep this formula equal
        // to the one in hillTop.
        double h = base + amp * std::sin(x * freq + phase) + amp * 0.4 * std::sin(x * freq * 2.7 + phase * 1.3);
        int y0 = int(h);
        for (int y = std::max(0, y0); y < b->h; ++y) {
            // The shade reaches `low` 90 rows under the curve and stays there. The fill runs to
            // the bottom of the bitmap, so hills must be painted from the farthest to the nearest.
            double t = std::min(1.0, (y - h) / 90.0);
            Rgb c = mix(top, low, t);
            if (y == y0)
                c = mix(c, Rgb{255, 255, 255}, 0.5);
            dot(b, x, y, c);
        }
    }
}

// Gives the row where drawHills starts its snow in column x. Callers must pass the same four
// numbers they gave drawHills, or whatever they place will float above the snow or sink into it.
inline int hillTop(int x, int base, double amp, double freq, double phase)
{
    return int(base + amp * std::sin(x * freq + phase) + amp * 0.4 * std::sin(x * freq * 2.7 + phase * 1.3));
}

// A snowy fir: stacked tiers, each with a band of snow lying just under the
// tier above it, drooping bough tips and a shaded right side.
inline void fir(BITMAP* b, int x, int ground, int height, Rgb body, Rgb shade, Rgb snow)
{
    int trunkH = std::max(2, height / 10);
    int trunkW = std::max(1, height / 24);
    box(b, x - trunkW, ground - trunkH, x + trunkW, ground, Rgb{60, 40, 30});
    int tiers = height < 40 ? 3 : (height < 120 ? 5 : 7);
    // Each tier starts 0.55 of a tier above the last, so the stack fills exactly the height over
    // the trunk. Height 250 has a trunk of 25 and 7 tiers: 225 / 4.3 is about 52 rows each.
    double tierH = (height - trunkH) / (1 + (tiers - 1) * 0.55);
    int maxHalf = std::max(3, height * 3 / 10);
    for (int i = 0; i < tiers; ++i) {
        double bottom = ground - trunkH - i * tierH * 0.55;
        double top = bottom - tierH;
        // The half width shrinks evenly from maxHalf at the lowest tier to 0.28 of it at the top
        // one, for example from 75 to 21.
        double half = maxHalf * (1.0 - 0.72 * i / std::max(1, tiers - 1));
        // Tiers go from the bottom up, so each covers the point of the one below. The two extra
        // rows leave room for bough tips that droop up to 1.5 rows.
        for (int y = int(top); y <= int(bottom) + 2; ++y) {
            double t = (y - top) / tierH;
            // The cap at 1 stops the tier from widening further in the extra rows below its
            // bottom.
            int w = int(half * std::min(1.0, t));
            for (int px = x - w; px <= x + w; ++px) {
                double droop = 1.5 * std::fabs(std::sin((px - x) * 0.7 + i));
                if (y > bottom + droop)
                    continue;
                Rgb c = px > x + w / 4 ? shade : body;
                // snow lying on the tier, under the next tier up
                double snowTop = top + tierH * 0.42;
                // The next tier's bottom edge falls at 0.45 of this tier, just under the snow's
                // start at 0.42, so the snow shows directly below it with no green gap. The sine
                // makes the lower edge uneven.
                double thick = std::max(2.0, tierH * 0.22) + 1.5 * std::sin(px * 0.9 + i * 2);
                if (y >= snowTop && y < snowTop + thick && std::abs(px - x) < w - 1)
                    c = px > x + w / 3 ? mix(snow, Rgb{150, 170, 210}, 0.35) : snow;
                dot(b, px, y, c);
            }
        }
    }
    // a cap of snow on the very top
    int apex = int(ground - trunkH - (tiers - 1) * tierH * 0.55 - tierH);
    // The tier sizes add up so that apex is ground - height, apart from rounding. decoratedTree
    // counts on this when it places its star.
    vline(b, x, apex, apex + std::max(1, height / 40), snow);
}

// Draws a house with its left wall at x and its foot at ground. The order matters: the roof covers
// the top of the wall, and the tower or chimney then stands in front of the roof.
inline void house(BITMAP* b, int x, int ground, int w, int h, Rgb wall, bool church)
{
    Rgb roof{130, 40, 40};
    box(b, x, ground - h, x + w, ground, wall);
    vline(b, x + w, ground - h, ground, lighter(wall, -30));
    // lit windows with a glow
    int windows = w / 14;
    for (int i = 0; i < windows; ++i) {
        // Spreads the windows over the wall: a width of 34 gives two, at x + 5 and x + 19.
        int wx = x + 5 + i * (w - 6) / windows;
        int wy = ground - h + h / 3;
        // The glow fades out 12 pixels from the middle of the window. It is blended before the
        // panes, which then cover its centre with solid colour.
        for (int gy = wy - 8; gy < wy + 16; ++gy)
            for (int gx = wx - 8; gx < wx + 14; ++gx) {
                double d = std::hypot(gx - wx - 3, gy - wy - 4) / 12.0;
                if (d < 1)
                    blend(b, gx, gy, Rgb{255, 200, 90}, 0.35 * (1 - d));
            }
        box(b, wx, wy, wx + 6, wy + 8, Rgb{255, 214, 110});
        box(b, wx + 1, wy + 1, wx + 5, wy + 4, Rgb{255, 240, 180});
        vline(b, wx + 3, wy, wy + 8, lighter(wall, -40));
        hline(b, wx, wy + 4, wx + 6, lighter(wall, -40));
    }
    // door
    box(b, x + w / 2 - 3, ground - 10, x + w / 2 + 3, ground, Rgb{90, 50, 30});
    // snowy roof
    int peak = ground - h - w / 2;
    tri(b, x - 5, ground - h + 1, x + w + 5, ground - h + 1, x + w / 2, peak, roof);
    // As wide as the red triangle but two rows higher, so red remains only as a strip along the
    // eaves.
    tri(b, x - 5, ground - h - 1, x + w + 5, ground - h - 1, x + w / 2, peak - 2, Rgb{240, 244, 252});
    tri(b, x + w / 2, peak + 4, x + w + 2, ground - h - 2, x + w / 2 + 2, ground - h - 2, Rgb{200, 210, 236});
    if (church) {
        int tx = x + w / 2;
        // The tower reaches 4 rows below the peak, so it overlaps the roof and no sky shows
        // between them.
        box(b, tx - 6, peak - 30, tx + 6, peak + 4, wall);
        tri(b, tx - 9, peak - 30, tx + 9, peak - 30, tx, peak - 52, roof);
        tri(b, tx - 9, peak - 31, tx + 1, peak - 31, tx, peak - 52, Rgb{240, 244, 252});
        box(b, tx - 2, peak - 24, tx + 2, peak - 14, Rgb{255, 214, 110});
        // a star on the spire
        vline(b, tx, peak - 60, peak - 52, Rgb{255, 230, 120});
        hline(b, tx - 3, peak - 57, tx + 3, Rgb{255, 230, 120});
        for (int d = 1; d < 8; ++d)
            blend(b, tx + d, peak - 57, Rgb{255, 240, 180}, 0.4 / d);
    } else {
        // chimney with a trail of smoke
        int cx = x + w * 3 / 4;
        box(b, cx - 2, peak + 2, cx + 3, ground - h - 6, Rgb{110, 60, 50});
        hline(b, cx - 3, peak + 2, cx + 4, Rgb{240, 244, 252});
        for (int i = 0; i < 6; ++i)
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (dx * dx + dy * dy <= 9)
                        blend(b, cx + i * 2 + dx + int(3 * std::sin(i)), peak - 4 - i * 6 + dy, Rgb{190, 196, 220},
                              0.25 - i * 0.03);
    }
}

// The fir must be painted first, because the garlands look at its pixels to decide where they may
// show.
inline void decoratedTree(BITMAP* b, int x, int ground, int height)
{
    fir(b, x, ground, height, Rgb{24, 92, 58}, Rgb{16, 66, 44}, Rgb{236, 242, 252});
    // golden garlands sagging across the boughs
    for (int k = 0; k < 4; ++k) {
        double t = 0.2 + k * 0.19;
        int y0 = ground - height / 10 - int(t * height * 0.9);
        int half = int(height * 0.3 * (1 - t * 0.85));
        for (int px = x - half; px <= x + half; ++px) {
            // Rows count downwards, so the sine makes the middle hang up to 5 pixels below the
            // ends. The + 1 keeps the divisor above zero when half is 0.
            int py = y0 + int(5 * std::sin(PI * (px - x + half) / (2.0 * half + 1)));
            for (int dy = 0; dy < 2; ++dy) {
                // Gold goes only on clearly green pixels. The bough colour (24, 92, 58) passes,
                // while the snow (236, 242, 252) fails, so the garland seems to slip under the
                // snow and never hangs over open background.
                Rgb under = pixelAt(b, px, py + dy);
                if (under.g > under.r + 10 && under.g > under.b)
                    dot(b, px, py + dy, dy ? Rgb{200, 150, 40} : Rgb{255, 220, 100});
            }
        }
    }
    Random rnd(99);
    Rgb lights[4] = {{255, 80, 80}, {255, 220, 90}, {110, 200, 255}, {140, 255, 140}};
    for (int i = 0; i < 40; ++i) {
        double t = rnd.unit() * 0.92;
        int y = ground - height / 8 - int(t * height * 0.85);
        // The spread narrows with height as the tree does, which keeps the lights on the boughs.
        int half = int((height / 3) * (1 - t) * 0.9);
        int lx = x + rnd.range(-half, half);
        Rgb c = lights[i % 4];
        // A round glow that weakens from 0.28 at the centre to 0.28 - 0.015 * 16 = 0.04 at its
        // edge, so the weight stays positive.
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (dx * dx + dy * dy <= 16)
                    blend(b, lx + dx, y + dy, c, 0.28 - 0.015 * (dx * dx + dy * dy));
        disc(b, lx, y, 1, c);
        dot(b, lx, y, Rgb{255, 255, 240});
    }
    // the star on top
    int ty = ground - height - 3;
    poly(b, {x, ty - 9, x + 3, ty - 3, x + 9, ty - 2, x + 4, ty + 2, x + 6, ty + 8, x, ty + 5, x - 6, ty + 8,
             x - 4, ty + 2, x - 9, ty - 2, x - 3, ty - 3},
         Rgb{255, 214, 60});
    // Each ring gets 90 faint touches whatever its size. On the small rings several land on the
    // same pixel and add up, while the outer ones are left sparse, so the glow thins outwards.
    for (int r = 10; r < 22; ++r)
        for (int a = 0; a < 360; a += 4) {
            int px = x + int(r * std::cos(a * PI / 180));
            int py = ty + int(r * std::sin(a * PI / 180));
            blend(b, px, py, Rgb{255, 240, 160}, 0.02);
        }
}

// Draws a framed button with its label, and `small` may be null. The rim fills the given
// rectangle, but the snow rises above it and the shadow falls outside it to the right and below.
inline void button(BITMAP* b, int x1, int y1, int x2, int y2, Rgb face, const char* big, const char* small)
{
    // shadow, gold rim, face with a soft gradient, snow on top
    for (int i = 0; i < 4; ++i)
        for (int y = y1 + 4; y <= y2 + 3; ++y)
            blend(b, x2 + 1 + i - 4 + 4, y, Rgb{40, 50, 90}, 0.15);
    box(b, x1 + 2, y2 + 1, x2 + 2, y2 + 3, lighter(face, -80));
    box(b, x1, y1, x2, y2, Rgb{220, 170, 60});
    rect(b, x1, y1, x2, y2, pack(Rgb{120, 80, 20}));
    for (int y = y1 + 3; y <= y2 - 3; ++y) {
        // The divisor cannot be zero here, since the loop runs only when y2 is at least 6 more
        // than y1.
        double t = double(y - y1) / (y2 - y1);
        hline(b, x1 + 3, y, x2 - 3, mix(lighter(face, 40), lighter(face, -40), t));
    }
    hline(b, x1 + 3, y1 + 3, x2 - 3, lighter(face, 80));
    // little snow drift on the top edge
    for (int x = x1 + 2; x <= x2 - 2; ++x) {
        // The drift is -1 to 5 pixels high, and columns with 0 or less stay bare. For a button at
        // row 316 the highest snow reaches row 312.
        int h = 2 + int(2 * std::sin((x - x1) * 0.13) + 1.5 * std::sin((x - x1) * 0.41));
        if (h > 0)
            vline(b, x, y1 - h + 1, y1 + 1, Rgb{246, 249, 253});
    }
    int cx = (x1 + x2) / 2;
    Mask label = textMask(big, 3, 2);
    Mask labelBold = grow(label, 1);
    // With a second line the label hangs from the top edge to leave room below; without one it is
    // centred in the height.
    int ly = small ? y1 + 8 : (y1 + y2) / 2 - labelBold.h / 2 + 1;
    // The shadow is one step fatter than the label and must come first, so that it shows only
    // around the letters.
    paintSolid(b, grow(labelBold, 1), cx - label.w / 2 + 2, ly + 2, lighter(face, -90), 0.7);
    paintSolid(b, labelBold, cx - label.w / 2, ly, Rgb{255, 250, 236});
    if (small)
        smallTextCentred(b, small, cx, y2 - 17, Rgb{255, 244, 210}, lighter(face, -90));
}

// A holly leaf: a long oval with prickly points, rotated by `angle`.
inline void hollyLeaf(BITMAP* b, double x, double y, double angle, double length, Rgb leaf, Rgb vein)
{
    std::vector<int> pts;
    const int points = 14;
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k <= points; ++k) {
            // Goes out along one side and back along the other, which makes the 30 points one
            // closed outline that does not cross itself.
            double t = side == 0 ? double(k) / points : 1.0 - double(k) / points;
            // The width is zero at both ends, and every third point is pushed out as a prickle.
            // For length 30, point 6 is about 10.2 wide and point 7 only 7.1.
            double width = std::sin(PI * t) * length * 0.28 * (k % 3 == 0 ? 1.25 : 0.85);
            double along = t * length;
            double across = side == 0 ? width : -width;
            // Turns the point (along, across) by the angle around the stem at (x, y).
            pts.push_back(int(std::lround(x + along * std::cos(angle) - across * std::sin(angle))));
            pts.push_back(int(std::lround(y + along * std::sin(angle) + across * std::cos(angle))));
        }
    // Allegro wants the number of corners, which is half the number of stored integers.
    polygon(b, int(pts.size() / 2), pts.data(), pack(leaf));
    seg(b, int(x), int(y), int(x + length * std::cos(angle)), int(y + length * std::sin(angle)), vein);
}

// The three leaves share one stem point, and the berries are drawn last to hide the joint.
inline void hollyCluster(BITMAP* b, int x, int y, double size)
{
    Rgb leaf{26, 122, 56};
    Rgb dark{16, 86, 40};
    hollyLeaf(b, x, y, -2.6, size, dark, Rgb{10, 60, 28});
    hollyLeaf(b, x, y, -0.5, size, leaf, Rgb{70, 160, 84});
    hollyLeaf(b, x, y, 1.2, size * 0.85, leaf, Rgb{70, 160, 84});
    int r = std::max(2, int(size / 7));
    // For size 30, r is 4 and the berries sit at (-4, -2), (4, -4) and (0, 4), close enough to
    // overlap.
    int offs[3][2] = {{-r, -r / 2}, {r, -r}, {0, r}};
    for (auto& o : offs) {
        disc(b, x + o[0], y + o[1], r, Rgb{200, 24, 36});
        disc(b, x + o[0] - r / 3, y + o[1] - r / 3, std::max(1, r / 3), Rgb{255, 140, 140});
    }
}

// Needs a 640 x 480 bitmap, since the places are fixed numbers. Moving a call changes what covers
// what.
inline void drawTitle(BITMAP* b)
{
    drawSky(b);
    sleighSilhouette(b, 526, 90);
    // far hills with a forest line
    drawHills(b, 262, 14, 0.011, 0.5, Rgb{150, 164, 214}, Rgb{176, 190, 232});
    // The forest, the village trees and the flakes each have a sequence of their own, so changing
    // the draws in one leaves the others where they were.
    Random forest(7);
    for (int i = 0; i < 60; ++i) {
        int x = forest.range(0, 639);
        // The numbers repeat those of the drawHills call above. The extra 4 rows plant the trunk
        // in the snow instead of on its edge.
        int g = hillTop(x, 262, 14, 0.011, 0.5) + 4;
        fir(b, x, g, forest.range(16, 30), Rgb{44, 70, 96}, Rgb{34, 54, 80}, Rgb{170, 186, 226});
    }
    // the village on the middle hill
    drawHills(b, 300, 10, 0.008, 2.0, Rgb{196, 208, 240}, Rgb{214, 224, 246});
    struct Home { int x, w, h; Rgb wall; bool church; };
    const Home homes[] = {{150, 34, 22, {150, 96, 60}, false}, {200, 28, 20, {170, 80, 70}, false},
                          {250, 40, 30, {200, 190, 176}, true},  {312, 30, 20, {120, 90, 70}, false},
                          {360, 36, 24, {160, 110, 70}, false},  {414, 26, 18, {176, 84, 64}, false},
                          {452, 32, 22, {140, 100, 80}, false}};
    for (const Home& h : homes) {
        // The ground is taken under the middle of the house and lowered by 6, so that on a slope
        // the uphill and downhill corners still meet snow.
        int g = hillTop(h.x + h.w / 2, 300, 10, 0.008, 2.0) + 6;
        house(b, h.x, g, h.w, h.h, h.wall, h.church);
    }
    Random village(11);
    for (int i = 0; i < 14; ++i) {
        int x = village.range(100, 540);
        int g = hillTop(x, 300, 10, 0.008, 2.0) + 10;
        fir(b, x, g, village.range(22, 34), Rgb{30, 76, 66}, Rgb{22, 58, 52}, Rgb{214, 224, 246});
    }
    // the near snowfield
    drawHills(b, 346, 12, 0.006, 4.0, Rgb{226, 234, 250}, Rgb{246, 249, 254});
    for (int y = 340; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (hashUnit(x, y, 501) < 0.02 && y > hillTop(x, 346, 12, 0.006, 4.0) + 2)
                blend(b, x, y, Rgb{190, 204, 236}, 0.6);
    // big trees framing the scene
    fir(b, 40, 470, 250, Rgb{20, 70, 48}, Rgb{14, 50, 36}, Rgb{236, 242, 252});
    // The boughs reach 69 pixels either side of column 628, past the right edge, so dot has to
    // ignore columns outside the picture.
    fir(b, 628, 476, 230, Rgb{20, 70, 48}, Rgb{14, 50, 36}, Rgb{236, 242, 252});
    decoratedTree(b, 556, 418, 168);

    // the name: red letters with a white rim, a dark shadow and snow on top
    const char* lines[2] = {"HOLLY", "HOLLOW"};
    int tops[2] = {22, 112};
    for (int i = 0; i < 2; ++i) {
        Mask m = textMask(lines[i], 10, 8);
        Mask bold = grow(m, 2);
        Mask rim = grow(bold, 4);
        // Shifts the first word 8 pixels left of centre and the second 8 right, for a staggered
        // title.
        int left = 320 - m.w / 2 - 8 * (1 - i) + 8 * i;
        // Shadow, rim and letters must follow in this order, as each covers the middle of the one
        // before.
        paintSolid(b, rim, left + 5, tops[i] + 6, Rgb{10, 12, 40}, 0.55);
        paintSolid(b, rim, left, tops[i], Rgb{250, 250, 255});
        paintMask(b, bold, left, tops[i], [&](int x, int y) {
            double t = double(y) / bold.h;
            Rgb c = mix(Rgb{240, 60, 60}, Rgb{150, 14, 30}, t);
            // candy stripes
            if (((x + y) / 7) % 3 == 0)
                c = mix(c, Rgb{255, 200, 200}, 0.25);
            return c;
        });
        // snow caps: letter pixels near a letter's upper edge turn white
        for (int y = 0; y < bold.h; ++y)
            for (int x = 0; x < bold.w; ++x) {
                if (bold.at(x, y) < 0.5)
                    continue;
                int depth = 0;
                // Counts the filled pixels directly above, up to 8. At y = 0 it asks for row -1,
                // so at() must answer for rows outside the mask. Inner edges, such as the floor of
                // an O, count as upper edges too.
                while (depth < 8 && bold.at(x, y - depth - 1) >= 0.5)
                    ++depth;
                // The snow's depth changes every 4 columns, which gives a ragged lower edge, and
                // `i` gives each word a different one.
                int cap = 4 + int(3 * hashUnit(x / 4, i, 600));
                if (depth < cap)
                    dot(b, left + x, tops[i] + y, mix(Rgb{255, 255, 255}, Rgb{210, 224, 248}, depth / 8.0));
            }
    }
    hollyCluster(b, 112, 38, 30);
    hollyCluster(b, 532, 196, 26);

    // the two ways in (inside the click regions 101..249 and 361..499, rows 311..374)
    button(b, 104, 316, 246, 371, Rgb{196, 36, 44}, "Play", nullptr);
    // Both buttons sit 3 pixels inside their click regions at the left, right and bottom, and 5 at
    // the top, where the snow needs room. Move a button and its region together.
    button(b, 364, 316, 496, 371, Rgb{34, 120, 64}, "Play", "(16-bit colour)");

    // hint
    Mask hint = textMask("Press Enter to start", 2, 3);
    int hx = 320 - hint.w / 2;
    // The pale, fatter copy goes first as a halo that keeps the dark text readable over the snow.
    paintSolid(b, grow(hint, 2), hx, 404, Rgb{255, 255, 255}, 0.8);
    paintSolid(b, hint, hx, 404, Rgb{40, 50, 110});

    // falling snow over everything
    Random flakes(31337);
    for (int i = 0; i < 420; ++i) {
        int x = flakes.range(0, 639);
        int y = flakes.range(0, 479);
        // The second draw happens only when the first fails, so 15% of flakes get size 2 and the
        // rest split evenly between 1 and 0.
        int size = flakes.unit() < 0.15 ? 2 : (flakes.unit() < 0.5 ? 1 : 0);
        double a = 0.5 + 0.5 * flakes.unit();
        // Size 1 fills a 3 x 3 square, and size 2 a 5 x 5 square without its corners. Opacity
        // drops by a quarter per step from the centre, so (2, 1) keeps 0.25 of it.
        for (int dy = -size; dy <= size; ++dy)
            for (int dx = -size; dx <= size; ++dx)
                if (dx * dx + dy * dy <= size * size + (size ? 1 : 0))
                    blend(b, x + dx, y + dy, Rgb{255, 255, 255}, a * (1.0 - 0.25 * (std::abs(dx) + std::abs(dy))));
    }
}

}  // namespace art
