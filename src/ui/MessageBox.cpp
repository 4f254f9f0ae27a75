// The framed message box: a bitmap with a three-line frame onto which a
// character's message is printed, word-wrapped, in white.
#include "ui/MessageBox.h"

#include <allegro.h>
#include <cstring>
#include <string>

#include "support/DepthColour.h"
#include "support/NamedColour.h"

namespace {

const int DEFAULT_X = 0;
const int DEFAULT_Y = 300;
const int DEFAULT_WIDTH = 640;
const int DEFAULT_HEIGHT = 100;

// A remaining text this long or longer is broken into a line and the rest.
const int LINE_BREAK_LENGTH = MESSAGE_LINE_LENGTH;
// Text starts 8 pixels in; lines are one 8-pixel glyph row apart.
const int TEXT_LEFT = 8;
const int LINE_HEIGHT = 8;

// Where to break a remaining text of LINE_BREAK_LENGTH or more characters:
// the last space at indices LINE_BREAK_LENGTH down to 1. Returns the length
// of the line and whether a space ends it (and is dropped).
size_t findBreak(const char* remaining, bool& dropSpace)
{
    for (size_t index = LINE_BREAK_LENGTH; index >= 1; index--) {
        if (remaining[index] == ' ') {
            dropSpace = true;
            return index;
        }
    }
    // A word of 78 characters or more has nowhere to break (every message
    // read from a level is one word): cut it after 78 characters so that it
    // runs on over the following lines instead of off the box.
    dropSpace = false;
    return LINE_BREAK_LENGTH;
}

void printLine(BITMAP* canvas, int lineNumber, const std::string& line)
{
    textprintf(canvas, font, TEXT_LEFT, LINE_HEIGHT * lineNumber, depthColour(WHITE, canvas), "%s", line.c_str());
}

} // namespace

MessageBox::MessageBox() : x(0), y(0), width(0), height(0), bitmap(nullptr), created(false) {}

void MessageBox::createDefault()
{
    create(DEFAULT_X, DEFAULT_Y, DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

void MessageBox::create(int newX, int newY, int newWidth, int newHeight)
{
    if (created) {
        return;
    }
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    buildFrame();
}

// Fill, then three frame lines from the inside out. The outer white line's
// right and bottom sides fall just outside the bitmap, so white shows only
// along the top and left edges.
void MessageBox::buildFrame()
{
    bitmap = create_bitmap(width, height);
    rectfill(bitmap, 0, 0, width, height, depthColour(CORNFLOWER_BLUE, bitmap));
    rect(bitmap, 2, 2, width - 2, height - 2, depthColour(DARK_SLATE_BLUE, bitmap));
    rect(bitmap, 1, 1, width - 1, height - 1, depthColour(GRAY, bitmap));
    rect(bitmap, 0, 0, width, height, depthColour(WHITE, bitmap));
    created = true;
}

void MessageBox::printText(const char* text)
{
    const std::string copy(text);
    BITMAP* canvas = create_bitmap(bitmap->w, bitmap->h);
    rectfill(canvas, 0, 0, width, height, depthColour(MAGENTA, canvas));

    int lineNumber = 1;
    const char* remaining = copy.c_str();
    while (strlen(remaining) >= static_cast<size_t>(LINE_BREAK_LENGTH)) {
        bool dropSpace = false;
        size_t length = findBreak(remaining, dropSpace);
        printLine(canvas, lineNumber, std::string(remaining, length));
        remaining += length + (dropSpace ? 1 : 0);
        lineNumber++;
    }
    printLine(canvas, lineNumber, remaining);

    // Only the glyphs reach the box: the canvas and the glyph backgrounds are
    // the transparent colour.
    masked_blit(canvas, bitmap, 0, 0, 0, 0, canvas->w, canvas->h);
    destroy_bitmap(canvas);
}

void MessageBox::release()
{
    if (!created) {
        return;
    }
    destroy_bitmap(bitmap);
    bitmap = nullptr;
    created = false;
}
