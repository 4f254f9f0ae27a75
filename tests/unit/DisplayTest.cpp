// Showing the 640 x 480 picture N times larger: every picture pixel becomes
// an N x N square, transparent pixels still leave the screen as it was, and
// the pointer's position comes back in the picture's coordinates.
#include <allegro.h>
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "support/Display.h"
#include "support/DesktopWindow.h"
#include "support/PictureRects.h"

namespace {

const int PICTURE_MASK = 0xFF00FF;

class DisplayTest : public ::testing::Test {
protected:
    BITMAP* savedScreen = nullptr;
    BITMAP* fakeScreen = nullptr;
    BITMAP* picture = nullptr;

    void SetUp() override { savedScreen = screen; }

    void TearDown() override
    {
        setDisplayOptions(false, 1);
        screen = savedScreen;
        mouse_x = mouse_y = mouse_b = 0;
        if (fakeScreen != nullptr) {
            destroy_bitmap(fakeScreen);
        }
        if (picture != nullptr) {
            destroy_bitmap(picture);
        }
    }

    // A 640 x 480 picture: red at (10, 20), blue at (639, 479), transparent
    // at (300, 200), white elsewhere; the screen behind is green.
    void present(int scale)
    {
        setDisplayOptions(false, scale);
        fakeScreen = create_bitmap(640 * scale, 480 * scale);
        clear_to_color(fakeScreen, 0x00FF00);
        screen = fakeScreen;
        picture = create_bitmap(640, 480);
        clear_to_color(picture, 0xFFFFFF);
        putpixel(picture, 10, 20, 0xFF0000);
        putpixel(picture, 639, 479, 0x0000FF);
        putpixel(picture, 300, 200, PICTURE_MASK);
        presentPicture(picture);
    }
};

TEST_F(DisplayTest, PicturesFillTheScreenAtEveryScale)
{
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        present(scale);
        for (int dy = 0; dy < scale; dy++) {
            for (int dx = 0; dx < scale; dx++) {
                EXPECT_EQ(getpixel(screen, 10 * scale + dx, 20 * scale + dy), 0xFF0000);
                EXPECT_EQ(getpixel(screen, 639 * scale + dx, 479 * scale + dy), 0x0000FF);
                EXPECT_EQ(getpixel(screen, 300 * scale + dx, 200 * scale + dy), 0x00FF00);
            }
        }
        EXPECT_EQ(getpixel(screen, 11 * scale, 20 * scale), 0xFFFFFF);
        EXPECT_EQ(getpixel(screen, 10 * scale, 21 * scale), 0xFFFFFF);
        TearDown();
        fakeScreen = picture = nullptr;
    }
}

// At a larger scale the picture goes to the screen in one copy of the whole
// window; a transparent pixel still shows what the last picture left there,
// and a plain (opaque) picture covers everything.
TEST_F(DisplayTest, ScaledPicturesKeepWhatTheLastOneLeft)
{
    present(2);
    BITMAP* second = create_bitmap(640, 480);
    clear_to_color(second, PICTURE_MASK);
    putpixel(second, 5, 5, 0x0000FF);
    presentPicture(second);
    EXPECT_EQ(getpixel(screen, 10, 10), 0x0000FF);
    EXPECT_EQ(getpixel(screen, 11, 11), 0x0000FF);
    EXPECT_EQ(getpixel(screen, 20, 40), 0xFF0000);   // the first picture's red
    EXPECT_EQ(getpixel(screen, 600, 400), 0x00FF00); // the screen behind both
    EXPECT_EQ(getpixel(screen, 100, 100), 0xFFFFFF);

    clear_to_color(second, 0x123456);
    presentOpaquePicture(second);
    EXPECT_EQ(getpixel(screen, 600, 400), 0x123456);
    EXPECT_EQ(getpixel(screen, 1279, 959), 0x123456);
    destroy_bitmap(second);
}

TEST_F(DisplayTest, PointerComesBackInPictureCoordinates)
{
    struct Case {
        int scale, mouseX, mouseY, x, y;
    };
    const Case cases[] = {
        {1, 331, 405, 331, 405},
        {2, 661, 809, 330, 404},
        {2, 1279, 959, 639, 479},
        {3, 2, 2, 0, 0},
    };
    for (const Case& c : cases) {
        setDisplayOptions(false, c.scale);
        mouse_x = c.mouseX;
        mouse_y = c.mouseY;
        mouse_b = 1;
        EXPECT_EQ(pointerX(), c.x) << c.scale << ": " << c.mouseX;
        EXPECT_EQ(pointerY(), c.y) << c.scale << ": " << c.mouseY;
        EXPECT_EQ(pointerButtons(), 1);
    }
}

TEST_F(DisplayTest, PointerIsDrawnWhereItPointsAndScaledWithThePicture)
{
    BITMAP* savedSprite = mouse_sprite;
    int savedFocusX = mouse_x_focus;
    int savedFocusY = mouse_y_focus;
    BITMAP* arrow = create_bitmap(4, 4);
    clear_to_color(arrow, 0x123456);
    mouse_sprite = arrow;
    mouse_x_focus = 1;
    mouse_y_focus = 1;
    // The real pointer at (202, 102) is (101, 51) in the picture; the
    // sprite's corner lies one pixel up and left of its focus.
    mouse_x = 202;
    mouse_y = 102;
    setDisplayOptions(false, 2);
    showPointerOn(arrow);  // at scale 2 only marks the pointer as shown
    present(2);
    showPointerOn(nullptr);
    EXPECT_EQ(getpixel(screen, 200, 100), 0x123456);
    EXPECT_EQ(getpixel(screen, 207, 107), 0x123456);
    EXPECT_EQ(getpixel(screen, 208, 108), 0xFFFFFF);
    EXPECT_EQ(getpixel(screen, 199, 99), 0xFFFFFF);
    // The picture itself keeps no trace of the pointer.
    EXPECT_EQ(getpixel(picture, 100, 50), 0xFFFFFF);

    // Once hidden, the next picture shows no pointer.
    presentPicture(picture);
    EXPECT_EQ(getpixel(screen, 200, 100), 0xFFFFFF);
    mouse_sprite = savedSprite;
    mouse_x_focus = savedFocusX;
    mouse_y_focus = savedFocusY;
    destroy_bitmap(arrow);
}

// A picture that varies everywhere, so a wrong rectangle shows.
void paintNoise(BITMAP* picture, int seed)
{
    for (int y = 0; y < picture->h; y++) {
        for (int x = 0; x < picture->w; x++) {
            unsigned int v = static_cast<unsigned int>(x * 7919 + y * 104729 + seed * 31337) * 2654435761u;
            putpixel(picture, x, y, makecol_depth(bitmap_color_depth(picture), v >> 24, (v >> 16) & 255, (v >> 8) & 255));
        }
    }
}

// Only the rectangles given are presented, and when they hold every change
// the screen ends as the whole picture's presentation would leave it: at
// every scale, after a character's step and after a few scattered pixels
// (the first and last row and column among them). Every presentation moves
// the count of screen changes on.
TEST_F(DisplayTest, RectanglesPresentedAloneLeaveTheScreenAsTheWholePictureWould)
{
    // At 32 bits, the depth the game draws in on the X server.
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        setDisplayOptions(false, scale);
        fakeScreen = create_bitmap_ex(32, 640 * scale, 480 * scale);
        clear_to_color(fakeScreen, 0x00FF00);
        screen = fakeScreen;
        BITMAP* frame = create_bitmap_ex(32, 640, 480);
        BITMAP* expected = create_bitmap_ex(32, 640 * scale, 480 * scale);
        auto expectShown = [&](const char* what) {
            stretch_blit(frame, expected, 0, 0, 640, 480, 0, 0, 640 * scale, 480 * scale);
            int wrong = 0;
            for (int y = 0; y < expected->h; y++) {
                wrong += memcmp(expected->line[y], screen->line[y], expected->w * 4) != 0;
            }
            EXPECT_EQ(wrong, 0) << what << ": rows unlike the whole picture's";
        };

        paintNoise(frame, 1);
        unsigned long before = screenChanges();
        presentOpaquePicture(frame);
        EXPECT_NE(screenChanges(), before);
        expectShown("first frame");

        // A character's step: a 32 x 64 square two pixels further right.
        // A pixel of the screen far from it is marked: presenting only the
        // step leaves it.
        putpixel(screen, 600 * scale, 10 * scale, 0x000001);
        rectfill(frame, 100, 200, 131, 263, 0x804020);
        rectfill(frame, 98, 200, 99, 263, 0x102030);
        before = screenChanges();
        presentOpaquePictureRects(frame, {{98, 200, 32, 64}, {100, 200, 32, 64}});
        EXPECT_NE(screenChanges(), before);
        EXPECT_EQ(getpixel(screen, 600 * scale, 10 * scale), 0x000001) << "an unchanged part was sent";
        putpixel(screen, 600 * scale, 10 * scale, getpixel(expected, 600 * scale, 10 * scale));
        expectShown("a step");

        std::vector<PictureRect> scattered;
        for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {639, 3}, {0, 478}, {320, 17}}) {
            putpixel(frame, x, y, getpixel(frame, x, y) ^ 0x010000);
            scattered.push_back(PictureRect{x, y, 1, 1});
        }
        // A rectangle reaching past the picture's edges is cut to it.
        scattered.push_back(PictureRect{-50, 470, 100, 100});
        presentOpaquePictureRects(frame, scattered);
        expectShown("scattered pixels");

        destroy_bitmap(expected);
        destroy_bitmap(frame);
        TearDown();
        fakeScreen = picture = nullptr;
    }
}

TEST(PictureRects, BandsHoldTheRectanglesInside)
{
    struct Case {
        const char* what;
        std::vector<PictureRect> rects;
        std::vector<PictureRect> bands;  // x, y, w, h; 16-row bands of 640 x 480
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"one pixel", {{10, 20, 1, 1}}, {{10, 20, 1, 1}}},
        {"two in a band", {{600, 30, 1, 1}, {5, 18, 1, 1}}, {{5, 18, 596, 13}}},
        {"a character over five bands: one", {{100, 10, 32, 64}}, {{100, 10, 32, 64}}},
        {"bands of other columns", {{100, 10, 32, 20}, {90, 20, 4, 4}}, {{100, 10, 32, 6}, {90, 16, 42, 14}}},
        {"bands apart", {{0, 0, 8, 4}, {0, 20, 8, 4}}, {{0, 0, 8, 4}, {0, 20, 8, 4}}},
        {"the view and the marker", {{0, 0, 640, 400}, {500, 440, 5, 5}}, {{0, 0, 640, 400}, {500, 440, 5, 5}}},
        {"overlapping", {{10, 0, 20, 8}, {20, 4, 20, 8}}, {{10, 0, 30, 12}}},
        {"cut at the edges", {{-10, -10, 20, 20}, {630, 470, 20, 20}}, {{0, 0, 10, 10}, {630, 470, 10, 10}}},
        {"wholly outside or empty", {{-40, 0, 40, 10}, {640, 0, 5, 5}, {0, 480, 5, 5}, {5, 5, 0, 9}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PictureRect> bands = bandsOf(c.rects, 640, 480, 16);
        ASSERT_EQ(bands.size(), c.bands.size());
        for (size_t i = 0; i < bands.size(); i++) {
            EXPECT_EQ(bands[i].x, c.bands[i].x);
            EXPECT_EQ(bands[i].y, c.bands[i].y);
            EXPECT_EQ(bands[i].w, c.bands[i].w);
            EXPECT_EQ(bands[i].h, c.bands[i].h);
        }
    }
}

TEST(DisplayLayout, ScaleAndPlaceOnTheScreen)
{
    struct Case {
        const char* what;
        bool fullscreen;
        int requested, screenW, screenH;
        int scale, offsetX, offsetY, modeW, modeH;
        bool lowered;
    };
    const Case cases[] = {
        {"plain window", false, 0, 1920, 1080, 1, 0, 0, 640, 480, false},
        {"window as asked", false, 2, 1920, 1080, 2, 0, 0, 1280, 960, false},
        {"window too large: lowered", false, 8, 1920, 1080, 2, 0, 0, 1280, 960, true},
        {"screen smaller than the picture", false, 3, 600, 400, 1, 0, 0, 640, 480, true},
        {"screen unknown: as asked", false, 8, 0, 0, 8, 0, 0, 5120, 3840, false},
        {"whole screen fills it, centred", true, 0, 1920, 1080, 2, 320, 60, 1920, 1080, false},
        {"whole screen of the picture's size", true, 0, 640, 480, 1, 0, 0, 640, 480, false},
        {"whole screen, wide and tall", true, 0, 2560, 1600, 3, 320, 80, 2560, 1600, false},
        {"whole screen, smaller scale asked", true, 1, 1920, 1080, 1, 640, 300, 1920, 1080, false},
        {"whole screen, too large asked", true, 5, 1920, 1080, 2, 320, 60, 1920, 1080, true},
        {"whole screen unknown", true, 0, 0, 0, 1, 0, 0, 640, 480, false},
    };
    for (const Case& c : cases) {
        DisplayLayout l = chooseDisplayLayout(c.fullscreen, c.requested, 640, 480, c.screenW, c.screenH);
        EXPECT_EQ(l.scale, c.scale) << c.what;
        EXPECT_EQ(l.offsetX, c.offsetX) << c.what;
        EXPECT_EQ(l.offsetY, c.offsetY) << c.what;
        EXPECT_EQ(l.modeWidth, c.modeW) << c.what;
        EXPECT_EQ(l.modeHeight, c.modeH) << c.what;
        EXPECT_EQ(l.lowered, c.lowered) << c.what;
    }
}

TEST(DisplayLayout, ScreenPointsMapBackIntoThePicture)
{
    struct Case {
        int screen, offset, scale, picture;
    };
    const Case cases[] = {
        {331, 0, 1, 331},  {661, 0, 2, 330},   {320, 320, 2, 0},  {321, 320, 2, 0},
        {1599, 320, 2, 639}, {1600, 320, 2, 640}, {319, 320, 2, -1}, {0, 320, 2, -160},
        {317, 320, 3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screenToPicture(c.screen, c.offset, c.scale), c.picture)
            << c.screen << " at offset " << c.offset << ", scale " << c.scale;
    }
}

} // namespace

// A window's room: the work area of the current desktop less the window
// manager's frame; unknown without a work area, or when nothing is left.
TEST(DesktopRoom, TheWorkAreaLessTheFrame)
{
    struct Case {
        const char* what;
        std::vector<long> workArea;
        long desktop;
        std::vector<long> frame;
        bool known;
        int width, height;
    };
    const std::vector<long> twoDesktops = {0, 0, 1280, 960, 0, 30, 1280, 900};
    const Case cases[] = {
        {"a bare screen with a title bar", {0, 0, 1280, 960}, 0, {1, 1, 24, 1}, true, 1278, 935},
        {"the current desktop's area", twoDesktops, 1, {1, 1, 24, 1}, true, 1278, 875},
        {"a desktop the list lacks: the first", twoDesktops, 5, {0, 0, 0, 0}, true, 1280, 960},
        {"no desktop named: the first", twoDesktops, -1, {}, true, 1280, 960},
        {"frame not known: the area itself", {0, 0, 1920, 1080}, 0, {}, true, 1920, 1080},
        {"no work area", {}, 0, {1, 1, 24, 1}, false, 0, 0},
        {"a frame larger than the area", {0, 0, 20, 20}, 0, {10, 10, 24, 1}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRoom room = roomOfWorkArea(c.workArea, c.desktop, c.frame);
        EXPECT_EQ(room.known, c.known);
        if (c.known) {
            EXPECT_EQ(room.width, c.width);
            EXPECT_EQ(room.height, c.height);
        }
    }
    // At 1280 x 960 under a title bar a 2x window does not fit: scale 1.
    WindowRoom room = roomOfWorkArea({0, 0, 1280, 960}, 0, {1, 1, 24, 1});
    DisplayLayout layout = chooseDisplayLayout(false, 2, 640, 480, room.width, room.height);
    EXPECT_EQ(layout.scale, 1);
    EXPECT_TRUE(layout.lowered);
}

// The line said when a scale is lowered names where the scale came from:
// the command line's option, or the settings (which know no --scale).
TEST(DesktopRoom, ALoweredScaleIsSaidInTheWordsOfItsSource)
{
    EXPECT_EQ(loweredScaleLine(ScaleSource::COMMAND_LINE, 8, "screen", 1280, 960, 2),
              "holly-hollow: --scale 8 does not fit the 1280 x 960 screen; showing the picture 2 times larger");
    EXPECT_EQ(loweredScaleLine(ScaleSource::SETTINGS, 2, "work area", 1278, 935, 1),
              "holly-hollow: the scale 2 of the settings does not fit the 1278 x 935 work area; showing the picture "
              "at its own size");
}
