// Pictures are checked by their PCX header before the library loads them:
// sizes no game picture has, files of another kind, and files cut short are
// refused, and a refused picture never reaches the library's loader.
#include <allegro.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "PcxFiles.h"
#include "support/Pictures.h"

using pcxfiles::PcxFields;
using pcxfiles::pcxBytes;
using pcxfiles::sized;

namespace {

class PictureCheckTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        char cTemplate[] = "/tmp/holly-pictures-XXXXXX";
        folder = mkdtemp(cTemplate);
    }

    void TearDown() override
    {
        std::string command = "rm -rf '" + folder + "'";
        ASSERT_EQ(system(command.c_str()), 0);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }
};

PcxFields with(PcxFields fields, int PcxFields::*field, int value)
{
    fields.*field = value;
    return fields;
}

TEST_F(PictureCheckTest, HeaderDecidesBeforeTheLoaderSeesTheFile)
{
    struct Case {
        const char* what;
        std::string bytes;
        PictureCheck check;
    };
    // Enough run bytes for any picture up to 4096 pixels a side in one line.
    const size_t someLines = 2 * 1024;
    const std::string palette = "\x0C" + std::string(768, '\x20');
    const Case cases[] = {
        {"a small true-colour picture", pcxBytes(sized(32, 64), 2 * 32 * 64), PICTURE_FITS},
        {"a palette picture", pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 600) + palette, PICTURE_FITS},
        {"a palette picture without its palette", pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 2000),
         PICTURE_NO_PALETTE},
        {"a palette picture whose palette has no marker",
         pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 600) + "\x0B" + palette.substr(1),
         PICTURE_NO_PALETTE},
        {"a palette picture cut inside its palette",
         pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 600) + palette.substr(0, 400), PICTURE_NO_PALETTE},
        {"lines padded to an even length", pcxBytes(with(sized(15, 4), &PcxFields::bytesPerLine, 16), 100),
         PICTURE_FITS},
        {"as wide as the limit", pcxBytes(sized(4096, 1), someLines), PICTURE_FITS},
        {"as tall as the limit", pcxBytes(sized(1, 4096), 4096 * 2), PICTURE_FITS},
        {"a picture not starting at 0, 0",
         pcxBytes(with(with(sized(20, 20), &PcxFields::xMin, 10), &PcxFields::yMin, 10), 200),
         PICTURE_FITS},
        {"40000 x 40000, where the loader's arithmetic wraps", pcxBytes(sized(40000, 40000), someLines),
         PICTURE_TOO_LARGE},
        {"65534 x 65534", pcxBytes(sized(65534, 65534), someLines), PICTURE_TOO_LARGE},
        {"one pixel wider than the limit", pcxBytes(sized(4097, 1), someLines), PICTURE_TOO_LARGE},
        {"one pixel taller than the limit", pcxBytes(sized(1, 4097), someLines), PICTURE_TOO_LARGE},
        {"right edge left of the left edge", pcxBytes(with(sized(1, 1), &PcxFields::xMin, 5), 100),
         PICTURE_NOT_PCX},
        {"bottom edge above the top edge", pcxBytes(with(sized(1, 1), &PcxFields::yMin, 2), 100),
         PICTURE_NOT_PCX},
        {"not a PCX at all", pcxBytes(with(sized(8, 8), &PcxFields::manufacturer, 0x89), 100),
         PICTURE_NOT_PCX},
        {"four planes, as ImageMagick writes", pcxBytes(with(sized(8, 8), &PcxFields::planes, 4), 100),
         PICTURE_NOT_PCX},
        {"one bit a plane", pcxBytes(with(sized(8, 8), &PcxFields::bitsPerPlane, 1), 100), PICTURE_NOT_PCX},
        {"not run-length encoded", pcxBytes(with(sized(8, 8), &PcxFields::encoding, 0), 100),
         PICTURE_NOT_PCX},
        {"lines shorter than the picture", pcxBytes(with(sized(64, 8), &PcxFields::bytesPerLine, 32), 100),
         PICTURE_NOT_PCX},
        {"100 bytes, less than a header", pcxBytes(sized(640, 480), 0).substr(0, 100), PICTURE_UNREADABLE},
        {"an empty file", "", PICTURE_UNREADABLE},
        {"a whole title's header and 100 bytes of pixels", pcxBytes(sized(640, 480), 100),
         PICTURE_CUT_SHORT},
        // 64 x 1 in three planes is 192 bytes: three runs of 63 and one of
        // 3, so 8 bytes at the least; a bound rounded down would let 7 pass.
        {"pixel data exactly as short as runs can pack it", pcxBytes(sized(64, 1), 8), PICTURE_FITS},
        {"one byte shorter than that", pcxBytes(sized(64, 1), 7), PICTURE_CUT_SHORT},
        {"lines claimed far longer than the file holds",
         pcxBytes(with(sized(1, 4096), &PcxFields::bytesPerLine, 65535), someLines), PICTURE_NOT_PCX},
        {"lines of 65,535 bytes for 8 pixels, all in the file",
         pcxBytes(with(sized(8, 8), &PcxFields::bytesPerLine, 65535), 3 * 65535 * 8 / 63 * 2 + 200), PICTURE_NOT_PCX},
        {"lines 5 bytes longer than the picture", pcxBytes(with(sized(8, 8), &PcxFields::bytesPerLine, 13), 100),
         PICTURE_NOT_PCX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pcxfiles::writeBytes(path("case.pcx"), c.bytes);
        PcxHeader header{0, 0, 0, 0};
        EXPECT_EQ(checkPictureFile(path("case.pcx").c_str(), header), c.check);
        BITMAP* picture = loadPicture(path("case.pcx").c_str());
        if (c.check == PICTURE_FITS) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->w, header.width);
            EXPECT_EQ(picture->h, header.height);
            destroy_bitmap(picture);
        } else {
            EXPECT_EQ(picture, nullptr);
        }
    }
}

TEST_F(PictureCheckTest, FilesThatCannotBeReadGiveNoPicture)
{
    ASSERT_EQ(mkdir(path("folder.pcx").c_str(), 0755), 0);
    ASSERT_EQ(symlink("/dev/zero", path("zero.pcx").c_str()), 0);
    for (const char* name : {"missing.pcx", "folder.pcx", "zero.pcx"}) {
        SCOPED_TRACE(name);
        PcxHeader header{0, 0, 0, 0};
        EXPECT_NE(checkPictureFile(path(name).c_str(), header), PICTURE_FITS);
        EXPECT_EQ(loadPicture(path(name).c_str()), nullptr);
    }
}

TEST_F(PictureCheckTest, APictureTheLibrarySavedLoadsWithItsSizeAndColours)
{
    BITMAP* original = create_bitmap(48, 20);
    clear_to_color(original, makecol(200, 30, 90));
    PALETTE palette;
    get_palette(palette);
    ASSERT_EQ(save_pcx(path("saved.pcx").c_str(), original, palette), 0);

    PcxHeader header{0, 0, 0, 0};
    ASSERT_EQ(checkPictureFile(path("saved.pcx").c_str(), header), PICTURE_FITS);
    EXPECT_EQ(header.width, 48);
    EXPECT_EQ(header.height, 20);
    EXPECT_EQ(header.planes, 3);
    BITMAP* loaded = loadPicture(path("saved.pcx").c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(getpixel(loaded, 47, 19), getpixel(original, 47, 19));
    destroy_bitmap(loaded);
    destroy_bitmap(original);
}

} // namespace
