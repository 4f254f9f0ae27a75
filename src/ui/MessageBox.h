// The framed panel that shows what a character says.
#pragma once

struct BITMAP;

// A text of this many characters or more is broken into lines; lines of
// text this many, 8 pixels apart from y 8, fit inside the default box's frame.
const int MESSAGE_LINE_LENGTH = 78;
const int MESSAGE_BOX_LINES = 11;

class MessageBox {
public:
    int x;           // left edge in view coordinates
    int y;           // top edge in view coordinates
    int width;
    int height;
    BITMAP* bitmap;  // owned between creation and release
    bool created;    // the bitmap exists and the box is shown

    MessageBox();

    // Opens the 640 x 100 box at (0, 300) unless one is open.
    void createDefault();
    // Opens a box of the given geometry unless one is open.
    void create(int x, int y, int width, int height);
    // Draws the text word-wrapped in white onto the open box.
    void printText(const char* text);
    // Closes the box and frees its bitmap; the geometry stays.
    void release();

private:
    void buildFrame();
};
