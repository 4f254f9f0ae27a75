// The committed pictures: sizes, true-colour PCX files, and magenta exactly
// where the game expects to see through a tile or a character frame.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../tools/art/Compose.h"
#include "TestAllegro.h"
#include "game/Game.h"

namespace {

const int MAGENTA_PIXEL = 0xFF00FF;

std::string picturePath(const char* name) { return std::string(HOLLY_SOURCE_DIR "/Data/GFX/") + name; }

// Loads a picture with the screen's pixel layout, so 0xFF00FF is magenta.
struct Picture {
    BITMAP* bitmap;
    explicit Picture(const char* name)
    {
        useScreenPixelLayout();
        bitmap = load_bitmap(picturePath(name).c_str(), nullptr);
    }
    ~Picture()
    {
        if (bitmap)
            destroy_bitmap(bitmap);
    }
    int at(int x, int y) const { return getpixel(bitmap, x, y); }
};

int countMagenta(const Picture& p, int x, int y, int w, int h)
{
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            n += p.at(i, j) == MAGENTA_PIXEL;
    return n;
}

struct PictureSize {
    const char* name;
    int width;
    int height;
};

class PictureFiles : public ::testing::TestWithParam<PictureSize> {};

TEST_P(PictureFiles, LoadAtTheirSizeFromTrueColourPcx)
{
    const PictureSize& want = GetParam();
    Picture p(want.name);
    ASSERT_NE(p.bitmap, nullptr) << want.name;
    EXPECT_EQ(p.bitmap->w, want.width);
    EXPECT_EQ(p.bitmap->h, want.height);
    EXPECT_EQ(bitmap_color_depth(p.bitmap), 24);
    // The file itself: a PCX header with 8 bits per plane and three planes.
    FILE* f = std::fopen(picturePath(want.name).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char header[128];
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(header[0], 10);
    EXPECT_EQ(header[3], 8);
    EXPECT_EQ(header[65], 3);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFiles,
                         ::testing::Values(PictureSize{"tilemap.pcx", 320, 192}, PictureSize{"elf.pcx", 384, 640},
                                           PictureSize{"wood.pcx", 640, 85}, PictureSize{"title.pcx", 640, 480}));

// Every frame the game shows: the player's rows, idle and capture frames, the
// friendly elves, the archer with its throwing frame, and the ram.
std::vector<std::pair<int, int>> shownFrames()
{
    std::vector<std::pair<int, int>> frames;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            frames.push_back({col * 32, row * 64});
        for (int col = 0; col < 3; ++col) {
            frames.push_back({128 + col * 32, row * 64});
            frames.push_back({128 + col * 32, 384 + row * 64});
            frames.push_back({col * 32, 384 + row * 64});
            frames.push_back({256 + col * 32, row * 64});
        }
    }
    for (auto f : {std::pair<int, int>{32, 256}, {64, 256}, {96, 256}, {32, 320}, {64, 320}, {224, 320}})
        frames.push_back(f);
    return frames;
}

TEST(PicturesTest, CharacterFramesStandOnTheirBottomEdgeWithMagentaAround)
{
    Picture p("elf.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    for (auto [x, y] : shownFrames()) {
        SCOPED_TRACE("frame at " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(p.at(x, y), MAGENTA_PIXEL);
        EXPECT_EQ(p.at(x + 31, y), MAGENTA_PIXEL);
        EXPECT_EQ(p.at(x, y + 63), MAGENTA_PIXEL);
        EXPECT_EQ(p.at(x + 31, y + 63), MAGENTA_PIXEL);
        // the top of the frame is clear; the character reaches the bottom row
        EXPECT_EQ(countMagenta(p, x, y, 32, 12), 32 * 12);
        EXPECT_LT(countMagenta(p, x, y + 63, 32, 1), 32);
        // and fills a fair part of the frame
        int solid = 32 * 64 - countMagenta(p, x, y, 32, 64);
        EXPECT_GT(solid, 300);
    }
}

TEST(PicturesTest, WalkingFramesDifferFromTheStandingFrame)
{
    Picture p("elf.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    auto differs = [&](int ax, int ay, int bx, int by) {
        for (int j = 0; j < 64; ++j)
            for (int i = 0; i < 32; ++i)
                if (p.at(ax + i, ay + j) != p.at(bx + i, by + j))
                    return true;
        return false;
    };
    for (int row = 0; row < 4; ++row)
        for (int block : {0, 128, 256})
            for (int base : {0, 384}) {
                if (block == 256 && base == 384)
                    continue;
                int y = base + row * 64;
                EXPECT_TRUE(differs(block, y, block + 32, y)) << block << "," << y;
                EXPECT_TRUE(differs(block + 64, y, block + 32, y)) << block << "," << y;
            }
    // each row's blink frame differs from its standing frame where a face shows
    for (int row : {0, 1, 3})
        EXPECT_TRUE(differs(96, row * 64, 32, row * 64)) << row;
    // and the four facings are four different pictures
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_TRUE(differs(32, a * 64, 32, b * 64)) << a << " " << b;
}

TEST(PicturesTest, ImpsLookUnlikeFriendsAndTheSnowballIsARoundWhiteBall)
{
    Picture p("elf.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    // In every facing, most of the figure's pixels differ from the friend's.
    for (int row = 0; row < 4; ++row) {
        int same = 0;
        int figure = 0;
        for (int j = 0; j < 64; ++j)
            for (int i = 0; i < 32; ++i) {
                int imp = p.at(256 + 32 + i, row * 64 + j);
                if (imp == MAGENTA_PIXEL)
                    continue;
                figure++;
                same += imp == p.at(128 + 32 + i, row * 64 + j);
            }
        EXPECT_LT(same * 2, figure) << "facing " << row;
    }
    // The snowball: transparent corners, a light opaque middle.
    EXPECT_EQ(countMagenta(p, 352, 0, 2, 2), 4);
    EXPECT_EQ(countMagenta(p, 366, 14, 2, 2), 4);
    EXPECT_EQ(countMagenta(p, 356, 5, 6, 6), 0);
    int middle = p.at(359, 8);
    EXPECT_GT(getr24(middle) + getg24(middle) + getb24(middle), 600);
}

int tileX(int n) { return (n % 10) * 32; }
int tileY(int n) { return (n / 10) * 32; }

TEST(PicturesTest, GroundAndPropsAreOpaqueTiles)
{
    Picture p("tilemap.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    const int opaque[] = {0,  10, 14, 18, 20, 24, 28, 29, 30, 35, 36, 37, 38, 39,
                          40, 48, 49, 50, 54, 55, 56, 57, 58, 59, 4,  8,  34};
    for (int n : opaque)
        EXPECT_EQ(countMagenta(p, tileX(n), tileY(n), 32, 32), 0) << "tile " << n;
}

// Blocks travel over ice and cobbles as sprites: magenta round the object
// (its corners at least), and a solid object with no holes in the middle.
TEST(PicturesTest, BlocksAreSolidObjectsOnMagenta)
{
    Picture p("tilemap.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    for (int n : {44, 45, 46, 47}) {
        SCOPED_TRACE("block tile " + std::to_string(n));
        int x = tileX(n);
        int y = tileY(n);
        EXPECT_EQ(p.at(x, y), MAGENTA_PIXEL);
        EXPECT_EQ(p.at(x + 31, y), MAGENTA_PIXEL);
        EXPECT_EQ(p.at(x, y + 31), MAGENTA_PIXEL);
        EXPECT_EQ(p.at(x + 31, y + 31), MAGENTA_PIXEL);
        EXPECT_EQ(countMagenta(p, x + 4, y + 6, 24, 22), 0);
        // nothing of the snow it used to stand on is left around it
        int snowy = 0;
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i) {
                int c = p.at(x + i, y + j);
                bool edge = i == 0 || j == 0 || i == 31 || j == 31;
                if (edge && c != MAGENTA_PIXEL && getr(c) > 200 && getg(c) > 200 && getb(c) > 200)
                    ++snowy;
            }
        EXPECT_EQ(snowy, 0);
    }
}

TEST(PicturesTest, TallTreeTopsAreCutOutOnMagenta)
{
    Picture p("tilemap.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    for (int n : {9, 19}) {
        int x = tileX(n);
        int y = tileY(n);
        EXPECT_EQ(p.at(x, y), MAGENTA_PIXEL) << n;
        EXPECT_EQ(p.at(x + 31, y), MAGENTA_PIXEL) << n;
        EXPECT_EQ(p.at(x, y + 31), MAGENTA_PIXEL) << n;
        EXPECT_EQ(p.at(x + 31, y + 31), MAGENTA_PIXEL) << n;
        EXPECT_NE(p.at(x + 16, y + 20), MAGENTA_PIXEL) << n;
    }
    // the tree runs on from one tile into the next without a gap
    EXPECT_NE(p.at(tileX(9) + 16, 31), MAGENTA_PIXEL);
    EXPECT_NE(p.at(tileX(19) + 16, tileY(19)), MAGENTA_PIXEL);
    EXPECT_NE(p.at(tileX(19) + 16, tileY(19) + 31), MAGENTA_PIXEL);
}

struct TerrainSet {
    int code;
    int centre;
};

class TerrainPieces : public ::testing::TestWithParam<TerrainSet> {};

// Each piece covers the side or corner of its neighbour and nothing at the
// opposite side; the centre is a patch away from the cell's edges.
TEST_P(TerrainPieces, CoverTheSideOfTheirNeighbour)
{
    Picture p("tilemap.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    int c = GetParam().centre;
    auto px = [&](int n, int x, int y) { return p.at(tileX(n) + x, tileY(n) + y); };
    EXPECT_NE(px(c, 16, 16), MAGENTA_PIXEL);
    for (auto corner : {std::pair<int, int>{0, 0}, {31, 0}, {0, 31}, {31, 31}, {16, 0}, {0, 16}, {31, 16}, {16, 31}})
        EXPECT_EQ(px(c, corner.first, corner.second), MAGENTA_PIXEL);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            int piece = c - dx - 10 * dy;
            SCOPED_TRACE("piece " + std::to_string(piece));
            int nearX = dx == 0 ? 16 : (dx > 0 ? 31 : 0);
            int nearY = dy == 0 ? 16 : (dy > 0 ? 31 : 0);
            EXPECT_NE(px(piece, nearX, nearY), MAGENTA_PIXEL);
            EXPECT_EQ(px(piece, 31 - nearX, 31 - nearY), MAGENTA_PIXEL);
            EXPECT_GT(countMagenta(p, tileX(piece), tileY(piece), 32, 32), 32 * 12);
        }
}

// Composed as the game composes them, a block of terrain shows no seam: its
// inside equals the all-sides tile, and a one-cell-wide run has no break.
TEST_P(TerrainPieces, JoinWithoutSeams)
{
    Picture p("tilemap.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    int code = GetParam().code;
    int full = GetParam().centre - 8;
    art::PreviewMap map(8, 8);
    for (int r = 1; r <= 3; ++r)
        for (int col = 1; col <= 3; ++col)
            map.set(col, r, code);
    for (int col = 1; col <= 5; ++col)
        map.set(col, 6, code);
    BITMAP* view = create_bitmap(8 * 32, 8 * 32);
    BITMAP* overlay = create_bitmap(8 * 32, 8 * 32);
    clear_to_color(view, 0);
    clear_to_color(overlay, MAGENTA_PIXEL);
    art::composeMap(p.bitmap, map, view, overlay);
    // (the block's outer edge is ragged by up to 13 pixels: waves, and whole
    // cobbles that stand out past them)
    int wrong = 0;
    for (int y = 32 + 14; y < 128 - 14; ++y)
        for (int x = 32 + 14; x < 128 - 14; ++x)
            wrong += getpixel(view, x, y) != p.at(tileX(full) + x % 32, tileY(full) + y % 32);
    EXPECT_EQ(wrong, 0);
    wrong = 0;
    for (int y = 6 * 32 + 12; y < 6 * 32 + 20; ++y)
        for (int x = 48; x < 5 * 32 + 16; ++x)
            wrong += getpixel(view, x, y) != p.at(tileX(full) + x % 32, tileY(full) + y % 32);
    EXPECT_EQ(wrong, 0);
    destroy_bitmap(view);
    destroy_bitmap(overlay);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TerrainPieces,
                         ::testing::Values(TerrainSet{1, 12}, TerrainSet{2, 16}, TerrainSet{3, 42}));

TEST(PicturesTest, TitleHasNoSeeThroughPixels)
{
    Picture p("title.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    EXPECT_EQ(countMagenta(p, 0, 0, 640, 480), 0);
}

// The two buttons sit inside the title's click regions (x strictly between
// 100 and 250, or 360 and 500; y strictly between 310 and 375): their gold
// rim is found in each region and nowhere else on the picture.
TEST(PicturesTest, TitleButtonsLieInsideTheirClickRegions)
{
    Picture p("title.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    const int rim = 0xDCAA3C;  // the buttons' gold rim, (220, 170, 60)
    int inLeft = 0;
    int inRight = 0;
    int elsewhere = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (p.at(x, y) != rim)
                continue;
            bool rows = y > 310 && y < 375;
            if (rows && x > 100 && x < 250)
                ++inLeft;
            else if (rows && x > 360 && x < 500)
                ++inRight;
            else
                ++elsewhere;
        }
    EXPECT_GT(inLeft, 100);
    EXPECT_GT(inRight, 100);
    EXPECT_EQ(elsewhere, 0);
}

TEST(PicturesTest, PanelHasADarkMinimapSlotAndNoSeeThroughPixels)
{
    Picture p("wood.pcx");
    ASSERT_NE(p.bitmap, nullptr);
    EXPECT_EQ(countMagenta(p, 0, 0, 640, 85), 0);
    // dark all over the slot the game centres the minimap in
    for (int y = MINIMAP_Y; y < MINIMAP_Y + MINIMAP_HEIGHT; ++y)
        for (int x = MINIMAP_X; x < MINIMAP_X + MINIMAP_WIDTH; ++x) {
            int c = p.at(x, y);
            ASSERT_LT(getr(c) + getg(c) + getb(c), 120) << x << "," << y;
        }
    // the wood around the slot is lighter
    int c = p.at(300, 40);
    EXPECT_GT(getr(c) + getg(c) + getb(c), 150);
}

}  // namespace
