// Showing the 640 x 480 picture N times larger: every picture pixel becomes
// an N x N square, transparent pixels still leave the screen as it was, and
// the pointer's position comes back in the picture's coordinates.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/Display.h"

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

} // namespace
