/*
 * Prints the text into a small bitmap, stretches it into a larger one and copies that to the
 * target without its mask-coloured pixels.
 */
#include "ui/LargeText.h"

#include <allegro.h>
#include <cstring>

#include "support/DepthColour.h"
#include "support/NamedColour.h"

void drawLargeText(BITMAP* target, const char* text, int centreX, int top, int scale, int colour)
{
    int width = 8 * static_cast<int>(strlen(text));
    if (width == 0) {
        return;
    }
    // "HI" at scale 3 gives 16 x 8, then 48 x 24, starting 24 pixels left of centreX.
    BITMAP* small = create_bitmap_ex(bitmap_color_depth(target), width, 8);
    BITMAP* large = create_bitmap_ex(bitmap_color_depth(target), width * scale, 8 * scale);
    int mask = depthColour(MAGENTA, small);
    clear_to_color(small, mask);
    int previous = text_mode(mask);
    textprintf(small, font, 0, 0, depthColour(colour, small), "%s", text);
    // The text mode is global to the library, so the old one goes back.
    text_mode(previous);
    stretch_blit(small, large, 0, 0, width, 8, 0, 0, width * scale, 8 * scale);
    masked_blit(large, target, 0, 0, centreX - width * scale / 2, top, width * scale, 8 * scale);
    destroy_bitmap(small);
    destroy_bitmap(large);
}
