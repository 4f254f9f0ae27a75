// The title screen's way out: Enter, the two buttons, the 16-bit switch.
#include <allegro.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

#include <sys/stat.h>

#include "PcxFiles.h"
#include "app/TitleChoice.h"
#include "app/TitleScreen.h"
#include "support/Pictures.h"

namespace {

void clearInput()
{
    memset(const_cast<char*>(key), 0, KEY_MAX);
    mouse_x = 0;
    mouse_y = 0;
    mouse_b = 0;
}

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override { clearInput(); }
    void TearDown() override { clearInput(); }
};

TEST_F(TitleScreen, ButtonsHaveExclusiveBounds)
{
    struct Case {
        int x, y, button;
    };
    const Case cases[] = {
        {101, 311, 1}, {249, 374, 1}, {175, 340, 1},
        {100, 340, 0}, {250, 340, 0}, {175, 310, 0}, {175, 375, 0},
        {361, 311, 2}, {499, 374, 2}, {430, 340, 2},
        {360, 340, 0}, {500, 340, 0}, {430, 310, 0}, {430, 375, 0},
        {300, 340, 0}, {175, 200, 0}, {430, 450, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(titleButtonAt(c.x, c.y), c.button) << c.x << ", " << c.y;
    }
}

TEST_F(TitleScreen, AClickOnAButtonEndsTheWait)
{
    mouse_b = 1;
    mouse_x = 200;
    mouse_y = 340;
    EXPECT_EQ(waitForTitleChoice(), TITLE_LEFT_BUTTON);
    mouse_x = 400;
    EXPECT_EQ(waitForTitleChoice(), TITLE_SIXTEEN_BIT);
}

TEST_F(TitleScreen, EnterAlreadyHeldEndsTheWaitWithoutLookingAtTheMouse)
{
    key[KEY_ENTER] = 1;
    mouse_b = 1;
    mouse_x = 400;
    mouse_y = 340;
    EXPECT_EQ(waitForTitleChoice(), TITLE_ENTER);
}

TEST_F(TitleScreen, EscapeLeaves)
{
    key[KEY_ESC] = 1;
    EXPECT_EQ(waitForTitleChoice(), TITLE_LEAVE);
}

TEST_F(TitleScreen, OnlyEnterOrAButtonEndsTheWait)
{
    // A held button on a bound, and the keypad's Enter, keep the title up
    // until the main Enter key is pressed.
    mouse_b = 1;
    mouse_x = 250;
    mouse_y = 340;
    key[KEY_ENTER_PAD] = 1;
    std::atomic<bool> done(false);
    std::atomic<int> choice(-1);
    std::thread waiter([&] {
        choice = waitForTitleChoice();
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done.load());
    key[KEY_ENTER] = 1;
    waiter.join();
    EXPECT_EQ(choice.load(), TITLE_ENTER);
}

TEST_F(TitleScreen, SixteenBitModeThatCannotBeSetEndsTheProgram)
{
    // Without a display no mode can be set: back to text mode, the two
    // messages, and the fatal exit status.
    EXPECT_EXIT(switchToSixteenBitColour(), ::testing::ExitedWithCode(1), "");
}

TEST_F(TitleScreen, MissingPictureAndSongLeaveADarkSilentTitle)
{
    // Run from a folder without Data: one line about the song, no picture
    // drawn, and Enter ends the title with the screen cleared, in 24-bit.
    EXPECT_EXIT(
        {
            char folder[] = "/tmp/holly-title-XXXXXX";
            if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
                exit(3);
            }
            dup2(2, 1);  // the library prints its messages on standard output here
            setvbuf(stdout, nullptr, _IONBF, 0);
            BITMAP* fakeScreen = create_bitmap(640, 480);
            clear_to_color(fakeScreen, 0x123456);
            screen = fakeScreen;
            key[KEY_ENTER] = 1;
            runTitleScreen();
            rmdir(folder);
            fprintf(stderr, "\ntitle ended, pixel %d, depth %d\n", getpixel(fakeScreen, 10, 10), get_color_depth());
            exit(0);
        },
        ::testing::ExitedWithCode(0),
        "^holly-hollow: cannot play the song \\./Data/Music/sleighrd\\.mid: No such file or directory\n"
        "\ntitle ended, pixel 0, depth 24\n$");
}

// The title is drawn only when it is a whole picture covering the screen;
// anything else leaves the title dark (and never reaches the library's
// loader when its header alone gives it away).
TEST_F(TitleScreen, OnlyAWholeScreenSizedTitleIsDrawn)
{
    using pcxfiles::pcxBytes;
    using pcxfiles::sized;
    struct TitleCase {
        const char* what;
        int width;          // a picture of this size, when bytes is empty
        int height;
        std::string bytes;
        bool drawn;
    };
    const TitleCase cases[] = {
        {"640 x 480", 640, 480, "", true},
        {"larger than the screen", 800, 600, "", true},
        {"a column short", 639, 480, "", false},
        {"a row short", 640, 479, "", false},
        {"100 bytes", 0, 0, pcxBytes(sized(640, 480), 0).substr(0, 100), false},
        {"a whole header and 100 bytes of pixels", 0, 0, pcxBytes(sized(640, 480), 100), false},
        {"a header claiming 40000 x 40000", 0, 0, pcxBytes(sized(40000, 40000), 4096), false},
    };
    char cFolder[] = "/tmp/holly-title-XXXXXX";
    ASSERT_NE(mkdtemp(cFolder), nullptr);
    char cPrevious[4096];
    ASSERT_NE(getcwd(cPrevious, sizeof cPrevious), nullptr);
    ASSERT_EQ(chdir(cFolder), 0);
    mkdir("Data", 0755);
    mkdir("Data/GFX", 0755);
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.empty()) {
            BITMAP* picture = create_bitmap(c.width, c.height);
            clear_to_color(picture, makecol(200, 20, 20));
            PALETTE palette;
            get_palette(palette);
            save_pcx("Data/GFX/title.pcx", picture, palette);
            destroy_bitmap(picture);
        } else {
            pcxfiles::writeBytes("Data/GFX/title.pcx", c.bytes);
        }
        BITMAP* title = loadTitlePicture();
        EXPECT_EQ(title != nullptr, c.drawn);
        if (title != nullptr) {
            EXPECT_EQ(title->w, c.width);
            destroy_bitmap(title);
        }
    }
    remove("Data/GFX/title.pcx");
    rmdir("Data/GFX");
    rmdir("Data");
    ASSERT_EQ(chdir(cPrevious), 0);
    rmdir(cFolder);
}

} // namespace
