#include "game/draw/GroundStage.h"

#include <allegro.h>

namespace {

// A picture of the back buffer's shape that owns no pixels: its rows are
// pointed wherever the frame needs them.
BITMAP* rowsOf(BITMAP* backBuffer, int height)
{
    return create_sub_bitmap(backBuffer, 0, 0, backBuffer->w, height);
}

// Rows first .. first + count - 1 of picture show source from (x, y) on.
void pointRows(BITMAP* picture, int first, int count, BITMAP* source, int x, int y)
{
    int bytesPerPixel = (bitmap_color_depth(source) + 7) / 8;
    for (int row = 0; row < count; row++) {
        picture->line[first + row] = source->line[y + row] + x * bytesPerPixel;
    }
}

} // namespace

GroundStage::~GroundStage()
{
    release();
}

bool GroundStage::aim(BITMAP* backBuffer, BITMAP* bufferView, BITMAP* ground, int left, int top)
{
    if (backBuffer == nullptr || bufferView == nullptr || ground == nullptr || !is_memory_bitmap(backBuffer) ||
        !is_memory_bitmap(ground) || bitmap_color_depth(ground) != bitmap_color_depth(backBuffer) ||
        bufferView->w != backBuffer->w || bufferView->h > backBuffer->h) {
        return false;
    }
    int width = backBuffer->w;
    int height = bufferView->h;
    if (left < 0 || top < 0 || left + width > ground->w || top + height > ground->h) {
        return false;
    }
    if (madeFor != backBuffer) {
        release();
        frame = rowsOf(backBuffer, backBuffer->h);
        view = rowsOf(backBuffer, height);
        madeFor = backBuffer;
        if (frame == nullptr || view == nullptr) {
            release();
            return false;
        }
    }
    // The panel rows stay the back buffer's own.
    pointRows(frame, 0, height, ground, left, top);
    pointRows(view, 0, height, ground, left, top);
    return true;
}

void GroundStage::putBack()
{
    covered.putBack();
}

void GroundStage::release()
{
    covered.forget();
    sprites.release();
    if (view != nullptr) {
        destroy_bitmap(view);
        view = nullptr;
    }
    if (frame != nullptr) {
        destroy_bitmap(frame);
        frame = nullptr;
    }
    madeFor = nullptr;
    panelInBuffer = false;
}
