#include "game/level/LevelImage.h"

#include <allegro.h>
#include <cstdio>

#include "support/Fatal.h"
#include "support/Pictures.h"

BITMAP* loadLevelImage(const char* path)
{
    BITMAP* image = loadPicture(path);
    if (image == nullptr) {
        failWithFile("Failed to open image:  %s", path);
    }
    return image;
}

BITMAP* loadLevelImageAtLeast(const char* path, const char* cWhat, int iWidth, int iHeight)
{
    BITMAP* image = loadLevelImage(path);
    if (image->w < iWidth || image->h < iHeight) {
        destroy_bitmap(image);
        // The sizes go into the text first; the path is the one %s left.
        char cFormat[128];
        snprintf(cFormat, sizeof cFormat, "%s smaller than %d x %d:  %%s", cWhat, iWidth, iHeight);
        failWithFile(cFormat, path);
    }
    return image;
}
