#include "game/level/LevelImage.h"

#include <allegro.h>
#include <cstdio>

#include "support/Fatal.h"
#include "support/Pictures.h"

BITMAP* loadLevelImage(const char* path)
{
    PcxHeader header;
    PictureCheck check = checkPictureFile(path, header);
    BITMAP* image = check == PICTURE_FITS ? loadPicture(path) : nullptr;
    if (check == PICTURE_UNREADABLE || (check == PICTURE_FITS && image == nullptr)) {
        failWithFile("Failed to open image:  %s", path);
    }
    if (image == nullptr) {
        // The reason goes into the text first; the path is the one %s left.
        char cFormat[160];
        snprintf(cFormat, sizeof cFormat, "Unusable image (%s):  %%s", pictureProblem(check));
        failWithFile(cFormat, path);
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
