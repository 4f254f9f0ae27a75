#include "support/Display.h"

#include <allegro.h>

void presentPicture(BITMAP* picture)
{
    draw_sprite(screen, picture, 0, 0);
}

int pointerX()
{
    return mouse_x;
}

int pointerY()
{
    return mouse_y;
}

int pointerButtons()
{
    return mouse_b;
}
