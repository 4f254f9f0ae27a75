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
