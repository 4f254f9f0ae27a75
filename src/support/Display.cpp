#include "support/Display.h"

#include <allegro.h>

#include "support/InputSeam.h"

namespace {

bool wholeScreen = false;
int scale = 1;
bool pointerOverPictures = false;

// A copy of the presented picture with the pointer drawn on it, so the
// pointer is scaled with the picture and reaches the screen in one piece.
BITMAP* pointerCanvas = nullptr;

BITMAP* withPointer(BITMAP* picture)
{
    if (mouse_sprite != nullptr && bitmap_color_depth(mouse_sprite) != bitmap_color_depth(picture)) {
        // The depth changed (the title's 16-bit choice): the library's
        // own pointer is made again at the current depth.
        set_mouse_sprite(NULL);
    }
    if (mouse_sprite == nullptr || bitmap_color_depth(mouse_sprite) != bitmap_color_depth(picture)) {
        return picture;
    }
    if (pointerCanvas == nullptr || pointerCanvas->w != picture->w || pointerCanvas->h != picture->h ||
        bitmap_color_depth(pointerCanvas) != bitmap_color_depth(picture)) {
        if (pointerCanvas != nullptr) {
            destroy_bitmap(pointerCanvas);
        }
        pointerCanvas = create_bitmap_ex(bitmap_color_depth(picture), picture->w, picture->h);
        if (pointerCanvas == nullptr) {
            return picture;
        }
    }
    blit(picture, pointerCanvas, 0, 0, 0, 0, picture->w, picture->h);
    draw_sprite(pointerCanvas, mouse_sprite, mouse_x / scale - mouse_x_focus, mouse_y / scale - mouse_y_focus);
    return pointerCanvas;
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

bool displayFullscreen()
{
    return wholeScreen;
}

int setDisplayMode(int width, int height)
{
    int card = wholeScreen ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
    return set_gfx_mode(card, width * scale, height * scale, 0, 0);
}

void showPointerOn(BITMAP* picture)
{
    // The library would draw the pointer into the picture itself, from its
    // own thread, and put back what it saved under it when it moves on: a
    // picture presented between the two, or redrawn meanwhile, keeps bits of
    // an old pointer or of old colours; and at a larger scale it would draw
    // it scale times too far right and down. The pointer is drawn here
    // instead, on a copy of each presented picture, in the picture's
    // coordinates.
    show_mouse(NULL);
    pointerOverPictures = picture != nullptr;
}

void presentPicture(BITMAP* picture)
{
    BITMAP* shown = pointerOverPictures ? withPointer(picture) : picture;
    if (scale == 1) {
        draw_sprite(screen, shown, 0, 0);
        return;
    }
    // Masked like draw_sprite, each picture pixel a scale x scale square.
    stretch_sprite(screen, shown, 0, 0, shown->w * scale, shown->h * scale);
}

void presentOpaquePicture(BITMAP* picture)
{
    if (scale == 1) {
        blit(picture, screen, 0, 0, 0, 0, picture->w, picture->h);
        return;
    }
    stretch_blit(picture, screen, 0, 0, picture->w, picture->h, 0, 0, picture->w * scale, picture->h * scale);
}

int pointerX()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerX();
    }
    return mouse_x / scale;
}

int pointerY()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerY();
    }
    return mouse_y / scale;
}

int pointerButtons()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerButtons();
    }
    return mouse_b;
}

bool PointerWatch::presentNow()
{
    if (pointerX() != lastX || pointerY() != lastY || pointerButtons() != lastButtons) {
        changed = true;
        lastX = pointerX();
        lastY = pointerY();
        lastButtons = pointerButtons();
    }
    bool present = changed && pictureDue();
    changed = changed && !present;
    return present;
}
