/*
 * Loads pictures through Allegro without keeping their palettes; the caller frees each bitmap.
 */
#include "game/LevelImage.h"

#include <allegro.h>

#include "support/Fatal.h"

BITMAP* loadLevelImage(const char* path)
{
    BITMAP* image = load_bitmap(path, nullptr);
    if (image == nullptr) {
        failWithFile("Failed to open image:  %s", path);
    }
    return image;
}
