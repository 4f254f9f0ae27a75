// Every picture the game shows is loaded here. The file's PCX header is read
// and checked before the library's loader sees the file: the loader trusts
// the sizes a header claims, and a header claiming tens of thousands of
// pixels a side makes its size arithmetic wrap and write past the picture
// it made.
#pragma once

#include <cstdio>

struct BITMAP;

// Widest and tallest picture the game accepts. The largest it ships is the
// 640 x 480 title; 4096 leaves room for any picture the game could draw,
// and a 4096 x 4096 picture at 32 bits is 64 MB, far below the 2 GB where
// the library's byte count of a picture wraps (about 23,000 pixels a side).
const int PICTURE_SIDE_LIMIT = 4096;

// What a PCX header says, as far as the game and the loader use it.
// Lines (bytesPerLine) may be at most a few bytes longer than the picture
// is wide.
struct PcxHeader {
    int width;
    int height;
    int planes;        // 1 (palette) or 3 (true colour)
    int bytesPerLine;  // bytes of one plane of one line
};

enum PictureCheck {
    PICTURE_FITS,
    PICTURE_UNREADABLE,  // missing, a folder, or shorter than a header
    PICTURE_NOT_PCX,     // a header of some other kind, or a kind the loader cannot read
    PICTURE_TOO_LARGE,   // wider or taller than PICTURE_SIDE_LIMIT
    PICTURE_CUT_SHORT,   // run-length data that ends (or runs into the palette) before its last line
    PICTURE_DAMAGED,     // run-length data whose last line ends before the file (or its palette) does
    PICTURE_NO_PALETTE,  // a palette picture that does not end with its palette
};

// Reads and checks the 128-byte header at the start of the stream (and,
// for a palette picture, that the palette ends the stream), then reads the
// run-length data through to the last line the header claims; on
// PICTURE_FITS the header is filled in. fileSize is the stream's length in
// bytes, which bounds the pixel data the header may claim.
PictureCheck checkPcxHeader(FILE* stream, long fileSize, PcxHeader& header);

// The same check for the file at path.
PictureCheck checkPictureFile(const char* path, PcxHeader& header);

// What is wrong with a picture that did not fit, in a few words ("the
// picture's data ends before its last line"); empty for PICTURE_FITS.
const char* pictureProblem(PictureCheck check);

// The picture at path, or none when the file is missing or its header
// describes no picture the game could use. The caller says what a missing
// picture means for it.
BITMAP* loadPicture(const char* path);

// The title picture from the data in use, or none when it is missing,
// unreadable or smaller than the 640 x 480 screen it is meant to cover. The
// title screen shows it, and the menu shows it again over its top part.
BITMAP* loadTitlePicture();
