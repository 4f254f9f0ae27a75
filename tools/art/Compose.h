// Puts map cells together exactly as the game's tile pass does (ground, then
// the terrain centre, then one piece per matching neighbour or the all-sides
// piece), so the pictures can be checked for seams before the game runs.
#pragma once

#include <allegro.h>

#include <vector>

namespace art {

struct PreviewMap {
    int width;
    int height;
    std::vector<int> codes;
    PreviewMap(int w, int h) : width(w), height(h), codes(size_t(w) * h, 0) {}
    int at(int c, int r) const
    {
        if (c < 0 || r < 0 || c >= width || r >= height)
            return -1;
        return codes[size_t(r) * width + c];
    }
    void set(int c, int r, int code)
    {
        if (c >= 0 && r >= 0 && c < width && r < height)
            codes[size_t(r) * width + c] = code;
    }
};

inline void putTile(BITMAP* sheet, int number, BITMAP* dest, int x, int y)
{
    masked_blit(sheet, dest, (number % 10) * 32, (number / 10) * 32, x, y, 32, 32);
}

// Draws the map into `view` and the tall tiles' tops into `overlay` (both the
// map's size in pixels, overlay filled with magenta by the caller).
inline void composeMap(BITMAP* sheet, const PreviewMap& map, BITMAP* view, BITMAP* overlay)
{
    const int centres[4] = {0, 12, 16, 42};
    for (int r = 0; r < map.height; ++r)
        for (int c = 0; c < map.width; ++c) {
            int code = map.at(c, r);
            int x = c * 32;
            int y = r * 32;
            if (code < 0)
                continue;
            if (code >= 1 && code <= 3) {
                int centre = centres[code];
                putTile(sheet, 0, view, x, y);
                putTile(sheet, centre, view, x, y);
                if (map.at(c - 1, r) == code && map.at(c + 1, r) == code && map.at(c, r - 1) == code &&
                    map.at(c, r + 1) == code) {
                    putTile(sheet, centre - 8, view, x, y);
                    continue;
                }
                const int order[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {-1, 0}, {-1, -1}, {1, -1}, {0, -1}};
                for (const auto& n : order)
                    if (map.at(c + n[0], r + n[1]) == code)
                        putTile(sheet, centre - n[0] - 10 * n[1], view, x, y);
            } else if (code == 4) {
                putTile(sheet, 0, view, x, y);
                putTile(sheet, 29, view, x, y);
                putTile(sheet, 19, overlay, x, y - 32);
                putTile(sheet, 9, overlay, x, y - 64);
            } else {
                putTile(sheet, code, view, x, y);
            }
        }
}

}  // namespace art
