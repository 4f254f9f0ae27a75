// The single-cell props and pushable blocks of the tile sheet. Each prop is
// drawn on a 32 x 32 bitmap already covered with snow; each block on one
// filled with magenta, which stays see-through around it.
#pragma once

#include "Paint.h"
#include "Terrain.h"

namespace art {

// Paints 32 x 32 pictures of props, walls, roofs and pushable blocks straight into a bitmap the
// caller supplies. Each drawing works from back to front, so the order of its statements decides
// what hides what. Free-standing props first tint the ground with shadow, then lay solid shapes
// over it and add snow and small details. Walls, roofs and parcels share the helpers logs,
// roofBase and giftBox. Irregular touches come from hashUnit with fixed salts, not from a running
// generator, so a picture comes out the same on every run, whichever others were drawn before it.
inline const Rgb INK{34, 28, 40};
inline const Rgb SNOW_WHITE{246, 249, 253};
inline const Rgb SNOW_SHADE{200, 214, 236};
inline const Rgb WOOD{150, 96, 52};
inline const Rgb WOOD_DARK{104, 62, 32};
inline const Rgb WOOD_LIGHT{190, 132, 76};
inline const Rgb STONE{150, 150, 160};
inline const Rgb WINDOW_GLOW{255, 214, 110};

// Overwrites all 32 x 32 pixels, so it has to run before anything else is drawn on the tile.
inline void fillSnow(BITMAP* t)
{
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            dot(t, x, y, snowAt(x, y));
}

// A soft blue shadow on the snow under an object.
inline void shadow(BITMAP* t, int cx, int cy, int rx, int ry)
{
    // The ellipse may reach past the tile, because blend drops pixels outside the bitmap: the
    // hedge's shadow asks for column 32. blend also skips magenta, so a shadow shows only on a
    // tile that already has ground. Both radii must be above zero, since they are divisors below.
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            double dx = double(x - cx) / rx;
            double dy = double(y - cy) / ry;
            double d = dx * dx + dy * dy;
            // Strength falls from 0.45 in the centre to 0.45 * 0.4 = 0.18 at the rim, so the
            // shadow still ends in a faint edge.
            if (d <= 1.0)
                blend(t, x, y, Rgb{150, 170, 210}, 0.45 * (1.0 - d * 0.6));
        }
}

// A lump of snow resting on top of something, with a shaded underside.
inline void snowCap(BITMAP* t, int x1, int x2, int y, int thick)
{
    // Here y is the lowest full row of snow, normally the row just above the object. With y = 5
    // and thick = 2 the box fills rows 4 and 5, the narrower crest goes on row 3 and the drips on
    // row 6.
    box(t, x1, y - thick + 1, x2, y, SNOW_WHITE);
    for (int x = x1; x <= x2; x += 3)
        dot(t, x, y + 1, SNOW_WHITE);
    hline(t, x1 + 1, y - thick, x2 - 1, SNOW_WHITE);
    // Drawn after the box, because it recolours the box's own bottom row. With thick = 1 that is
    // the whole box, and only the crest stays white.
    hline(t, x1, y, x2, SNOW_SHADE);
}

// Hashing y / 3 gives three rows the same value, so the marks are streaks one pixel wide and up to
// three tall, on about 12% of the positions. It tints what is already painted, so call it after
// the wood. A different salt gives a different pattern.
inline void plankGrain(BITMAP* t, int x1, int y1, int x2, int y2, int salt)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (hashUnit(x, y / 3, salt) < 0.12)
                blend(t, x, y, WOOD_DARK, 0.5);
}

inline void drawFence(BITMAP* t)
{
    // The rails run from column 0 to 31, so fences in neighbouring cells join into one.
    shadow(t, 16, 27, 15, 3);
    box(t, 0, 12, 31, 15, WOOD);
    box(t, 0, 20, 31, 23, WOOD);
    hline(t, 0, 12, 31, WOOD_LIGHT);
    hline(t, 0, 20, 31, WOOD_LIGHT);
    hline(t, 0, 15, 31, WOOD_DARK);
    hline(t, 0, 23, 31, WOOD_DARK);
    // The posts stand 16 pixels apart, half a tile, so the spacing carries on into the next cell:
    // 20 + 16 = 36, which is column 4 there.
    for (int px : {4, 20}) {
        box(t, px, 6, px + 6, 28, WOOD);
        vline(t, px, 7, 28, WOOD_LIGHT);
        vline(t, px + 6, 7, 28, WOOD_DARK);
        tri(t, px, 6, px + 6, 6, px + 3, 3, WOOD);
        dot(t, px + 3, 14, INK);
        dot(t, px + 3, 22, INK);
        // The cap covers rows 3 to 5, where the post narrows to its point, and the single dot on
        // row 2 gives the snow a peak.
        snowCap(t, px, px + 6, 5, 2);
        dot(t, px + 3, 2, SNOW_WHITE);
    }
    plankGrain(t, 0, 12, 31, 23, 5);
    hline(t, 0, 11, 31, SNOW_WHITE);
    hline(t, 0, 19, 31, SNOW_WHITE);
}

inline void drawStoneWall(BITMAP* t)
{
    // This base colour stays visible as mortar: the stones leave one column and one row free
    // between them.
    box(t, 0, 6, 31, 31, Rgb{120, 120, 132});
    for (int row = 0; row < 4; ++row) {
        int y0 = 8 + row * 6;
        int shift = row % 2 ? 5 : 0;
        // Starting at -1 fills the left edge of the shifted rows: there x0 = -5, so the stone
        // covers columns -4 to 4 and its visible part is 0 to 4. In the unshifted rows s = 3 does
        // the same on the right, starting at column 31.
        for (int s = -1; s < 4; ++s) {
            int x0 = s * 10 + shift;
            Rgb c = mix(Rgb{142, 142, 152}, Rgb{178, 176, 182}, hashUnit(s + 3, row, 51));
            box(t, x0 + 1, y0, x0 + 9, y0 + 4, c);
            hline(t, x0 + 1, y0, x0 + 9, lighter(c, 24));
            hline(t, x0 + 1, y0 + 4, x0 + 9, lighter(c, -26));
        }
    }
    snowCap(t, 0, 31, 7, 4);
    for (int x = 0; x < 32; ++x)
        if (hashUnit(x, 0, 52) < 0.5)
            dot(t, x, 3, SNOW_WHITE);
}

// Stacks logs six rows high from y1 down. y2 limits only where a log may start, so the last one
// can run past it: with 0 and 31 the sixth log starts at row 30 and the bitmap's edge cuts it off.
inline void logs(BITMAP* t, int y1, int y2)
{
    for (int y = y1; y <= y2; y += 6) {
        box(t, 0, y, 31, y + 5, WOOD);
        hline(t, 0, y, 31, WOOD_LIGHT);
        hline(t, 0, y + 1, 31, lighter(WOOD, 16));
        hline(t, 0, y + 5, 31, WOOD_DARK);
        hline(t, 0, y + 4, 31, lighter(WOOD, -18));
        // The log's own top row serves as the salt, so the logs do not all carry the same grain.
        plankGrain(t, 0, y + 2, 31, y + 3, y);
    }
}

inline void drawLogWall(BITMAP* t)
{
    logs(t, 0, 31);
    // log ends at the corners
    for (int y = 0; y < 32; y += 6) {
        // Centred on column 1 with a radius of 2, so the tile's edge cuts off the left side of
        // each log end.
        oval(t, 1, y + 2, 2, 2, WOOD_LIGHT);
        dot(t, 1, y + 2, WOOD_DARK);
    }
    // These two rows of snow cover the sliver of the sixth log, which has room for only rows 30
    // and 31.
    hline(t, 0, 30, 31, SNOW_SHADE);
    hline(t, 0, 31, 31, SNOW_WHITE);
}

inline void drawWindowWall(BITMAP* t)
{
    logs(t, 0, 31);
    box(t, 7, 6, 24, 23, WOOD_DARK);
    box(t, 9, 8, 22, 21, WINDOW_GLOW);
    for (int y = 8; y <= 21; ++y)
        for (int x = 9; x <= 22; ++x) {
            // Distance from a point low in the window, scaled so that ten pixels reach the darker
            // orange. The top corner (9, 8) gives about 1.11, and without the min below mix would
            // run past its second colour.
            double d = std::hypot(x - 15.5, y - 17.0) / 10.0;
            dot(t, x, y, mix(Rgb{255, 240, 170}, Rgb{236, 150, 60}, std::min(1.0, d)));
        }
    // Two columns wide, because the glass has an even width of 14; this leaves six columns on
    // either side.
    vline(t, 15, 8, 21, WOOD_DARK);
    vline(t, 16, 8, 21, WOOD_DARK);
    hline(t, 9, 14, 22, WOOD_DARK);
    // a little wreath of holly under the sill
    box(t, 6, 23, 25, 25, WOOD_LIGHT);
    snowCap(t, 6, 25, 23, 2);
    // red curtains drawn back to the sides
    Rgb curtain{190, 36, 44};
    // Painted after the bars so the cloth hangs in front of them. The two curtains mirror each
    // other, x against 31 - x, so a change to one needs the same change in the other.
    poly(t, {9, 8, 12, 8, 10, 15, 9, 21}, curtain);
    poly(t, {22, 8, 19, 8, 21, 15, 22, 21}, curtain);
    dot(t, 10, 15, Rgb{250, 206, 70});
    dot(t, 21, 15, Rgb{250, 206, 70});
    hline(t, 0, 31, 31, SNOW_WHITE);
}

inline void drawDoor(BITMAP* t)
{
    logs(t, 0, 31);
    box(t, 6, 3, 25, 31, WOOD_DARK);
    box(t, 8, 5, 23, 31, Rgb{128, 54, 40});
    for (int x = 10; x < 23; x += 4)
        vline(t, x, 6, 31, Rgb{102, 40, 30});
    // Allegro counts 256 angle units to a full circle, anticlockwise from the right, so 0 to 128
    // is the upper half: an arch over the door whose top lies on row 5.
    arc(t, 16, 12, itofix(0), itofix(128), 7, pack(WOOD_DARK));
    // wreath
    circle(t, 16, 13, 4, pack(Rgb{30, 110, 50}));
    circle(t, 16, 13, 3, pack(Rgb{40, 140, 60}));
    dot(t, 13, 15, Rgb{220, 30, 40});
    dot(t, 19, 12, Rgb{220, 30, 40});
    dot(t, 16, 9, Rgb{220, 30, 40});
    tri(t, 15, 17, 17, 17, 16, 19, Rgb{220, 30, 40});
    disc(t, 21, 22, 1, Rgb{240, 200, 80});
    box(t, 4, 30, 27, 31, SNOW_WHITE);
}

inline void roofBase(BITMAP* t)
{
    // rounded red shingles in staggered rows, under a thick blanket of snow
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Shingles are six pixels square, and odd rows are shifted by three, half a shingle.
            // Here v is the row and u the column inside one shingle. For x = 3, y = 10: row 1, v =
            // 4, u = wrap(6, 6) = 0.
            int row = y / 6;
            int v = y % 6;
            int u = wrap(x + (row % 2) * 3, 6);
            Rgb c = mix(Rgb{186, 70, 58}, Rgb{132, 40, 36}, v / 5.0);
            // The whole bottom row of a shingle is gap, and the row above it only at its two outer
            // columns, which rounds the lower corners. The example above, v = 4 and u = 0, is such
            // a corner.
            bool gap = (v >= 4 && (u == 0 || u == 5)) || v == 5;
            if (gap)
                c = Rgb{92, 28, 26};
            if (v == 0 && u >= 1 && u <= 4)
                c = Rgb{204, 96, 80};
            dot(t, x, y, c);
        }
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            // Both waves fit a whole number of times into 32 pixels, once and three times, so the
            // snow line meets itself at the tile's sides and neighbouring roofs join without a
            // step. It stays between rows 9 and 16, inside the 24 rows scanned.
            double edge = 12.5 + 2.0 * std::sin(2 * PI * x / 32.0) + 1.2 * std::sin(2 * PI * 3 * x / 32.0 + 1);
            if (y < edge)
                dot(t, x, y, y + 1.5 >= edge ? Rgb{206, 218, 240} : mix(SNOW_WHITE, Rgb{222, 232, 246}, y / 18.0));
        }
    // icicles along the eave
    hline(t, 0, 29, 31, Rgb{90, 30, 26});
    // The hash adds 0 or 1 to the end row, so an icicle is one or two pixels long.
    for (int x = 2; x < 32; x += 5)
        vline(t, x, 30, 30 + int(hashUnit(x, 1, 61) * 2), Rgb{200, 230, 250});
}

inline void drawRoof(BITMAP* t) { roofBase(t); }

inline void drawChimneyRoof(BITMAP* t)
{
    // The roof has to come first, since it repaints the whole tile and would wipe out the chimney.
    roofBase(t);
    box(t, 18, 2, 26, 18, Rgb{150, 72, 56});
    for (int y = 4; y < 18; y += 3)
        hline(t, 18, y, 26, Rgb{120, 52, 44});
    box(t, 17, 1, 27, 3, Rgb{110, 110, 120});
    snowCap(t, 17, 27, 1, 2);
    // Drifted snow hides the chimney's flat bottom edge, so it seems to rise out of the roof.
    oval(t, 22, 18, 7, 2, SNOW_WHITE);
    hline(t, 16, 19, 28, Rgb{206, 218, 240});
    // a curl of smoke
    disc(t, 21, 0, 2, Rgb{200, 204, 214});
    // The centre lies above the tile, and Allegro's clipping leaves just the lower part of the
    // puff.
    disc(t, 24, -1, 2, Rgb{214, 216, 224});
}

inline void drawLampPost(BITMAP* t)
{
    shadow(t, 16, 29, 6, 2);
    // glow on the snow
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Scaling the height by 1.2 flattens the glow: it reaches 14 pixels sideways but under
            // 12 up and down. It is blended before the post is drawn, so the post keeps its full
            // colours.
            double d = std::hypot(x - 16, (y - 8) * 1.2) / 14.0;
            if (d < 1)
                blend(t, x, y, Rgb{255, 230, 150}, 0.35 * (1 - d));
        }
    box(t, 15, 12, 17, 29, Rgb{40, 44, 56});
    box(t, 13, 27, 19, 30, Rgb{40, 44, 56});
    vline(t, 15, 12, 28, Rgb{80, 86, 104});
    // lantern
    box(t, 11, 4, 21, 12, Rgb{40, 44, 56});
    box(t, 12, 5, 20, 11, Rgb{255, 226, 120});
    box(t, 14, 6, 18, 10, Rgb{255, 250, 210});
    vline(t, 16, 5, 11, Rgb{40, 44, 56});
    tri(t, 10, 4, 22, 4, 16, 0, Rgb{40, 44, 56});
    hline(t, 12, 2, 20, SNOW_WHITE);
    hline(t, 13, 1, 19, SNOW_WHITE);
    // ribbon
    tri(t, 17, 14, 21, 13, 20, 17, Rgb{210, 30, 40});
    tri(t, 15, 14, 11, 13, 12, 17, Rgb{210, 30, 40});
}

// Draws a wrapped parcel whose bow stands up to three rows above y1, so leave room there. The
// ribbon is centred by whole-number division: columns 2 to 15 give cx = 8 and a band over columns
// 7 to 9.
inline void giftBox(BITMAP* t, int x1, int y1, int x2, int y2, Rgb paper, Rgb ribbon)
{
    box(t, x1, y1, x2, y2, paper);
    // lighter does not limit its result, but pack does: red paper's green of 36 becomes -4 here
    // and is drawn as 0.
    vline(t, x2, y1, y2, lighter(paper, -40));
    hline(t, x1, y2, x2, lighter(paper, -40));
    vline(t, x1, y1, y2, lighter(paper, 30));
    int cx = (x1 + x2) / 2;
    int cy = (y1 + y2) / 2;
    box(t, cx - 1, y1, cx + 1, y2, ribbon);
    box(t, x1, cy - 1, x2, cy + 1, ribbon);
    // bow
    tri(t, cx, y1, cx - 4, y1 - 3, cx - 4, y1 + 1, ribbon);
    tri(t, cx, y1, cx + 4, y1 - 3, cx + 4, y1 + 1, ribbon);
    dot(t, cx, y1, lighter(ribbon, -50));
}

inline void drawPresents(BITMAP* t)
{
    shadow(t, 16, 28, 15, 3);
    giftBox(t, 2, 16, 15, 29, Rgb{200, 36, 44}, Rgb{250, 214, 80});
    giftBox(t, 16, 19, 29, 29, Rgb{40, 130, 70}, Rgb{240, 240, 250});
    // The two upper parcels come last, so they sit in front and cover part of the bows of the
    // lower pair.
    giftBox(t, 8, 7, 19, 16, Rgb{60, 90, 190}, Rgb{230, 60, 80});
    giftBox(t, 21, 12, 27, 18, Rgb{240, 200, 60}, Rgb{200, 36, 44});
}

inline void drawSnowman(BITMAP* t)
{
    shadow(t, 16, 29, 11, 2);
    disc(t, 16, 23, 8, Rgb{236, 242, 250});
    disc(t, 16, 12, 6, Rgb{240, 245, 252});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            Rgb c = pixelAt(t, x, y);
            // Shades a crescent on the body's upper left: snow pixels near the body's centre (16,
            // 23) but outside a circle shifted right and down. Pixel (9, 23) is 7 from the centre
            // and about 10.2 from (19, 25), so it is shaded; (16, 23) is not. Because it reads
            // colours back from the bitmap, it must follow the two discs and precede the hat, face
            // and scarf.
            if (c.r > 232 && (std::hypot(x - 19, y - 25) > 7.2 && std::hypot(x - 16, y - 23) < 8.5))
                dot(t, x, y, Rgb{206, 218, 238});
        }
    // hat
    box(t, 12, 1, 20, 6, Rgb{36, 36, 44});
    box(t, 10, 6, 22, 7, Rgb{36, 36, 44});
    box(t, 12, 5, 20, 5, Rgb{200, 30, 40});
    // face
    dot(t, 14, 10, INK);
    dot(t, 18, 10, INK);
    tri(t, 16, 12, 16, 13, 21, 13, Rgb{240, 130, 40});
    dot(t, 14, 15, INK);
    dot(t, 16, 16, INK);
    dot(t, 18, 15, INK);
    // scarf
    box(t, 11, 17, 21, 18, Rgb{210, 30, 40});
    box(t, 18, 18, 20, 23, Rgb{210, 30, 40});
    hline(t, 18, 21, 20, Rgb{250, 240, 240});
    // buttons
    dot(t, 16, 21, INK);
    dot(t, 16, 25, INK);
    // stick arms
    seg(t, 8, 19, 2, 14, Rgb{100, 64, 36});
    seg(t, 4, 16, 2, 18, Rgb{100, 64, 36});
    seg(t, 24, 19, 30, 13, Rgb{100, 64, 36});
    seg(t, 28, 15, 30, 17, Rgb{100, 64, 36});
}

inline void drawRock(BITMAP* t)
{
    shadow(t, 16, 27, 14, 3);
    // The middle grey goes down first as the full outline; the lighter left face and the darker
    // right face then cover parts of it.
    poly(t, {3, 27, 5, 16, 11, 9, 20, 8, 27, 14, 29, 27}, Rgb{112, 114, 128});
    poly(t, {6, 26, 7, 17, 12, 11, 17, 12, 14, 26}, Rgb{140, 142, 156});
    poly(t, {20, 26, 22, 16, 27, 16, 28, 26}, Rgb{92, 94, 108});
    // snow on top
    poly(t, {5, 17, 11, 9, 20, 8, 27, 14, 24, 15, 19, 12, 13, 13, 8, 18}, SNOW_WHITE);
    hline(t, 9, 18, 12, SNOW_SHADE);
    // Snow along the foot covers the rock's straight bottom edge.
    box(t, 2, 27, 30, 28, SNOW_WHITE);
}

inline void treeTier(BITMAP* t, int cx, int top, int bottom, int half, Rgb dark, Rgb light)
{
    tri(t, cx, top, cx - half, bottom, cx + half, bottom, dark);
    // Covers only the left half of the dark triangle, so the tier looks lit from the left.
    tri(t, cx, top, cx - half, bottom, cx, bottom, light);
    // drooping bough tips
    for (int x = cx - half; x <= cx + half; x += 3)
        dot(t, x, bottom + 1, dark);
}

inline void drawSmallChristmasTree(BITMAP* t)
{
    shadow(t, 16, 29, 11, 2);
    box(t, 14, 25, 18, 29, Rgb{110, 70, 40});
    Rgb dark{22, 92, 52};
    Rgb light{40, 124, 66};
    // Tiers go from the lowest up, so that each one overlaps the top of the tier below and its
    // bough tips fall on it.
    treeTier(t, 16, 12, 25, 12, dark, light);
    treeTier(t, 16, 7, 18, 9, dark, light);
    treeTier(t, 16, 3, 11, 6, dark, light);
    // garland
    seg(t, 9, 20, 22, 16, Rgb{250, 214, 80});
    seg(t, 11, 14, 20, 11, Rgb{250, 214, 80});
    // baubles
    Rgb balls[5] = {{220, 30, 40}, {60, 120, 230}, {250, 200, 60}, {220, 30, 40}, {240, 240, 250}};
    // bx, by and balls are read with the same index, so they must keep equal lengths, matching the
    // loop's count.
    int bx[5] = {10, 20, 14, 23, 17};
    int by[5] = {23, 22, 17, 24, 13};
    for (int i = 0; i < 5; ++i) {
        disc(t, bx[i], by[i], 1, balls[i]);
        dot(t, bx[i] - 1, by[i] - 1, lighter(balls[i], 60));
    }
    // star
    poly(t, {16, 0, 17, 2, 19, 2, 17, 3, 18, 5, 16, 4, 14, 5, 15, 3, 13, 2, 15, 2}, Rgb{255, 220, 60});
    dot(t, 16, 2, Rgb{255, 250, 200});
}

inline void drawSled(BITMAP* t)
{
    shadow(t, 16, 26, 15, 3);
    // runners
    Rgb runner{190, 40, 40};
    hline(t, 3, 26, 27, runner);
    hline(t, 3, 27, 27, lighter(runner, -50));
    // From -64 to 64 is a quarter turn below to a quarter above the right-hand direction, so the
    // right half of a circle. With the centre on row 22, radius 4 meets the runner's row 26 and
    // radius 5 its row 27, which turns the two lines into one curl.
    arc(t, 27, 22, itofix(-64), itofix(64), 4, pack(runner));
    arc(t, 27, 22, itofix(-64), itofix(64), 5, pack(runner));
    vline(t, 8, 21, 26, runner);
    vline(t, 20, 21, 26, runner);
    // seat planks
    box(t, 3, 16, 26, 21, WOOD);
    hline(t, 3, 16, 26, WOOD_LIGHT);
    hline(t, 3, 21, 26, WOOD_DARK);
    vline(t, 11, 16, 21, WOOD_DARK);
    vline(t, 19, 16, 21, WOOD_DARK);
    // a bundled parcel on the sled
    giftBox(t, 7, 8, 16, 16, Rgb{40, 130, 70}, Rgb{220, 30, 40});
    snowCap(t, 18, 26, 15, 1);
}

inline void drawWell(BITMAP* t)
{
    shadow(t, 16, 28, 14, 3);
    // roof posts and roof
    box(t, 5, 6, 6, 22, WOOD_DARK);
    box(t, 25, 6, 26, 22, WOOD_DARK);
    poly(t, {2, 9, 16, 1, 29, 9, 29, 11, 16, 4, 2, 11}, Rgb{150, 52, 44});
    poly(t, {3, 8, 16, 0, 28, 8, 16, 2}, SNOW_WHITE);
    // rope and bucket
    hline(t, 6, 10, 25, WOOD);
    vline(t, 16, 11, 15, Rgb{200, 180, 130});
    box(t, 14, 15, 18, 18, Rgb{120, 120, 130});
    // stone ring
    oval(t, 16, 24, 13, 6, Rgb{120, 122, 134});
    oval(t, 16, 21, 12, 4, Rgb{40, 44, 64});
    box(t, 3, 21, 29, 27, Rgb{140, 140, 152});
    oval(t, 16, 27, 13, 3, Rgb{140, 140, 152});
    for (int x = 4; x < 29; x += 5) {
        vline(t, x, 22, 28, Rgb{110, 110, 124});
    }
    hline(t, 3, 24, 29, Rgb{110, 110, 124});
    // The stone box has covered the well's opening from row 21 down, so the opening is painted
    // again: first a snowy rim, then a smaller dark ellipse inside it. In the other order the snow
    // would hide the hole.
    oval(t, 16, 21, 13, 2, SNOW_WHITE);
    oval(t, 16, 21, 9, 1, Rgb{40, 44, 64});
}

inline void drawCandyCane(BITMAP* t)
{
    shadow(t, 16, 29, 5, 2);
    // the crook
    for (int a = 0; a <= 180; a += 3) {
        // The centre is (12, 8) and the radius 5. The sine is subtracted because rows count
        // downwards, so 0 degrees is (17, 8), the middle of the stem's top, 90 is (12, 3) and 180
        // is the hook's tip at (7, 8).
        double rad = a * PI / 180;
        int x = int(std::lround(12 + 5 * std::cos(rad)));
        int y = int(std::lround(8 - 5 * std::sin(rad)));
        Rgb c = (a / 30) % 2 ? Rgb{250, 250, 252} : Rgb{214, 30, 44};
        disc(t, x, y, 2, c);
    }
    for (int y = 8; y <= 29; ++y) {
        // The + 1 lines the three-row bands up with the stem's top: at y = 8, 9 / 3 = 3 is odd, so
        // rows 8 to 10 are white and 11 to 13 red. White then follows the red band that ends the
        // crook.
        Rgb c = ((y + 1) / 3) % 2 ? Rgb{250, 250, 252} : Rgb{214, 30, 44};
        hline(t, 15, y, 19, c);
        dot(t, 19, y, lighter(c, -40));
    }
    // bow
    tri(t, 17, 12, 12, 10, 12, 15, Rgb{30, 120, 60});
    tri(t, 17, 12, 22, 10, 22, 15, Rgb{30, 120, 60});
    box(t, 16, 11, 18, 13, Rgb{20, 90, 40});
    hline(t, 11, 30, 23, SNOW_WHITE);
}

inline void drawBarrel(BITMAP* t)
{
    shadow(t, 16, 29, 12, 2);
    for (int y = 6; y <= 29; ++y) {
        // The sine is 0 at the top and bottom rows and nearly 1 halfway, so half grows from 8 to
        // 10; the conversion to int cuts off the fraction and 11 is not reached.
        double bulge = std::sin((y - 6) / 23.0 * PI);
        int half = int(8 + 3 * bulge);
        for (int x = 16 - half; x <= 16 + half; ++x) {
            // s runs from -1 at the left edge to 1 at the right, which shades the barrel from
            // light to dark and makes it look round.
            double s = double(x - 16) / half;
            Rgb c = mix(WOOD_LIGHT, WOOD_DARK, (s + 1) / 2);
            // Counted from the row's own left edge, so the stave lines bend outwards with the
            // barrel.
            if (wrap(x - 16 + half, 4) == 0)
                c = lighter(c, -25);
            dot(t, x, y, c);
        }
    }
    for (int y : {9, 17, 26}) {
        // Repeats the width formula of the body so that the hoops end at its edges; change both
        // together. At y = 17 half is 10, and the hoop spans columns 6 to 26.
        double bulge = std::sin((y - 6) / 23.0 * PI);
        int half = int(8 + 3 * bulge);
        hline(t, 16 - half, y, 16 + half, Rgb{70, 70, 80});
        hline(t, 16 - half, y + 1, 16 + half, Rgb{110, 110, 124});
    }
    oval(t, 16, 6, 8, 2, WOOD_DARK);
    // One row higher than the dark lid, so a dark rim stays visible below the snow.
    oval(t, 16, 5, 8, 2, SNOW_WHITE);
}

inline void drawSignpost(BITMAP* t)
{
    shadow(t, 16, 29, 6, 2);
    box(t, 14, 8, 17, 29, WOOD);
    vline(t, 14, 8, 29, WOOD_LIGHT);
    vline(t, 17, 8, 29, WOOD_DARK);
    // board shaped like an arrow
    poly(t, {3, 6, 24, 6, 29, 11, 24, 16, 3, 16}, WOOD_LIGHT);
    // The smaller arrow leaves the lighter wood showing as an edge around the board.
    poly(t, {4, 7, 23, 7, 27, 11, 23, 15, 4, 15}, WOOD);
    plankGrain(t, 4, 7, 26, 15, 8);
    // carved marks like letters
    hline(t, 6, 10, 10, WOOD_DARK);
    hline(t, 12, 10, 15, WOOD_DARK);
    hline(t, 6, 12, 9, WOOD_DARK);
    hline(t, 11, 12, 20, WOOD_DARK);
    snowCap(t, 3, 24, 5, 2);
}

inline void drawBench(BITMAP* t)
{
    shadow(t, 16, 27, 15, 3);
    // back rest
    box(t, 2, 8, 29, 11, WOOD);
    box(t, 2, 13, 29, 15, WOOD);
    hline(t, 2, 8, 29, WOOD_LIGHT);
    hline(t, 2, 13, 29, WOOD_LIGHT);
    snowCap(t, 2, 29, 7, 2);
    // iron frame
    Rgb iron{44, 46, 58};
    // The uprights pass in front of the back rest, and the seat painted afterwards covers their
    // rows 18 to 21. Below it they serve as legs, thickened by the lines at columns 5 and 26.
    vline(t, 4, 8, 27, iron);
    vline(t, 27, 8, 27, iron);
    // seat
    box(t, 1, 18, 30, 21, WOOD);
    hline(t, 1, 18, 30, WOOD_LIGHT);
    hline(t, 1, 21, 30, WOOD_DARK);
    snowCap(t, 3, 28, 17, 2);
    vline(t, 5, 22, 27, iron);
    vline(t, 26, 22, 27, iron);
}

inline void drawHedge(BITMAP* t)
{
    shadow(t, 16, 28, 16, 3);
    for (int i = 0; i < 26; ++i) {
        // The second argument of hashUnit separates the draws: 1 for the column, 2 for the row, 3
        // for the shade. Reusing a number would tie two of them together.
        int x = 2 + int(hashUnit(i, 1, 91) * 28);
        int y = 10 + int(hashUnit(i, 2, 91) * 16);
        disc(t, x, y, 4, mix(Rgb{28, 90, 44}, Rgb{44, 118, 58}, hashUnit(i, 3, 91)));
    }
    // Fills the middle from edge to edge, so neighbouring hedges join and the discs show only as
    // bumps above and below.
    box(t, 0, 14, 31, 26, Rgb{34, 100, 50});
    for (int i = 0; i < 40; ++i) {
        int x = int(hashUnit(i, 4, 91) * 32);
        int y = 8 + int(hashUnit(i, 5, 91) * 20);
        dot(t, x, y, Rgb{60, 140, 72});
    }
    // snow on top and berries
    for (int x = 0; x < 32; ++x) {
        // The wave adds -1 to 1 and the hash 0 or 1, so top lies between rows 8 and 11, which
        // gives the snow an uneven edge.
        int top = 9 + int(2 * std::sin(x * 0.7)) + int(hashUnit(x, 6, 91) * 2);
        vline(t, x, top - 2, top + 1, SNOW_WHITE);
        dot(t, x, top + 2, SNOW_SHADE);
    }
    for (int i = 0; i < 6; ++i)
        dot(t, 3 + i * 5, 19 + (i % 2) * 4, Rgb{220, 30, 40});
}

inline void drawWoodpile(BITMAP* t)
{
    shadow(t, 16, 28, 15, 3);
    int rows[4] = {24, 18, 12, 6};
    int counts[4] = {5, 4, 3, 2};
    for (int r = 0; r < 4; ++r) {
        int n = counts[r];
        // Centres a row of n logs, spaced six apart, on column 16. Five logs start at column 4 and
        // four at column 7, half a step further in, so each log rests between two below.
        int x0 = 16 - (n - 1) * 3;
        for (int i = 0; i < n; ++i) {
            int x = x0 + i * 6;
            disc(t, x, rows[r], 3, WOOD_DARK);
            disc(t, x, rows[r], 2, Rgb{214, 170, 110});
            dot(t, x, rows[r], Rgb{170, 120, 70});
        }
    }
    snowCap(t, 10, 22, 3, 2);
    // These two small caps lie on the shoulders of the pile, either side of the top pair of logs.
    snowCap(t, 5, 9, 9, 1);
    snowCap(t, 23, 27, 9, 1);
}

inline void drawMarketStall(BITMAP* t)
{
    shadow(t, 16, 28, 15, 3);
    // counter
    box(t, 2, 18, 29, 27, WOOD);
    hline(t, 2, 18, 29, WOOD_LIGHT);
    for (int x = 6; x < 29; x += 6)
        vline(t, x, 19, 27, WOOD_DARK);
    // goods: gingerbread and apples
    disc(t, 8, 16, 2, Rgb{180, 110, 50});
    disc(t, 14, 16, 2, Rgb{220, 40, 40});
    disc(t, 19, 16, 2, Rgb{180, 110, 50});
    disc(t, 24, 16, 2, Rgb{240, 200, 60});
    // posts
    vline(t, 3, 6, 18, WOOD_DARK);
    vline(t, 28, 6, 18, WOOD_DARK);
    // striped awning
    for (int x = 0; x < 32; ++x) {
        // Stripes are four pixels wide, so four red and white pairs fill the tile exactly and the
        // pattern runs on into a neighbouring stall.
        Rgb c = (x / 4) % 2 ? Rgb{250, 250, 252} : Rgb{210, 30, 44};
        vline(t, x, 3, 9, c);
        // The two middle columns of each stripe hang one row lower, which scallops the awning's
        // edge.
        if (x % 4 == 1 || x % 4 == 2)
            dot(t, x, 10, c);
    }
    hline(t, 0, 2, 31, SNOW_WHITE);
    hline(t, 1, 1, 30, SNOW_WHITE);
}

inline void drawGate(BITMAP* t)
{
    shadow(t, 16, 28, 15, 3);
    // stone pillars
    for (int px : {0, 26}) {
        box(t, px, 4, px + 5, 29, Rgb{140, 140, 152});
        vline(t, px, 4, 29, Rgb{170, 170, 180});
        vline(t, px + 5, 4, 29, Rgb{104, 104, 118});
        snowCap(t, px, px + 5, 4, 3);
    }
    // iron bars with spikes
    Rgb iron{44, 46, 58};
    hline(t, 6, 10, 25, iron);
    hline(t, 6, 24, 25, iron);
    // Bars stand at columns 8 to 23 in steps of three, so the gaps to the pillars at columns 5 and
    // 26 match those between the bars.
    for (int x = 8; x < 26; x += 3) {
        vline(t, x, 7, 28, iron);
        dot(t, x, 6, Rgb{240, 200, 80});
    }
    // lock
    box(t, 14, 15, 17, 18, Rgb{240, 200, 80});
    dot(t, 15, 17, INK);
}

inline void drawCrate(BITMAP* t)
{
    // Leaves a one-pixel magenta border that stays see-through. A shadow would not show here, as
    // blend leaves magenta alone.
    box(t, 1, 1, 30, 30, WOOD);
    rect(t, 1, 1, 30, 30, pack(WOOD_DARK));
    rect(t, 2, 2, 29, 29, pack(WOOD_LIGHT));
    for (int y = 4; y < 29; y += 6)
        hline(t, 3, y, 28, lighter(WOOD, -22));
    plankGrain(t, 3, 3, 28, 28, 9);
    // cross braces
    for (int i = 0; i < 3; ++i) {
        // The two lines of each pass lie on either side of the corner-to-corner diagonal, so the
        // loop builds one band five pixels wide from top left to bottom right.
        seg(t, 3 + i, 3, 28, 28 - i, WOOD_LIGHT);
        seg(t, 3, 3 + i, 28 - i, 28, WOOD_LIGHT);
    }
    // Runs just beyond the band's upper edge and sets it off from the planks.
    seg(t, 6, 3, 28, 25, WOOD_DARK);
    for (int x : {3, 28})
        for (int y : {3, 28})
            dot(t, x, y, Rgb{60, 60, 70});
    // snow on the lid, inside the dark rim so the crate keeps its edge on
    // snow and ice alike
    hline(t, 3, 2, 20, SNOW_WHITE);
    hline(t, 7, 3, 14, SNOW_WHITE);
}

// The bitmap must be magenta beforehand, and the outline must stay last: it finds the edge by
// comparing pixels with the mask colour and inks the magenta ones that touch the shape. The box
// covers columns 2 to 29 and rows 5 to 30, which leaves room for that line at the sides and below,
// and for the bow above. The pattern's rows step by five, so y switches between even and odd and
// the dots start at column 5 or 7 in turn.
inline void drawGiftBlock(BITMAP* t, Rgb paper, Rgb ribbon)
{
    box(t, 2, 5, 29, 30, paper);
    vline(t, 29, 5, 30, lighter(paper, -45));
    hline(t, 2, 30, 29, lighter(paper, -45));
    vline(t, 2, 5, 30, lighter(paper, 35));
    hline(t, 2, 5, 29, lighter(paper, 35));
    // paper pattern: little dots
    for (int y = 8; y < 30; y += 5)
        for (int x = 5 + (y % 2) * 2; x < 29; x += 5)
            dot(t, x, y, lighter(paper, 45));
    // The ribbons go over the pattern, so no dots show on them.
    box(t, 14, 5, 17, 30, ribbon);
    box(t, 2, 15, 29, 18, ribbon);
    vline(t, 17, 5, 30, lighter(ribbon, -40));
    hline(t, 2, 18, 29, lighter(ribbon, -40));
    // bow
    oval(t, 10, 3, 5, 3, ribbon);
    oval(t, 21, 3, 5, 3, ribbon);
    oval(t, 10, 3, 2, 1, lighter(ribbon, -50));
    oval(t, 21, 3, 2, 1, lighter(ribbon, -50));
    box(t, 14, 1, 17, 6, lighter(ribbon, -20));
    tri(t, 14, 6, 9, 11, 12, 11, ribbon);
    tri(t, 17, 6, 22, 11, 19, 11, ribbon);
    // a dark edge all round, box and bow, so the parcel stands out on any ground
    outline(t, 0, 0, 31, 31, mix(paper, INK, 0.7));
}

inline void drawRedGiftBlock(BITMAP* t) { drawGiftBlock(t, Rgb{204, 34, 44}, Rgb{250, 214, 80}); }
inline void drawGreenGiftBlock(BITMAP* t) { drawGiftBlock(t, Rgb{36, 128, 64}, Rgb{230, 36, 48}); }

inline void drawIceBlock(BITMAP* t)
{
    for (int y = 1; y <= 30; ++y)
        for (int x = 1; x <= 30; ++x) {
            double g = (x + y) / 60.0;
            Rgb c = mix(Rgb{200, 234, 252}, Rgb{110, 170, 220}, g);
            // x - y is constant along a diagonal, so values 7 to 9 form a glint three pixels wide.
            // wrap is needed because x - y can be negative: (20, 12) gives 8, and so does (3, 27),
            // where -24 wraps round. That adds a second, shorter glint at the lower left.
            int d = wrap(x - y, 32);
            if (d > 6 && d < 10)
                c = mix(c, Rgb{250, 254, 255}, 0.5);
            dot(t, x, y, c);
        }
    // a deep blue rim: the block is seen against the pond's own blues
    rect(t, 1, 1, 30, 30, pack(Rgb{44, 84, 140}));
    // Light lines at the top and left and darker ones at the bottom and right, just inside the
    // rim, make the block look raised.
    hline(t, 2, 2, 29, Rgb{245, 252, 255});
    vline(t, 2, 2, 29, Rgb{245, 252, 255});
    hline(t, 2, 29, 29, Rgb{80, 136, 196});
    vline(t, 29, 2, 29, Rgb{80, 136, 196});
    // a small crack and sparkle
    seg(t, 20, 6, 24, 12, Rgb{240, 250, 255});
    seg(t, 24, 12, 22, 16, Rgb{240, 250, 255});
    dot(t, 7, 7, Rgb{255, 255, 255});
    dot(t, 6, 7, Rgb{230, 246, 255});
    dot(t, 8, 7, Rgb{230, 246, 255});
    dot(t, 7, 6, Rgb{230, 246, 255});
    dot(t, 7, 8, Rgb{230, 246, 255});
    hline(t, 4, 3, 20, SNOW_WHITE);
}

}  // namespace art
