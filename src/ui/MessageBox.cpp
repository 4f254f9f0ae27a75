// The framed message box: a bitmap with a three-line frame onto which a
// character's message is printed, word-wrapped, in white.
#include "ui/MessageBox.h"

#include <allegro.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/DepthColour.h"
#include "support/NamedColour.h"

namespace {

const int DEFAULT_X = 0;
const int DEFAULT_Y = 300;
const int DEFAULT_WIDTH = 640;
const int DEFAULT_HEIGHT = 100;

// A remaining text this long or longer is broken into a line and the rest
// (plain glyphs; the readable ones are twice as wide).
const int LINE_BREAK_LENGTH = 78;
const int READABLE_BREAK_LENGTH = 38;
const int READABLE_SCALE = 2;
const int READABLE_LINE_PITCH = 18;
// Text starts 8 pixels in; lines are one 8-pixel glyph row apart.
const int TEXT_LEFT = 8;
const int LINE_HEIGHT = 8;

// Where to break a remaining text of LINE_BREAK_LENGTH or more characters:
// the last space at indices LINE_BREAK_LENGTH down to 1. Returns the length
// of the line and whether a space ends it (and is dropped).
size_t findBreak(const char* remaining, size_t breakLength, bool& dropSpace)
{
    for (size_t index = breakLength; index >= 1; index--) {
        if (remaining[index] == ' ') {
            dropSpace = true;
            return index;
        }
    }
    // A word of 78 characters or more has nowhere to break (every message
    // read from a level is one word): cut it after 78 characters so that it
    // runs on over the following lines instead of off the box.
    dropSpace = false;
    return breakLength;
}

// The lines of a text as the break rule cuts them.
std::vector<std::string> wrapLines(const std::string& text, size_t breakLength)
{
    std::vector<std::string> lines;
    const char* remaining = text.c_str();
    while (strlen(remaining) >= breakLength) {
        bool dropSpace = false;
        size_t length = findBreak(remaining, breakLength, dropSpace);
        lines.push_back(std::string(remaining, length));
        remaining += length + (dropSpace ? 1 : 0);
    }
    lines.push_back(remaining);
    return lines;
}

// A text as the box shows it: '_' as a space, broken into lines for the
// scale's glyphs.
std::vector<std::string> textLines(const char* text, int scale)
{
    std::string copy(text);
    std::replace(copy.begin(), copy.end(), '_', ' ');
    return wrapLines(copy, scale == READABLE_SCALE ? READABLE_BREAK_LENGTH : LINE_BREAK_LENGTH);
}

// The lines in one colour on a canvas of the transparent colour, at 8 x 8
// glyphs from line firstLine on.
void drawLines(BITMAP* canvas, const std::vector<std::string>& lines, int firstLine, int colour)
{
    rectfill(canvas, 0, 0, canvas->w, canvas->h, depthColour(MAGENTA, canvas));
    int lineNumber = firstLine;
    for (const std::string& line : lines) {
        textprintf(canvas, font, TEXT_LEFT, LINE_HEIGHT * lineNumber, depthColour(colour, canvas), "%s",
                   line.c_str());
        lineNumber++;
    }
}

// The lines drawn at scale onto the box: each glyph pixel becomes a
// scale x scale square, over a shadow one pixel down and right. Line n's
// top is at READABLE_LINE_PITCH x n - 2, so line 1 starts at 16 like the
// doubled plain line would, and lines keep a gap between them.
void drawScaledLines(BITMAP* box, const std::vector<std::string>& lines, int firstLine, int scale)
{
    BITMAP* small = create_bitmap(box->w / scale, LINE_HEIGHT);
    BITMAP* large = create_bitmap(box->w, LINE_HEIGHT * scale);
    int lineNumber = firstLine;
    for (const std::string& line : lines) {
        int top = READABLE_LINE_PITCH * lineNumber - 2;
        const int colours[2] = {DARK_SLATE_BLUE, WHITE};
        for (int layer = 0; layer < 2; layer++) {
            rectfill(small, 0, 0, small->w, small->h, depthColour(MAGENTA, small));
            textprintf(small, font, TEXT_LEFT, 0, depthColour(colours[layer], small), "%s", line.c_str());
            stretch_blit(small, large, 0, 0, small->w, small->h, 0, 0, small->w * scale, small->h * scale);
            int shadow = layer == 0 ? 1 : 0;
            masked_blit(large, box, 0, 0, shadow, top + shadow, large->w, large->h);
        }
        lineNumber++;
    }
    destroy_bitmap(small);
    destroy_bitmap(large);
}

} // namespace

MessageBox::MessageBox()
    : x(0), y(0), width(0), height(0), bitmap(nullptr), created(false), textScale(1)
{
}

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

int messageLineCount(const char* text)
{
    return static_cast<int>(textLines(text, READABLE_SCALE).size());
}

int MessageBox::printText(const char* text, int firstLine)
{
    bool readable = textScale == READABLE_SCALE;
    std::vector<std::string> lines = textLines(text, textScale);

    if (readable) {
        drawScaledLines(bitmap, lines, firstLine, READABLE_SCALE);
    } else {
        // Only the glyphs reach the box: the canvas and the glyph
        // backgrounds are the transparent colour.
        BITMAP* canvas = create_bitmap(bitmap->w, bitmap->h);
        drawLines(canvas, lines, firstLine, WHITE);
        masked_blit(canvas, bitmap, 0, 0, 0, 0, canvas->w, canvas->h);
        destroy_bitmap(canvas);
    }
    return firstLine + static_cast<int>(lines.size());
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
