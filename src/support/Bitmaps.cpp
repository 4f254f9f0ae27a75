/*
 * Bitmap cleanup that may be repeated on one pointer.
 */
#include "support/Bitmaps.h"

#include <allegro.h>

void releaseBitmap(BITMAP*& bitmap)
{
    if (bitmap != nullptr) {
        destroy_bitmap(bitmap);
        // Without this, a second call would destroy freed memory.
        bitmap = nullptr;
    }
}
