// Large, smooth lettering made from Allegro's 8 x 8 font: the text is drawn
// small, enlarged with smoothing into a coverage mask, and then painted with
// fills, outlines and shadows.
#pragma once

#include "Paint.h"

#include <functional>
#include <vector>

namespace art {

struct Mask {
    int w = 0;
    int h = 0;
    std::vector<float> a;
    float at(int x, int y) const { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : a[size_t(y) * w + x]; }
};

// Coverage of `text` enlarged `scale` times, with rounded strokes; `pad`
// pixels of room are left around it for outlines and shadows.
inline Mask textMask(const char* text, int scale, int pad)
{
    int tw = text_length(font, text);
    int th = text_height(font);
    BITMAP* small = create_bitmap(tw + 2, th + 2);
    clear_to_color(small, makecol(0, 0, 0));
    textout_ex(small, font, text, 1, 1, makecol(255, 255, 255), -1);
    Mask m;
    m.w = (tw + 2) * scale + 2 * pad;
    m.h = (th + 2) * scale + 2 * pad;
    m.a.assign(size_t(m.w) * m.h, 0.0f);
    auto on = [&](int x, int y) {
        return (x >= 0 && y >= 0 && x < small->w && y < small->h && getpixel(small, x, y) != makecol(0, 0, 0)) ? 1.0
                                                                                                                : 0.0;
    };
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            double sx = (x - pad + 0.5) / scale - 0.5;
            double sy = (y - pad + 0.5) / scale - 0.5;
            int ix = int(std::floor(sx));
            int iy = int(std::floor(sy));
            double fx = sx - ix;
            double fy = sy - iy;
            double v = on(ix, iy) * (1 - fx) * (1 - fy) + on(ix + 1, iy) * fx * (1 - fy) +
                       on(ix, iy + 1) * (1 - fx) * fy + on(ix + 1, iy + 1) * fx * fy;
            double t = (v - 0.3) / 0.25;
            m.a[size_t(y) * m.w + x] = float(t < 0 ? 0 : (t > 1 ? 1 : t));
        }
    destroy_bitmap(small);
    return m;
}

// The mask grown by `radius` pixels (for outlines and bold strokes).
inline Mask grow(const Mask& m, int radius)
{
    Mask g = m;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float best = 0;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    double d = std::sqrt(double(dx * dx + dy * dy));
                    if (d > radius + 0.5)
                        continue;
                    float v = m.at(x + dx, y + dy) * float(std::min(1.0, radius + 0.5 - d + 0.5));
                    best = std::max(best, v);
                }
            g.a[size_t(y) * m.w + x] = best;
        }
    return g;
}

// Blends `colour(x, y)` into `dest` wherever the mask covers, placed at (left, top).
inline void paintMask(BITMAP* dest, const Mask& m, int left, int top, const std::function<Rgb(int, int)>& colour,
                      double strength = 1.0)
{
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            float a = m.at(x, y);
            if (a <= 0)
                continue;
            int dx = left + x;
            int dy = top + y;
            if (dx < 0 || dy < 0 || dx >= dest->w || dy >= dest->h)
                continue;
            Rgb under = unpack(getpixel(dest, dx, dy));
            putpixel(dest, dx, dy, pack(mix(under, colour(x, y), a * strength)));
        }
}

inline void paintSolid(BITMAP* dest, const Mask& m, int left, int top, Rgb c, double strength = 1.0)
{
    paintMask(dest, m, left, top, [c](int, int) { return c; }, strength);
}

// Plain small text with a one-pixel shadow.
inline void smallText(BITMAP* dest, const char* text, int x, int y, Rgb ink, Rgb shade)
{
    textout_ex(dest, font, text, x + 1, y + 1, pack(shade), -1);
    textout_ex(dest, font, text, x, y, pack(ink), -1);
}

inline void smallTextCentred(BITMAP* dest, const char* text, int cx, int y, Rgb ink, Rgb shade)
{
    smallText(dest, text, cx - text_length(font, text) / 2, y, ink, shade);
}

}  // namespace art
