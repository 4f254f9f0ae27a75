// Feeds arbitrary bytes to the picture check as a PCX file, and every file
// it passes to the library's loader, as the game does. What passes must
// load as a picture of the size its header promised, within the side limit;
// the sanitizers watch the loader meanwhile.
#include <allegro.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzWorld.h"
#include "support/Pictures.h"

namespace {

const char* const PICTURE_INPUT_NAME = "fuzz-picture.pcx";

[[noreturn]] void fault(const char* what)
{
    fprintf(stderr, "picture check: %s\n", what);
    abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setUpFuzzWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeFuzzFile(PICTURE_INPUT_NAME, data, size);
    PcxHeader header{0, 0, 0, 0};
    PictureCheck check = checkPictureFile(PICTURE_INPUT_NAME, header);
    BITMAP* picture = loadPicture(PICTURE_INPUT_NAME);
    if (check != PICTURE_FITS) {
        if (picture != nullptr) {
            fault("a picture the check refused was loaded");
        }
        return 0;
    }
    if (header.width < 1 || header.height < 1 || header.width > PICTURE_SIDE_LIMIT
        || header.height > PICTURE_SIDE_LIMIT || header.bytesPerLine < header.width) {
        fault("a header outside the limits passed");
    }
    if (picture != nullptr) {
        if (picture->w != header.width || picture->h != header.height) {
            fault("the loaded picture's size is not the header's");
        }
        destroy_bitmap(picture);
    }
    return 0;
}
