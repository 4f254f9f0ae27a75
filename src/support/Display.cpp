#include "support/Display.h"

#include <allegro.h>

namespace {

bool wholeScreen = false;
int scale = 1;
bool pointerOverPictures = false;

// The library's pointer at the real pointer position, over what was just
// presented.
void drawPointer()
{
    if (mouse_sprite == nullptr || bitmap_color_depth(mouse_sprite) != bitmap_color_depth(screen)) {
        return;
    }
    draw_sprite(screen, mouse_sprite, mouse_x - mouse_x_focus, mouse_y - mouse_y_focus);
}

} // namespace

void setDisplayOptions(bool fullscreen, int newScale)
{
    wholeScreen = fullscreen;
    scale = newScale < 1 ? 1 : newScale;
}

int displayScale()
{
    return scale;
}

int setDisplayMode(int width, int height)
{
    int card = wholeScreen ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
    return set_gfx_mode(card, width * scale, height * scale, 0, 0);
}

void showPointerOn(BITMAP* picture)
{
    if (scale == 1) {
        show_mouse(picture);
        return;
    }
    // The library would draw the pointer into the picture at the real
    // screen's coordinates, scale times too far right and down.
    show_mouse(NULL);
    pointerOverPictures = picture != nullptr;
}

void presentPicture(BITMAP* picture)
{
    if (scale == 1) {
        draw_sprite(screen, picture, 0, 0);
        return;
    }
    // Masked like draw_sprite, each picture pixel a scale x scale square.
    stretch_sprite(screen, picture, 0, 0, picture->w * scale, picture->h * scale);
    if (pointerOverPictures) {
        drawPointer();
    }
}

int pointerX()
{
    return mouse_x / scale;
}

int pointerY()
{
    return mouse_y / scale;
}

int pointerButtons()
{
    return mouse_b;
}
