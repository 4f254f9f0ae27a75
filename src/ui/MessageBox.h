// The framed panel that shows what a character says.
#pragma once

struct BITMAP;

// Lines of the game's readable text that fit inside the default box's
// frame. A character's message should fit in them; a catch or the quest's
// end shows a hint on the last one.
const int MESSAGE_BOX_LINES = 4;

// Lines the game's readable box (textScale 2) needs for a text, by the same
// rule printText breaks it with.
int messageLineCount(const char* text);

class MessageBox {
public:
    int x;           // left edge in view coordinates
    int y;           // top edge in view coordinates
    int width;
    int height;
    BITMAP* bitmap;  // owned between creation and release
    bool created;    // the bitmap exists and the box is shown
    // 1: the plain 8 x 8 glyphs, lines broken before 78 characters. 2: the
    // game's readable look, glyphs twice the size with a dark shadow, lines
    // broken before 38 characters.
    int textScale;

    MessageBox();

    // Opens the 640 x 100 box at (0, 300) unless one is open.
    void createDefault();
    // Opens a box of the given geometry unless one is open.
    void create(int x, int y, int width, int height);
    // Draws the text word-wrapped in white onto the open box, from the given
    // line on (the first is 1). A '_' shows as a space, so a message that is
    // one word in a level file reads as a sentence and breaks between its
    // words. Returns the line after the last one drawn.
    int printText(const char* text, int firstLine = 1);
    // Closes the box and frees its bitmap; the geometry stays.
    void release();

private:
    void buildFrame();
};
