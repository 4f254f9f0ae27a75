/*
 * Splits a packed colour into red, green and blue, which Allegro recombines as a pixel of the
 * wanted depth.
 */
#include "support/DepthColour.h"

#include <allegro.h>

#include "support/NamedColour.h"

int depthColour(int packed)
{
    return makecol_depth(get_color_depth(), redOf(packed), greenOf(packed), blueOf(packed));
}

int depthColour(int packed, BITMAP* target)
{
    return makecol_depth(bitmap_color_depth(target), redOf(packed), greenOf(packed), blueOf(packed));
}
