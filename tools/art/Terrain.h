// Ground textures: the snow every cell stands on and the three blending
// terrains (frozen grass, ice pond, snowy cobbles). Every texture repeats
// every 32 pixels, so neighbouring cells and pieces join without seams.
#pragma once

#include "Paint.h"

namespace art {

inline Rgb snowAt(int x, int y)
{
    x = wrap(x, 32);
    y = wrap(y, 32);
    double drift = periodicNoise(x, y, 16, 32, 11) * 0.6 + periodicNoise(x, y, 8, 32, 12) * 0.4;
    Rgb deep{232, 238, 248};
    Rgb bright{245, 248, 253};
    Rgb c = mix(deep, bright, drift);
    double speck = hashUnit(x, y, 13);
    if (speck < 0.035)
        c = mix(c, Rgb{196, 210, 234}, 0.55);
    else if (speck > 0.985)
        c = Rgb{255, 255, 255};
    return c;
}

// Wavy borders of a terrain patch: how far (0..3 px) each side of the patch
// stands back from its straight line at a given position along it.
inline int borderWave(int along, int salt)
{
    along = wrap(along, 32);
    double s = 1.4 + 0.9 * std::sin(2 * PI * along / 32.0 + salt) + 0.6 * std::sin(2 * PI * 3 * along / 32.0 + salt * 1.7);
    s += (hashUnit(along, salt, 77) - 0.5) * 0.9;
    int v = int(std::lround(s));
    return v < 0 ? 0 : (v > 3 ? 3 : v);
}

struct Waves {
    int top[32], bottom[32], left[32], right[32];
    explicit Waves(int salt)
    {
        for (int i = 0; i < 32; ++i) {
            top[i] = borderWave(i, salt);
            bottom[i] = borderWave(i, salt + 3);
            left[i] = borderWave(i, salt + 5);
            right[i] = borderWave(i, salt + 7);
        }
    }
    bool inTopBand(int x, int y) const { return y >= 6 + top[x]; }
    bool inBottomBand(int x, int y) const { return y <= 25 - bottom[x]; }
    bool inLeftBand(int x, int y) const { return x >= 6 + left[y]; }
    bool inRightBand(int x, int y) const { return x <= 25 - right[y]; }
};

// Which pixels of a piece of the terrain set are terrain. dx, dy name the
// neighbour the piece is drawn for (0, 0 = the centre patch, 2 = all sides).
inline bool pieceCovers(const Waves& w, int dx, int dy, int x, int y)
{
    bool rows = w.inTopBand(x, y) && w.inBottomBand(x, y);
    bool cols = w.inLeftBand(x, y) && w.inRightBand(x, y);
    if (dx == 2)
        return true;
    if (dx == 0 && dy == 0) {
        if (!(rows && cols))
            return false;
        // round the patch's corners a little
        int cx = x < 16 ? 10 : 21;
        int cy = y < 16 ? 10 : 21;
        bool cornerZone = (x < 10 || x > 21) && (y < 10 || y > 21);
        return !cornerZone || (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 22;
    }
    if (dy == 0)  // strip towards a side neighbour, overlapping the patch
        return rows && (dx > 0 ? x >= 16 : x <= 15);
    if (dx == 0)
        return cols && (dy > 0 ? y >= 16 : y <= 15);
    // corner: everything in that quarter the two strips leave uncovered
    bool quarter = (dx > 0 ? x >= 16 : x <= 15) && (dy > 0 ? y >= 16 : y <= 15);
    bool outsideCols = dx > 0 ? !w.inRightBand(x, y) : !w.inLeftBand(x, y);
    bool outsideRows = dy > 0 ? !w.inBottomBand(x, y) : !w.inTopBand(x, y);
    return quarter && outsideCols && outsideRows;
}

// Frozen meadow grass: olive tufts with frosted tips poking through a thin
// dusting of snow.
inline Rgb frozenGrassAt(int x, int y)
{
    static Rgb tex[32][32];
    static bool made = false;
    if (!made) {
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i) {
                double n = periodicNoise(i, j, 8, 32, 21) * 0.6 + periodicNoise(i, j, 4, 32, 27) * 0.4;
                tex[j][i] = mix(Rgb{70, 104, 70}, Rgb{100, 132, 84}, n);
            }
        Random rnd(4242);
        for (int k = 0; k < 90; ++k) {
            int bx = rnd.range(0, 31);
            int by = rnd.range(0, 31);
            int h = rnd.range(2, 4);
            int lean = rnd.range(-1, 1);
            bool darkBlade = rnd.unit() < 0.45;
            Rgb blade = darkBlade ? Rgb{52, 84, 56} : mix(Rgb{122, 152, 98}, Rgb{146, 170, 110}, rnd.unit());
            for (int s = 0; s < h; ++s) {
                int px = wrap(bx + (s == h - 1 ? lean : 0), 32);
                int py = wrap(by - s, 32);
                tex[py][px] = (s == h - 1 && !darkBlade) ? Rgb{214, 232, 226} : blade;
            }
        }
        // a light dusting of frost
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i)
                if (hashUnit(i, j, 26) < 0.035)
                    tex[j][i] = mix(Rgb{210, 226, 230}, Rgb{244, 248, 252}, hashUnit(i, j, 25));
        made = true;
    }
    return tex[wrap(y, 32)][wrap(x, 32)];
}

inline Rgb iceAt(int x, int y)
{
    static Rgb tex[32][32];
    static bool made = false;
    if (!made) {
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i) {
                double n = periodicNoise(i, j, 16, 32, 31) * 0.7 + periodicNoise(i, j, 8, 32, 32) * 0.3;
                Rgb c = mix(Rgb{118, 176, 222}, Rgb{166, 210, 240}, n);
                // long diagonal sheen across the ice
                int d = wrap(i + j, 32);
                if (d == 3 || d == 4 || d == 19)
                    c = mix(c, Rgb{226, 242, 252}, d == 19 ? 0.45 : 0.6);
                if (d == 5 || d == 20)
                    c = mix(c, Rgb{206, 232, 250}, 0.3);
                if (hashUnit(i, j, 33) < 0.02)
                    c = Rgb{236, 248, 255};
                tex[j][i] = c;
            }
        // thin white cracks that wander across the tile and wrap around
        Random rnd(777);
        for (int k = 0; k < 3; ++k) {
            int cx = rnd.range(0, 31);
            int cy = rnd.range(0, 31);
            int len = rnd.range(7, 11);
            for (int s = 0; s < len; ++s) {
                tex[wrap(cy, 32)][wrap(cx, 32)] = Rgb{232, 244, 252};
                int dir = rnd.range(0, 3);
                if (dir == 0 || dir == 1)
                    ++cx;
                if (dir == 1 || dir == 2)
                    ++cy;
                if (dir == 3)
                    --cy;
            }
        }
        made = true;
    }
    return tex[wrap(y, 32)][wrap(x, 32)];
}

// Cobbles: four courses of 8 x 8 stones, every other course shifted by half
// a stone. Each stone with its joint is one unit: a piece draws a stone
// whole or not at all, so path edges never show slivers of stone.
inline void cobbleUnit(int x, int y, int& unitX, int& unitY, int& u, int& v)
{
    int row = wrap(y, 32) / 8;
    int shift = (row % 2) * 4;
    int ry = y - wrap(y, 32) % 8;  // top of the course, in the caller's frame
    int sx = x - shift;
    int x0 = sx - wrap(sx, 8) + shift;
    unitX = x0 + 4;
    unitY = ry + 4;
    u = x - x0;
    v = y - ry;
}

inline Rgb cobbleAt(int x, int y)
{
    static Rgb tex[32][32];
    static bool made = false;
    if (!made) {
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i) {
                int ux, uy, u, v;
                cobbleUnit(i, j, ux, uy, u, v);
                int id = wrap(ux, 32) / 4 + 8 * (wrap(uy, 32) / 8);
                double tone = hashUnit(id, 1, 42);
                Rgb stone = mix(Rgb{150, 144, 142}, Rgb{186, 180, 174}, tone);
                if (hashUnit(id, 2, 43) < 0.3)
                    stone = mix(stone, Rgb{160, 140, 116}, 0.45);
                Rgb c{126, 122, 130};  // joint
                if (hashUnit(i, j, 47) < 0.25)
                    c = Rgb{210, 218, 232};  // snow packed into the joint
                bool inside = u >= 1 && u <= 6 && v >= 1 && v <= 6 && !((u == 1 || u == 6) && (v == 1 || v == 6));
                if (inside) {
                    c = stone;
                    if (v == 1 || u == 1)
                        c = lighter(stone, 20);
                    if (v == 6 || u == 6)
                        c = lighter(stone, -20);
                    if (hashUnit(i, j, 44) < 0.1)
                        c = lighter(c, -12);
                    // a cap of snow on some stones
                    if (hashUnit(id, 3, 45) < 0.4 && v <= 2 && u >= 2 && u <= 5)
                        c = v == 1 ? Rgb{246, 249, 253} : Rgb{222, 230, 244};
                }
                tex[j][i] = c;
            }
        made = true;
    }
    return tex[wrap(y, 32)][wrap(x, 32)];
}

}  // namespace art
