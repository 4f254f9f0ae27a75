// Unit tests run against the real Allegro library without a display: memory
// bitmaps, PCX and MIDI loading work after a SYSTEM_NONE start.
#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>

#include "TestAllegro.h"

void useScreenPixelLayout()
{
    // The X11 24-bit mode keeps red in bits 16-23, as the game's packed
    // colours do; memory bitmaps made before a mode is set use the opposite
    // order unless told.
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        fprintf(stderr, "could not start Allegro without a display\n");
        return 1;
    }
    set_color_depth(24);
    useScreenPixelLayout();
    return RUN_ALL_TESTS();
}
