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

// Each test gets its own fixture object and so its own new folder under /tmp. Files named alike in
// two tests, such as case.pcx, therefore can't meet, and TearDown removes the folder with whatever
// the test left in it.
class PictureCheckTest : public ::testing::Test {
protected:
    std::string folder;

    void SetUp() override
    {
        // mkdtemp writes the name it chose over the six X's, so the template has to be a writable
        // array and not a pointer to a literal.
        char cTemplate[] = "/tmp/holly-pictures-XXXXXX";
        folder = mkdtemp(cTemplate);
    }

    void TearDown() override
    {
        // The quotes keep the folder one word for the shell. rm -rf removes a symbolic link itself
        // and doesn't follow it, so the link to /dev/zero made below costs nothing here.
        std::string command = "rm -rf '" + folder + "'";
        ASSERT_EQ(system(command.c_str()), 0);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }
};

// Returns a changed copy, the field being chosen by a pointer to member, so calls can be nested.
// Setting xMin and then yMin to 10 on sized(20, 20) leaves the edges at 10 and 19, a picture of 10
// x 10.
PcxFields with(PcxFields fields, int PcxFields::*field, int value)
{
    fields.*field = value;
    return fields;
}

TEST_F(PictureCheckTest, HeaderDecidesBeforeTheLoaderSeesTheFile)
{
    // The expected check also settles what loadPicture must do: PICTURE_FITS asks for a bitmap,
    // every other value for a null pointer.
    struct Case {
        const char* what;
        std::string bytes;
        PictureCheck check;
    };
    // Enough run bytes for any picture up to 4096 pixels a side in one line.
    const size_t someLines = 2 * 1024;
    // A marker byte of 0x0C and 256 colours of three bytes, 769 bytes in all, which a palette
    // picture carries at the very end of its file.
    const std::string palette = "\x0C" + std::string(768, '\x20');
    // pcxBytes writes runs of 63 in two bytes each, and every line starts on a new run, so body
    // sizes are counted line by line. A 32 x 64 picture has 3 x 32 = 96 bytes a line, which takes
    // two runs or 4 bytes, and 64 lines make 256. The 4096 x 1 picture needs 12288 bytes; 195 runs
    // give only 12285, so the division rounds up to 196 runs, 392 bytes.
    const Case cases[] = {
        {"a small true-colour picture", pcxBytes(sized(32, 64), 64 * 2 * 2), PICTURE_FITS},
        {"a palette picture", pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 16 * 2) + palette, PICTURE_FITS},
        {"a palette picture without its palette", pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 2000),
         PICTURE_NO_PALETTE},
        {"a palette picture whose palette has no marker",
         pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 600) + "\x0B" + palette.substr(1),
         PICTURE_NO_PALETTE},
        {"a palette picture cut inside its palette",
         pcxBytes(with(sized(16, 16), &PcxFields::planes, 1), 600) + palette.substr(0, 400), PICTURE_NO_PALETTE},
        {"lines padded to an even length", pcxBytes(with(sized(15, 4), &PcxFields::bytesPerLine, 16), 4 * 2),
         PICTURE_FITS},
        {"as wide as the limit", pcxBytes(sized(4096, 1), (3 * 4096 + 62) / 63 * 2), PICTURE_FITS},
        {"as tall as the limit", pcxBytes(sized(1, 4096), 4096 * 2), PICTURE_FITS},
        {"a picture not starting at 0, 0",
         pcxBytes(with(with(sized(20, 20), &PcxFields::xMin, 10), &PcxFields::yMin, 10), 10 * 2),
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
        // The same name serves every case; opening it for writing empties it first, so a short
        // case can't keep the tail of a longer one before it.
        pcxfiles::writeBytes(path("case.pcx"), c.bytes);
        // Zeroed anew for each case, so a size compared below can't be left over from the case
        // before.
        PcxHeader header{0, 0, 0, 0};
        EXPECT_EQ(checkPictureFile(path("case.pcx").c_str(), header), c.check);
        // Called for refused files too, since loadPicture has to turn them down by itself and not
        // rely on its caller having run the check.
        BITMAP* picture = loadPicture(path("case.pcx").c_str());
        if (c.check == PICTURE_FITS) {
            // An assertion and not an expectation, because the lines below read through the
            // pointer; a failure ends the whole test and the remaining cases don't run.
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
    // A device that yields zero bytes without end: reading it until the end of the file would
    // never finish, and its first byte is 0 where a PCX has 10.
    ASSERT_EQ(symlink("/dev/zero", path("zero.pcx").c_str()), 0);
    for (const char* name : {"missing.pcx", "folder.pcx", "zero.pcx"}) {
        SCOPED_TRACE(name);
        PcxHeader header{0, 0, 0, 0};
        // Only a refusal is asked for, not which one, so the check may give a different reason for
        // each of the three names.
        EXPECT_NE(checkPictureFile(path(name).c_str(), header), PICTURE_FITS);
        EXPECT_EQ(loadPicture(path(name).c_str()), nullptr);
    }
}

TEST_F(PictureCheckTest, APictureTheLibrarySavedLoadsWithItsSizeAndColours)
{
    // create_bitmap and makecol both go by the current colour depth, so the picture and its colour
    // agree whatever depth is set.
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
    // The bottom right corner comes last in the file, so a match there shows that the lines before
    // it were unpacked to the right length.
    EXPECT_EQ(getpixel(loaded, 47, 19), getpixel(original, 47, 19));
    destroy_bitmap(loaded);
    destroy_bitmap(original);
}

// The run-length data is read through to the last line before the loader
// sees the file: a picture cut short, or damaged so that its runs no longer
// fill its lines, is refused, where the loader would draw the missing part
// as whatever its memory held.
TEST_F(PictureCheckTest, APictureWhoseDataEndsBeforeItsLastLineIsRefused)
{
    // The shipped character sheet, and a picture the library saved (three
    // planes of flat colour: a few long runs a line, nothing to spare).
    std::string sheet;
    {
        FILE* file = fopen(HOLLY_SOURCE_DIR "/Data/GFX/elf.pcx", "rb");
        ASSERT_NE(file, nullptr);
        char cBuffer[4096];
        size_t iRead;
        // Appends just the count that fread returned: the last piece is usually shorter than the
        // buffer, and the data may hold NUL bytes that a C string would stop at.
        while ((iRead = fread(cBuffer, 1, sizeof cBuffer, file)) > 0) {
            sheet.append(cBuffer, iRead);
        }
        fclose(file);
    }
    // The depth is fixed at 24, with makecol24 to match, so the saved file has three planes
    // whatever the current colour depth is.
    BITMAP* flat = create_bitmap_ex(24, 48, 20);
    clear_to_color(flat, makecol24(200, 30, 90));
    PALETTE palette;
    get_palette(palette);
    ASSERT_EQ(save_pcx(path("flat.pcx").c_str(), flat, palette), 0);
    destroy_bitmap(flat);
    std::string saved;
    {
        FILE* file = fopen(path("flat.pcx").c_str(), "rb");
        char cBuffer[4096];
        size_t iRead;
        while ((iRead = fread(cBuffer, 1, sizeof cBuffer, file)) > 0) {
            saved.append(cBuffer, iRead);
        }
        fclose(file);
    }
    // Takes the bytes by value, so the saved picture stays whole for the other cases.
    auto replaced = [](std::string bytes, size_t at, char by) {
        bytes[at] = by;
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        PictureCheck check;
    };
    // The cuts are reckoned from the two ends. The header is 128 bytes, so offset 128 is the first
    // byte of the runs, and halving only what follows it leaves the header whole. A count byte has
    // its top two bits set; 0 or 1 in its place stands for a single pixel, so the data runs out
    // before the last line. For a sheet of 10000 bytes, the parts up to 9230 and from 9231 leave
    // out just byte 9230. Bytes left over give PICTURE_DAMAGED, not PICTURE_CUT_SHORT.
    const Case cases[] = {
        {"the character sheet whole", sheet, PICTURE_FITS},
        {"the character sheet cut to half", sheet.substr(0, sheet.size() / 2), PICTURE_CUT_SHORT},
        // Its palette moved up behind the first half of its data.
        {"the character sheet's data cut to half, its palette kept",
         sheet.substr(0, sheet.size() / 2) + sheet.substr(sheet.size() - 769), PICTURE_CUT_SHORT},
        {"the character sheet without the last byte of its data",
         sheet.substr(0, sheet.size() - 770) + sheet.substr(sheet.size() - 769), PICTURE_CUT_SHORT},
        {"a saved picture whole", saved, PICTURE_FITS},
        {"a saved picture without its last byte", saved.substr(0, saved.size() - 1), PICTURE_CUT_SHORT},
        {"a saved picture's data cut to half", saved.substr(0, 128 + (saved.size() - 128) / 2), PICTURE_CUT_SHORT},
        {"a saved picture whose first run is a NUL", replaced(saved, 128, '\0'), PICTURE_CUT_SHORT},
        {"a saved picture whose first run is a single byte", replaced(saved, 128, '\x01'), PICTURE_CUT_SHORT},
        {"a saved picture with a byte over at its end", saved + "\x01", PICTURE_DAMAGED},
        {"a true-colour picture whose runs end early", pcxBytes(sized(32, 64), 64 * 2 * 2 + 2), PICTURE_DAMAGED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pcxfiles::writeBytes(path("case.pcx"), c.bytes);
        PcxHeader header{0, 0, 0, 0};
        EXPECT_EQ(checkPictureFile(path("case.pcx").c_str(), header), c.check);
        BITMAP* picture = loadPicture(path("case.pcx").c_str());
        // One comparison covers both outcomes without ending the test, so later cases still run
        // after a failure; the bitmap is then freed only if there is one.
        EXPECT_EQ(picture != nullptr, c.check == PICTURE_FITS);
        if (picture != nullptr) {
            destroy_bitmap(picture);
        }
    }
}

} // namespace
