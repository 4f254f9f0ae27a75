// Named colours turned into pixel values of the depth being drawn at.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/DepthColour.h"
#include "support/NamedColour.h"

TEST(DepthColour, KeepsPackedValuesAtTwentyFourBits)
{
    // The X11 24-bit layout is the packed layout, so nothing changes there.
    for (int packed : {MAGENTA, WHITE, GRAY, CORNFLOWER_BLUE, DARK_SLATE_BLUE, BLUE, RED, DARK_RED, DARK_GREEN, BROWN}) {
        EXPECT_EQ(depthColour(packed), packed);
    }
}

TEST(DepthColour, FollowsTheTargetBitmapsDepth)
{
    BITMAP* deep = create_bitmap_ex(24, 4, 4);
    BITMAP* shallow = create_bitmap_ex(16, 4, 4);
    EXPECT_EQ(depthColour(MAGENTA, deep), bitmap_mask_color(deep));
    EXPECT_EQ(depthColour(MAGENTA, shallow), bitmap_mask_color(shallow));
    // Before a mode is set the 16-bit layout is the library's default one;
    // read the channels back rather than assume where they sit.
    int red = depthColour(RED, shallow);
    EXPECT_EQ(getr16(red), 255);
    EXPECT_EQ(getg16(red), 0);
    EXPECT_EQ(getb16(red), 0);
    int blue = depthColour(BLUE, shallow);
    EXPECT_EQ(getr16(blue), 0);
    EXPECT_EQ(getb16(blue), 255);
    EXPECT_EQ(depthColour(WHITE, shallow), 0xFFFF);
    destroy_bitmap(deep);
    destroy_bitmap(shallow);
}

TEST(DepthColour, FollowsTheCurrentDepth)
{
    set_color_depth(16);
    EXPECT_EQ(depthColour(MAGENTA), 0xF81F);
    set_color_depth(24);
    EXPECT_EQ(depthColour(MAGENTA), 0xFF00FF);
}
