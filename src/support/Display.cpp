#include "support/Display.h"

#include <allegro.h>

#include "support/InputSeam.h"

void presentPicture(BITMAP* picture)
{
    draw_sprite(screen, picture, 0, 0);
}

void presentOpaquePicture(BITMAP* picture)
{
    blit(picture, screen, 0, 0, 0, 0, picture->w, picture->h);
}

int pointerX()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerX();
    }
    return mouse_x;
}

int pointerY()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerY();
    }
    return mouse_y;
}

int pointerButtons()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerButtons();
    }
    return mouse_b;
}
