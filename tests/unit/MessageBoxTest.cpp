// The message box: its frame, and how a message is wrapped onto its lines.
#include <allegro.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

#include "support/DepthColour.h"
#include "support/NamedColour.h"
#include "ui/MessageBox.h"

namespace {

// Checks the message box by reading pixels back from its bitmap, so what is asserted is the drawn
// result and not the wrapping code's own bookkeeping. Each case opens the box, prints a text, and
// turns the white pixels of an 8-row text line into a count of 8-pixel glyph cells, which is then
// compared with the expected line length. The box has to be released before it is opened again,
// since creating an open box is ignored and old text would be measured too. Allegro's text mode
// and colour depth are global: the fixture restores the first, and a case that changes the second
// must put it back itself.
class MessageBoxTest : public ::testing::Test {
protected:
    // Cases may leave the box open or closed, as TearDown releases it and a second release does
    // nothing.
    MessageBox box;
    // Holds the mode that text_mode returned in SetUp, so that the MAGENTA background does not
    // carry over into other tests.
    int savedTextMode = -1;

    // The game's start-up gives every glyph a MAGENTA background box.
    void SetUp() override { savedTextMode = text_mode(MAGENTA); }

    void TearDown() override
    {
        box.release();
        text_mode(savedTextMode);
    }

    // Text line n (from 1) occupies rows 8n .. 8n + 7. Returns the number of
    // glyph cells from x 8 up to the rightmost white pixel, or 0 for none.
    int lineLength(int line)
    {
        int rightmost = -1;
        for (int y = 8 * line; y < 8 * line + 8 && y < box.height; y++) {
            for (int x = 0; x < box.width; x++) {
                // The frame's left column and top row are white as well, so they must not count as
                // text.
                if (getpixel(box.bitmap, x, y) == WHITE && x >= 8 && y >= 1) {
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        // The count runs to the last inked cell: a rightmost pixel at x 47 gives (47 - 8) / 8 + 1
        // = 5. Spaces before that cell are included, but trailing ones leave no ink and are not
        // seen.
        return rightmost < 0 ? 0 : (rightmost - 8) / 8 + 1;
    }

    // The first glyph cell (from 0) of a line holding white pixels, or -1.
    int firstCell(int line)
    {
        // Columns are the outer loop, so the first white pixel found is the leftmost one, whatever
        // its row. A leading space shows up as a result of 1 instead of 0.
        for (int x = 8; x < box.width; x++) {
            for (int y = 8 * line; y < 8 * line + 8; y++) {
                if (getpixel(box.bitmap, x, y) == WHITE) {
                    return (x - 8) / 8;
                }
            }
        }
        return -1;
    }

    // Asking for more lines than the text should need makes the zeros at the end prove that
    // nothing ran on.
    std::vector<int> lineLengths(int lines)
    {
        std::vector<int> lengths;
        for (int line = 1; line <= lines; line++) {
            lengths.push_back(lineLength(line));
        }
        return lengths;
    }
};

// Text of letters with spaces at the given indices.
std::string textWithSpaces(size_t length, std::vector<size_t> spaces)
{
    // A visible letter in every other place lets lineLength see the end of a line. Indices count
    // from 0 and must be below length, as they are not checked; a break at index 40 therefore
    // leaves 40 letters before it.
    std::string text(length, 'H');
    for (size_t index : spaces) {
        text[index] = ' ';
    }
    return text;
}

TEST_F(MessageBoxTest, DefaultBoxHasItsThreeFrameLinesAroundTheFill)
{
    box.createDefault();
    ASSERT_TRUE(box.created);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, 300);
    EXPECT_EQ(box.width, 640);
    EXPECT_EQ(box.height, 100);
    ASSERT_NE(box.bitmap, nullptr);
    EXPECT_EQ(box.bitmap->w, 640);
    EXPECT_EQ(box.bitmap->h, 100);

    struct Pixel {
        int x, y, colour;
    };
    // The lines are not symmetrical: white runs along the top and left, while the right and bottom
    // edges end in gray with dark slate blue just inside. The fill spans x 3 to 637 and y 3 to 97.
    const Pixel expected[] = {
        {0, 0, WHITE}, {320, 0, WHITE}, {639, 0, WHITE}, {0, 50, WHITE}, {0, 99, WHITE},
        {1, 1, GRAY}, {320, 1, GRAY}, {1, 50, GRAY}, {639, 50, GRAY}, {320, 99, GRAY}, {639, 99, GRAY},
        {2, 2, DARK_SLATE_BLUE}, {638, 50, DARK_SLATE_BLUE}, {320, 98, DARK_SLATE_BLUE}, {2, 97, DARK_SLATE_BLUE},
        {3, 3, CORNFLOWER_BLUE}, {320, 50, CORNFLOWER_BLUE}, {637, 97, CORNFLOWER_BLUE},
    };
    for (const Pixel& p : expected) {
        EXPECT_EQ(getpixel(box.bitmap, p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    }
}

TEST_F(MessageBoxTest, CreatingAnOpenBoxChangesNothing)
{
    box.create(10, 20, 200, 50);
    box.printText("Hello");
    BITMAP* first = box.bitmap;
    // (9, 9) lies in the first glyph cell, x and y 8 to 15. Its colour does not matter, only that
    // the later calls leave it alone.
    int textPixel = getpixel(first, 9, 9);
    box.createDefault();
    box.create(1, 2, 3, 4);
    EXPECT_EQ(box.bitmap, first);
    EXPECT_EQ(box.x, 10);
    EXPECT_EQ(box.y, 20);
    EXPECT_EQ(box.width, 200);
    EXPECT_EQ(box.height, 50);
    EXPECT_EQ(lineLength(1), 5);
    EXPECT_EQ(getpixel(first, 9, 9), textPixel);
}

TEST_F(MessageBoxTest, ReleaseKeepsTheGeometryAndANewBoxStartsBare)
{
    box.release();  // closing a closed box does nothing
    EXPECT_FALSE(box.created);
    box.create(5, 6, 100, 40);
    box.printText("Merry");
    box.release();
    EXPECT_FALSE(box.created);
    EXPECT_EQ(box.bitmap, nullptr);
    // Position and size outlive the bitmap, so they cannot tell whether a box is open; created and
    // bitmap can.
    EXPECT_EQ(box.x, 5);
    EXPECT_EQ(box.width, 100);
    box.createDefault();
    EXPECT_EQ(box.y, 300);
    EXPECT_EQ(box.width, 640);
    EXPECT_EQ(lineLength(1), 0) << "no text from the earlier opening";
}

TEST_F(MessageBoxTest, TextIsWrappedAtTheLastSpaceWithinReach)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> lengths;  // lines 1 to 4
    };
    // The space at a break is dropped, so lengths and breaks add up to the text: 50 + 1 + 69 + 1 +
    // 49 = 170. Note the limit: 78 characters with a space at 30 are already split into 30 and 47,
    // although 78 unbroken ones fill a single line.
    const std::vector<Case> cases = {
        {"77 characters: one line", std::string(77, 'H'), {77, 0, 0, 0}},
        {"spaces at 40 and 85 in 100", textWithSpaces(100, {40, 85}), {40, 59, 0, 0}},
        {"space at index 78: a full first line", textWithSpaces(100, {78}), {78, 21, 0, 0}},
        {"78 characters with a space at 30", textWithSpaces(78, {30}), {30, 47, 0, 0}},
        {"space at index 1 only", textWithSpaces(90, {1}), {1, 78, 10, 0}},
        {"a leading space is never a break", " " + std::string(89, 'H'), {78, 12, 0, 0}},
        {"three lines", textWithSpaces(170, {50, 120}), {50, 69, 49, 0}},
        {"short text with spaces", "A jolly good day", {16, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh box, longer lines of the previous case would still be there to be
        // measured.
        box.release();
        box.createDefault();
        box.printText(c.text.c_str());
        EXPECT_EQ(lineLengths(4), c.lengths);
    }
}

TEST_F(MessageBoxTest, AWordTooLongForALineIsCutAfterSeventyEightCharacters)
{
    // Messages from a level are single words: they run on over the lines.
    struct Case {
        size_t length;
        std::vector<int> lengths;
    };
    // A cut inside a word drops no character, unlike a break at a space: 78 + 78 + 44 = 200.
    const Case cases[] = {
        {78, {78, 0, 0, 0}},
        {79, {78, 1, 0, 0}},
        {200, {78, 78, 44, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        box.release();
        box.createDefault();
        box.printText(std::string(c.length, 'W').c_str());
        EXPECT_EQ(lineLengths(4), c.lengths);
    }
    // A long word after a short one: broken at the space first.
    box.release();
    box.createDefault();
    box.printText(("Ho " + std::string(100, 'W')).c_str());
    EXPECT_EQ(lineLengths(4), (std::vector<int>{2, 78, 22, 0}));
}

TEST_F(MessageBoxTest, ASecondSpaceAfterABreakStaysAtTheStartOfTheNextLine)
{
    box.createDefault();
    // The break takes the space at 78; the one at 79 begins the next line.
    box.printText(textWithSpaces(100, {78, 79}).c_str());
    EXPECT_EQ(lineLength(1), 78);
    EXPECT_EQ(firstCell(1), 0);
    EXPECT_EQ(firstCell(2), 1);
    EXPECT_EQ(lineLength(2), 21);
}

TEST_F(MessageBoxTest, OnlyTheGlyphsReachTheBox)
{
    box.createDefault();
    // The snapshot holds the bare frame and fill, so any later difference must come from printing.
    BITMAP* before = create_bitmap(640, 100);
    blit(box.bitmap, before, 0, 0, 0, 0, 640, 100);
    box.printText("");
    int changed = 0;
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 640; x++) {
            changed += getpixel(box.bitmap, x, y) != getpixel(before, x, y);
        }
    }
    EXPECT_EQ(changed, 0) << "an empty text changes no pixel";

    box.printText("Snow");
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 640; x++) {
            int colour = getpixel(box.bitmap, x, y);
            if (colour != getpixel(before, x, y)) {
                // A MAGENTA pixel here would mean that the glyphs' background box had been copied
                // along with them.
                EXPECT_EQ(colour, WHITE) << "at " << x << ", " << y;
                EXPECT_TRUE(x >= 8 && x < 40 && y >= 8 && y < 16) << "at " << x << ", " << y;
            }
        }
    }
    destroy_bitmap(before);
}

TEST_F(MessageBoxTest, TheCallersTextIsLeftAsItWas)
{
    // At 120 characters the text has to be wrapped, so a terminator written into the caller's
    // buffer at the break would make it differ from the copy.
    std::string text = textWithSpaces(120, {50, 100});
    std::string copy = text;
    box.createDefault();
    box.printText(text.c_str());
    EXPECT_EQ(text, copy);
}

TEST_F(MessageBoxTest, TwelfthLineMeetsTheBottomFrame)
{
    // Eleven full lines fit inside the frame; the twelfth starts at row 96.
    std::string text;
    for (int line = 0; line < 12; line++) {
        // Two words with their space need 141 cells, so each word gets a line to itself.
        text += std::string(70, 'M') + (line < 11 ? " " : "");
    }
    box.createDefault();
    box.printText(text.c_str());
    EXPECT_EQ(lineLength(11), 70);
    // Just rows 96 to 99 of this line exist in a box 100 high; the upper half of the glyphs is
    // enough to measure it.
    EXPECT_EQ(lineLength(12), 70);
    int whiteOnFrameRow = 0;
    for (int x = 8; x < 8 + 70 * 8; x++) {
        // Past column 0 the frame has no white in these two rows, so white here is glyph ink.
        whiteOnFrameRow += getpixel(box.bitmap, x, 98) == WHITE || getpixel(box.bitmap, x, 99) == WHITE;
    }
    EXPECT_GT(whiteOnFrameRow, 0) << "the twelfth line is drawn over the bottom frame lines";
}

TEST_F(MessageBoxTest, AnUnderscoreShowsAsASpaceAndLinesBreakThere)
{
    std::string words = textWithSpaces(100, {40, 85});
    std::string joined = words;
    std::replace(joined.begin(), joined.end(), ' ', '_');
    box.createDefault();
    box.printText(joined.c_str());
    BITMAP* withUnderscores = create_bitmap(640, 100);
    blit(box.bitmap, withUnderscores, 0, 0, 0, 0, 640, 100);
    box.release();
    box.createDefault();
    box.printText(words.c_str());
    int differing = 0;
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 640; x++) {
            differing += getpixel(box.bitmap, x, y) != getpixel(withUnderscores, x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    // Equal pictures alone would also pass if neither text were wrapped; this shows the break at
    // 40 was taken.
    EXPECT_EQ(lineLengths(3), (std::vector<int>{40, 59, 0}));
    destroy_bitmap(withUnderscores);
}

TEST_F(MessageBoxTest, ReadableTextHasDoubleGlyphsOverAShadowAndBreaksBefore38)
{
    box.textScale = 2;
    box.createDefault();
    EXPECT_EQ(box.printText("I"), 2) << "the next free line";
    // Every white pixel is one of a 2 x 2 square, between x 16 and 31 and
    // y 16 and 31 (the glyph cell of line 1, doubled), and each has the
    // shadow colour or more white one pixel down and right.
    int white = 0;
    for (int y = 0; y < 100; y++) {
        for (int x = 0; x < 640; x++) {
            // Skips the white frame lines in row 0 and column 0, which are not part of the glyph.
            if (getpixel(box.bitmap, x, y) != WHITE || x == 0 || y == 0) {
                continue;
            }
            white++;
            EXPECT_TRUE(x >= 16 && x < 32 && y >= 16 && y < 32) << x << "," << y;
            // Doubled glyphs start at an even x and y, so rounding down to even gives the top left
            // pixel of the 2 x 2 square.
            int sx = x - (x % 2);
            int sy = y - (y % 2);
            for (int dy = 0; dy < 2; dy++) {
                for (int dx = 0; dx < 2; dx++) {
                    EXPECT_EQ(getpixel(box.bitmap, sx + dx, sy + dy), WHITE) << x << "," << y;
                }
            }
            int below = getpixel(box.bitmap, x + 1, y + 1);
            EXPECT_TRUE(below == WHITE || below == DARK_SLATE_BLUE) << x << "," << y;
        }
    }
    // The checks above pass when no white pixel is found, so this makes sure that a glyph was
    // drawn.
    EXPECT_GT(white, 20);

    // Lines of at most 37 characters, broken at the last space before 38:
    // line n starts at row 18n - 2, 16 rows of glyphs and a gap.
    box.release();
    box.createDefault();
    std::string text = textWithSpaces(50, {20});
    EXPECT_EQ(box.printText(text.c_str(), 2), 4);
    auto whiteInRows = [&](int top) {
        int n = 0;
        for (int y = top; y < top + 16; y++) {
            for (int x = 0; x < 640; x++) {
                n += getpixel(box.bitmap, x, y) == WHITE && x > 0;
            }
        }
        return n;
    };
    EXPECT_EQ(whiteInRows(16), 0) << "line 1 left free";
    EXPECT_GT(whiteInRows(34), 0);
    EXPECT_GT(whiteInRows(52), 0);
    EXPECT_EQ(whiteInRows(70), 0);
    int inGap = 0;
    for (int y : {32, 33, 50, 51}) {
        for (int x = 1; x < 640; x++) {
            inGap += getpixel(box.bitmap, x, y) == WHITE;
        }
    }
    EXPECT_EQ(inGap, 0) << "two empty rows above each line";
    int rightmost = 0;
    for (int y = 34; y < 50; y++) {
        for (int x = 1; x < 640; x++) {
            if (getpixel(box.bitmap, x, y) == WHITE) {
                rightmost = std::max(rightmost, x);
            }
        }
    }
    // Doubled cells are 16 wide from x 16, so the 20th covers x 320 to 335, and (335 - 16) / 16 +
    // 1 = 20.
    EXPECT_EQ((rightmost - 16) / 16 + 1, 20) << "the first line ends before the space at 20";
}

TEST_F(MessageBoxTest, AtSixteenBitsTheBoxKeepsItsColoursAndOnlyTheGlyphsShow)
{
    // After the title's 16-bit choice: new bitmaps are 16-bit and the text
    // background is that depth's MAGENTA.
    set_color_depth(16);
    // Replaces the mode set in SetUp, whose MAGENTA was made before the depth changed.
    text_mode(depthColour(MAGENTA));
    box.createDefault();
    box.printText("Snow");
    // getpixel returns the packed value of the bitmap's own depth, so the expected colours are
    // converted to that depth before comparing.
    const int fill = depthColour(CORNFLOWER_BLUE, box.bitmap);
    const int white = depthColour(WHITE, box.bitmap);
    EXPECT_EQ(bitmap_color_depth(box.bitmap), 16);
    EXPECT_EQ(getpixel(box.bitmap, 320, 50), fill);
    EXPECT_EQ(getpixel(box.bitmap, 1, 50), depthColour(GRAY, box.bitmap));
    int glyphs = 0;
    for (int y = 8; y < 16; y++) {
        for (int x = 8; x < 40; x++) {
            int colour = getpixel(box.bitmap, x, y);
            EXPECT_TRUE(colour == fill || colour == white) << "at " << x << ", " << y;
            glyphs += colour == white;
        }
    }
    EXPECT_GT(glyphs, 20);
    box.release();
    // TearDown restores the text mode but not the depth, and later bitmaps would otherwise be made
    // with 16 bits.
    set_color_depth(24);
}

} // namespace
