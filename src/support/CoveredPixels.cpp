/*
 * Saves rectangles of bitmap memory as tightly packed rows in one shared buffer. Each keep()
 * appends its rows at used and records an Area pointing to them; putBack() copies them back and
 * resets the record. The bitmaps must stay alive until then, as an Area holds only a pointer.
 */
#include "support/CoveredPixels.h"

#include <allegro.h>
#include <cstring>

namespace {

size_t rowBytes(BITMAP* picture, int width)
{
    // Rounds up to whole bytes: a 15-bit pixel takes (15 + 7) / 8 = 2.
    return static_cast<size_t>(width) * ((bitmap_color_depth(picture) + 7) / 8);
}

unsigned char* rowAt(BITMAP* picture, int x, int y)
{
    return picture->line[y] + rowBytes(picture, x);
}

} // namespace

void CoveredPixels::keep(BITMAP* picture, int x, int y, int w, int h)
{
    // The clipping rectangle: columns cl .. cr - 1, rows ct .. cb - 1.
    int left = x > picture->cl ? x : picture->cl;
    int top = y > picture->ct ? y : picture->ct;
    int right = x + w < picture->cr ? x + w : picture->cr;
    int bottom = y + h < picture->cb ? y + h : picture->cb;
    if (left >= right || top >= bottom) {
        return;
    }
    Area area;
    area.picture = picture;
    area.x = left;
    area.y = top;
    area.w = right - left;
    area.h = bottom - top;
    area.at = used;
    size_t bytes = rowBytes(picture, area.w);
    used += bytes * area.h;
    // Resizing may move the buffer, which is why an Area stores an offset, not an address.
    if (pixels.size() < used) {
        pixels.resize(used);
    }
    for (int row = 0; row < area.h; row++) {
        memcpy(&pixels[area.at + bytes * row], rowAt(picture, area.x, area.y + row), bytes);
    }
    areas.push_back(area);
}

void CoveredPixels::putBack()
{
    for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
        size_t bytes = rowBytes(area->picture, area->w);
        for (int row = 0; row < area->h; row++) {
            memcpy(rowAt(area->picture, area->x, area->y + row), &pixels[area->at + bytes * row], bytes);
        }
    }
    forget();
}

void CoveredPixels::forget()
{
    areas.clear();
    used = 0;
}
