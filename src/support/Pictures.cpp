#include "support/Pictures.h"

#include <allegro.h>

#include "support/DataPath.h"
#include "support/Display.h"
#include "support/InputFile.h"

namespace {

const int PCX_HEADER_SIZE = 128;
const int PCX_MANUFACTURER = 0x0A;
const int PCX_RUN_LENGTH_ENCODING = 1;
// The longest run one two-byte run code can stand for.
const long PCX_LONGEST_RUN = 63;
// A byte with both top bits set starts a run: its low six bits count it.
const int PCX_RUN_MARK = 0xC0;
// A palette picture ends with a marker byte and 256 colours of 3 bytes.
const long PCX_PALETTE_MARKER = 0x0C;
const long PCX_PALETTE_SIZE = 1 + 256 * 3;
// Lines are padded to an even number of bytes, some writers pad further;
// a line longer than the picture by more than this is no picture's line
// (65,535 bytes a line for a few pixels keeps the loader busy for seconds).
const int PCX_LINE_PADDING_LIMIT = 4;

// True when the stream ends with a palette: its marker byte, 769 bytes from
// the end. Without it the loader would take its colours from memory it
// never wrote.
bool endsWithPalette(FILE* stream, long fileSize)
{
    if (fileSize < PCX_HEADER_SIZE + PCX_PALETTE_SIZE || fseek(stream, fileSize - PCX_PALETTE_SIZE, SEEK_SET) != 0) {
        return false;
    }
    return fgetc(stream) == PCX_PALETTE_MARKER;
}

int littleEndianWord(const unsigned char* cBytes)
{
    return cBytes[0] | (cBytes[1] << 8);
}

// The fewest bytes that can hold the pixel data the header claims: every
// byte of every plane line packed in runs of the longest kind.
long smallestPixelData(const PcxHeader& header)
{
    long iBytes = static_cast<long>(header.bytesPerLine) * header.planes * header.height;
    return (iBytes + PCX_LONGEST_RUN - 1) / PCX_LONGEST_RUN * 2;
}

// Where the run-length data from the header on ends, read as the library's
// loader reads it: a line takes runs until it has its bytes, and a run
// reaching past the line's end is cut there; -1 when the data reaches
// dataEnd (where a palette picture's palette begins) before its last line.
long pixelDataEnd(FILE* stream, const PcxHeader& header, long dataEnd)
{
    if (fseek(stream, PCX_HEADER_SIZE, SEEK_SET) != 0) {
        return -1;
    }
    long at = PCX_HEADER_SIZE;
    long lineBytes = static_cast<long>(header.bytesPerLine) * header.planes;
    for (int y = 0; y < header.height; y++) {
        for (long x = 0; x < lineBytes;) {
            if (at >= dataEnd) {
                return -1;
            }
            int c = getc_unlocked(stream);
            at++;
            long run = 1;
            if (c != EOF && (c & PCX_RUN_MARK) == PCX_RUN_MARK) {
                run = c & ~PCX_RUN_MARK;
                c = at < dataEnd ? getc_unlocked(stream) : EOF;
                at++;
            }
            if (c == EOF) {
                return -1;
            }
            x += run;
        }
    }
    return at;
}

} // namespace

PictureCheck checkPcxHeader(FILE* stream, long fileSize, PcxHeader& header)
{
    unsigned char cBytes[PCX_HEADER_SIZE];
    if (stream == nullptr || fread(cBytes, 1, sizeof cBytes, stream) != sizeof cBytes) {
        return PICTURE_UNREADABLE;
    }
    // The loader reads run-length encoded pictures of 8 bits a plane, in one
    // plane (with a palette) or three (red, green, blue).
    int iPlanes = cBytes[65];
    if (cBytes[0] != PCX_MANUFACTURER || cBytes[2] != PCX_RUN_LENGTH_ENCODING || cBytes[3] != 8
        || (iPlanes != 1 && iPlanes != 3)) {
        return PICTURE_NOT_PCX;
    }
    PcxHeader read;
    read.width = littleEndianWord(cBytes + 8) - littleEndianWord(cBytes + 4) + 1;
    read.height = littleEndianWord(cBytes + 10) - littleEndianWord(cBytes + 6) + 1;
    read.planes = iPlanes;
    read.bytesPerLine = littleEndianWord(cBytes + 66);
    if (read.width < 1 || read.height < 1) {
        return PICTURE_NOT_PCX;
    }
    if (read.width > PICTURE_SIDE_LIMIT || read.height > PICTURE_SIDE_LIMIT) {
        return PICTURE_TOO_LARGE;
    }
    // Lines shorter than the picture would leave pixels unwritten; lines far
    // longer are refused below unless the file really holds their bytes.
    if (read.bytesPerLine < read.width || read.bytesPerLine > read.width + PCX_LINE_PADDING_LIMIT) {
        return PICTURE_NOT_PCX;
    }
    long iPalette = iPlanes == 1 ? PCX_PALETTE_SIZE : 0;
    if (fileSize - PCX_HEADER_SIZE - iPalette < smallestPixelData(read)) {
        return PICTURE_CUT_SHORT;
    }
    if (iPlanes == 1 && !endsWithPalette(stream, fileSize)) {
        return PICTURE_NO_PALETTE;
    }
    // A picture cut short runs out before its last line; a damaged byte
    // (a run count flipped, a NUL) shifts every run after it, so the data
    // then ends early or leaves bytes over before the end or the palette.
    long dataEnd = pixelDataEnd(stream, read, fileSize - iPalette);
    if (dataEnd < 0) {
        return PICTURE_CUT_SHORT;
    }
    if (dataEnd != fileSize - iPalette) {
        return PICTURE_DAMAGED;
    }
    header = read;
    return PICTURE_FITS;
}

PictureCheck checkPictureFile(const char* path, PcxHeader& header)
{
    std::string error;
    FILE* stream = openInputFile(path, "rb", error);
    if (stream == nullptr) {
        return PICTURE_UNREADABLE;
    }
    long fileSize = -1;
    if (fseek(stream, 0, SEEK_END) == 0) {
        fileSize = ftell(stream);
    }
    PictureCheck check = PICTURE_UNREADABLE;
    if (fileSize >= 0 && fseek(stream, 0, SEEK_SET) == 0) {
        check = checkPcxHeader(stream, fileSize, header);
    }
    fclose(stream);
    return check;
}

const char* pictureProblem(PictureCheck check)
{
    switch (check) {
    case PICTURE_FITS:
        return "";
    case PICTURE_UNREADABLE:
        return "missing, unreadable or shorter than a picture's header";
    case PICTURE_NOT_PCX:
        return "not a picture the game reads (PCX, 8 bits a plane, run-length encoded, 1 or 3 planes)";
    case PICTURE_TOO_LARGE:
        return "larger than 4096 pixels a side";
    case PICTURE_CUT_SHORT:
        return "the picture's data ends before its last line (cut short or damaged)";
    case PICTURE_DAMAGED:
        return "the picture's data ends before the file does (damaged)";
    case PICTURE_NO_PALETTE:
        return "a palette picture that does not end with its palette";
    }
    return "unusable";
}

BITMAP* loadPicture(const char* path)
{
    PcxHeader header;
    if (checkPictureFile(path, header) != PICTURE_FITS) {
        return nullptr;
    }
    BITMAP* picture = load_bitmap(path, nullptr);
    // The loader's own picture must be the one the header promised.
    if (picture != nullptr && (picture->w != header.width || picture->h != header.height)) {
        destroy_bitmap(picture);
        return nullptr;
    }
    return picture;
}

BITMAP* loadTitlePicture()
{
    BITMAP* picture = loadPicture(dataPath(".//Data//GFX//title.pcx").c_str());
    if (picture != nullptr && (picture->w < PICTURE_WIDTH || picture->h < PICTURE_HEIGHT)) {
        destroy_bitmap(picture);
        picture = nullptr;
    }
    return picture;
}
