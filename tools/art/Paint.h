// Small painting kit shared by the picture tools: colours, deterministic
// noise and a few shape helpers on top of Allegro's primitives.
#pragma once

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

struct Rgb {
    int r;
    int g;
    int b;
};

inline int clampByte(int value) { return value < 0 ? 0 : (value > 255 ? 255 : value); }

inline int pack(Rgb c) { return makecol(clampByte(c.r), clampByte(c.g), clampByte(c.b)); }

inline Rgb unpack(int value) { return {getr(value), getg(value), getb(value)}; }

inline Rgb mix(Rgb a, Rgb b, double t)
{
    return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
            int(std::lround(a.b + (b.b - a.b) * t))};
}

inline Rgb lighter(Rgb c, int amount) { return {c.r + amount, c.g + amount, c.b + amount}; }

// The see-through colour of every sprite and overlay tile.
inline int maskColour() { return makecol(255, 0, 255); }

inline const double PI = 3.14159265358979323846;

// Integer hash of a lattice point: the same numbers on every run.
inline uint32_t hash3(int x, int y, int salt)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

inline double hashUnit(int x, int y, int salt) { return (hash3(x, y, salt) & 0xFFFFFF) / double(0x1000000); }

inline int wrap(int v, int n) { return ((v % n) + n) % n; }

// Smooth value noise in 0..1 that repeats every `period` pixels (a multiple
// of `cell`), so tiles built from it join without a seam.
inline double periodicNoise(double x, double y, int cell, int period, int salt)
{
    int n = period / cell;
    double fx = x / cell;
    double fy = y / cell;
    int ix = int(std::floor(fx));
    int iy = int(std::floor(fy));
    double tx = fx - ix;
    double ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int a, int b) { return hashUnit(wrap(a, n), wrap(b, n), salt); };
    double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// A fixed-seed generator for scattering stars, flakes and speckles.
struct Random {
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed ? seed : 1u) {}
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }
};

inline void dot(BITMAP* b, int x, int y, Rgb c) { putpixel(b, x, y, pack(c)); }

inline Rgb pixelAt(BITMAP* b, int x, int y) { return unpack(getpixel(b, x, y)); }

// Blends a colour over what is already there (alpha 0..1).
inline void blend(BITMAP* b, int x, int y, Rgb c, double alpha)
{
    if (x < 0 || y < 0 || x >= b->w || y >= b->h)
        return;
    int under = getpixel(b, x, y);
    if (under == maskColour())
        return;
    putpixel(b, x, y, pack(mix(unpack(under), c, alpha)));
}

inline void box(BITMAP* b, int x1, int y1, int x2, int y2, Rgb c) { rectfill(b, x1, y1, x2, y2, pack(c)); }
inline void hline(BITMAP* b, int x1, int y, int x2, Rgb c) { ::hline(b, x1, y, x2, pack(c)); }
inline void vline(BITMAP* b, int x, int y1, int y2, Rgb c) { ::vline(b, x, y1, y2, pack(c)); }
inline void seg(BITMAP* b, int x1, int y1, int x2, int y2, Rgb c) { line(b, x1, y1, x2, y2, pack(c)); }
inline void disc(BITMAP* b, int x, int y, int r, Rgb c) { circlefill(b, x, y, r, pack(c)); }
inline void oval(BITMAP* b, int x, int y, int rx, int ry, Rgb c) { ellipsefill(b, x, y, rx, ry, pack(c)); }
inline void tri(BITMAP* b, int x1, int y1, int x2, int y2, int x3, int y3, Rgb c)
{
    triangle(b, x1, y1, x2, y2, x3, y3, pack(c));
}

// Filled polygon from a short list of points.
inline void poly(BITMAP* b, std::initializer_list<int> xy, Rgb c)
{
    int pts[64];
    int n = 0;
    for (int v : xy)
        pts[n++] = v;
    polygon(b, n / 2, pts, pack(c));
}

// Replaces every pixel of colour `from` inside a rectangle (used to recolour
// shapes drawn in a key colour).
inline void recolour(BITMAP* b, int x1, int y1, int x2, int y2, Rgb from, Rgb to)
{
    int f = pack(from);
    int t = pack(to);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (getpixel(b, x, y) == f)
                putpixel(b, x, y, t);
}

// Darkens the outer pixels of every non-mask shape: a one-pixel outline in
// `ink` around anything drawn on a mask background.
inline void outline(BITMAP* b, int x1, int y1, int x2, int y2, Rgb ink)
{
    int m = maskColour();
    int w = x2 - x1 + 1;
    int h = y2 - y1 + 1;
    static bool solid[256 * 256];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            solid[y * w + x] = getpixel(b, x1 + x, y1 + y) != m;
    int ic = pack(ink);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (solid[y * w + x])
                continue;
            bool near = (x > 0 && solid[y * w + x - 1]) || (x + 1 < w && solid[y * w + x + 1]) ||
                        (y > 0 && solid[(y - 1) * w + x]) || (y + 1 < h && solid[(y + 1) * w + x]);
            if (near)
                putpixel(b, x1 + x, y1 + y, ic);
        }
}

}  // namespace art
