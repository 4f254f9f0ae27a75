// The named colour table and the packing functions behind it.
#include <climits>
#include <gtest/gtest.h>

#include "support/NamedColour.h"

namespace {

// Checks the table of named colours and the arithmetic behind it against expectations worked out
// separately. The table tests walk namedColours, whose entries are pointers to ints, and compare
// each value with the Rgb row at the same index, both packed and split back into channels. The
// packing tests give colourValue and colourValueAlt the same cases, and intPower and realPower
// likewise, so the members of each pair must agree with each other too. The channel tests go the
// other way, from a packed int to its red, green and blue, negative values included.
struct Rgb {
    int red;
    int green;
    int blue;
};

// Every named colour in initialisation order (entry 1 first), as the X11
// colour-name table lists them.
const Rgb expectedColours[NAMED_COLOUR_COUNT] = {
    {255, 250, 250}, {248, 248, 255}, {245, 245, 245}, {220, 220, 220},
    {255, 250, 240}, {253, 245, 230}, {250, 240, 230}, {250, 235, 215},
    {255, 239, 213}, {255, 235, 205}, {255, 228, 196}, {255, 218, 185},
    {255, 222, 173}, {255, 228, 181}, {255, 248, 220}, {255, 255, 240},
    {255, 250, 205}, {255, 245, 238}, {240, 255, 240}, {245, 255, 250},
    {240, 255, 255}, {240, 248, 255}, {230, 230, 250}, {255, 240, 245},
    {255, 228, 225}, {255, 255, 255}, {0, 0, 0}, {47, 79, 79},
    {47, 79, 79}, {105, 105, 105}, {105, 105, 105}, {112, 128, 144},
    {112, 128, 144}, {119, 136, 153}, {119, 136, 153}, {190, 190, 190},
    {190, 190, 190}, {211, 211, 211}, {211, 211, 211}, {25, 25, 112},
    {0, 0, 128}, {0, 0, 128}, {100, 149, 237}, {72, 61, 139},
    {106, 90, 205}, {123, 104, 238}, {132, 112, 255}, {0, 0, 205},
    {65, 105, 225}, {0, 0, 255}, {30, 144, 255}, {0, 191, 255},
    {135, 206, 235}, {135, 206, 250}, {70, 130, 180}, {176, 196, 222},
    {173, 216, 230}, {176, 224, 230}, {175, 238, 238}, {0, 206, 209},
    {72, 209, 204}, {64, 224, 208}, {0, 255, 255}, {224, 255, 255},
    {95, 158, 160}, {102, 205, 170}, {127, 255, 212}, {0, 100, 0},
    {85, 107, 47}, {143, 188, 143}, {46, 139, 87}, {60, 179, 113},
    {32, 178, 170}, {152, 251, 152}, {0, 255, 127}, {124, 252, 0},
    {0, 255, 0}, {127, 255, 0}, {0, 250, 154}, {173, 255, 47},
    {50, 205, 50}, {154, 205, 50}, {34, 139, 34}, {107, 142, 35},
    {189, 183, 107}, {240, 230, 140}, {238, 232, 170}, {250, 250, 210},
    {255, 255, 224}, {255, 255, 0}, {255, 215, 0}, {238, 221, 130},
    {218, 165, 32}, {184, 134, 11}, {188, 143, 143}, {205, 92, 92},
    {205, 92, 92}, {139, 69, 19}, {160, 82, 45}, {205, 133, 63},
    {222, 184, 135}, {245, 245, 220}, {245, 222, 179}, {244, 164, 96},
    {210, 180, 140}, {210, 105, 30}, {178, 34, 34}, {165, 42, 42},
    {233, 150, 122}, {250, 128, 114}, {255, 160, 122}, {255, 165, 0},
    {255, 140, 0}, {255, 127, 80}, {240, 128, 128}, {255, 99, 71},
    {255, 69, 0}, {255, 0, 0}, {255, 105, 180}, {255, 20, 147},
    {255, 192, 203}, {255, 182, 193}, {219, 112, 147}, {176, 48, 96},
    {199, 21, 133}, {208, 32, 144}, {255, 0, 255}, {238, 130, 238},
    {221, 160, 221}, {218, 112, 214}, {186, 85, 211}, {153, 50, 204},
    {148, 0, 211}, {138, 43, 226}, {160, 32, 240}, {147, 112, 219},
    {216, 191, 216}, {169, 169, 169}, {169, 169, 169}, {0, 0, 139},
    {0, 139, 139}, {139, 0, 139}, {139, 0, 0}, {144, 238, 144},
};

} // namespace

TEST(ColourTable, EveryEntryHoldsItsPackedValue)
{
    for (int i = 0; i < NAMED_COLOUR_COUNT; i++) {
        const Rgb& rgb = expectedColours[i];
        // The weights put red in bits 16 to 23 and green in bits 8 to 15: {100, 149, 237} gives
        // 6553600 + 38144 + 237 = 6591981. The sum is written out here instead of calling
        // colourValue, so that the table is not checked against the function it may be built with.
        int packed = rgb.red * 65536 + rgb.green * 256 + rgb.blue;
        EXPECT_EQ(*namedColours[i], packed) << "entry " << i + 1;
        ColourTriple split = splitColour(*namedColours[i]);
        EXPECT_EQ(split.red, rgb.red) << "entry " << i + 1;
        EXPECT_EQ(split.green, rgb.green) << "entry " << i + 1;
        EXPECT_EQ(split.blue, rgb.blue) << "entry " << i + 1;
    }
}

TEST(ColourTable, EqualPairsAreTheNinePairsOfTwinNames)
{
    // Entries (1-based) whose value repeats the entry before them.
    const int twins[] = {29, 31, 33, 35, 37, 39, 42, 97, 139};
    // Starts at 1 because each entry is compared with the one before it; equal colours further
    // apart are not looked at.
    for (int i = 1; i < NAMED_COLOUR_COUNT; i++) {
        bool twin = false;
        for (int entry : twins) {
            twin = twin || entry == i + 1;
        }
        // Fails in both directions: when a listed twin differs from its neighbour, and when an
        // unlisted entry equals it. With i = 28 the entry is 29, which is listed, and both rows
        // are {47, 79, 79}.
        EXPECT_EQ(*namedColours[i] == *namedColours[i - 1], twin) << "entry " << i + 1;
    }
}

TEST(ColourTable, NamedColoursTheGameReads)
{
    struct Named {
        // A pointer and not a value, so that the test can ask whether the name and the table slot
        // are the same object.
        const int* colour;
        int entry;
        int value;
    };
    const Named named[] = {
        {&WHITE, 26, 16777215},          {&GRAY, 37, 12500670},
        {&CORNFLOWER_BLUE, 43, 6591981}, {&DARK_SLATE_BLUE, 44, 4734347},
        {&BLUE, 50, 255},                {&DARK_GREEN, 68, 25600},
        {&GREEN, 77, 65280},             {&BROWN, 108, 10824234},
        {&RED, 118, 16711680},           {&MAGENTA, 127, 16711935},
        {&DARK_RED, 143, 9109504},
    };
    for (const Named& n : named) {
        EXPECT_EQ(*n.colour, n.value) << "entry " << n.entry;
        // The address check catches a name tied to the wrong slot even when the values match: GRAY
        // at entry 37 has the same value as entry 36.
        EXPECT_EQ(namedColours[n.entry - 1], n.colour) << "entry " << n.entry;
    }
}

TEST(ColourTable, GrayIsTheSecondOfTwoEqualEntries)
{
    EXPECT_EQ(namedColours[36], &GRAY);
    EXPECT_EQ(*namedColours[36], *namedColours[35]);
    // Compares the pointers, not the colours: the twins are two separate ints that both hold 190 *
    // 65536 + 190 * 256 + 190 = 12500670.
    EXPECT_NE(namedColours[36], namedColours[35]);
    EXPECT_EQ(GRAY, 12500670);
}

TEST(ColourPacking, ChannelsCarryAndBorrowWithoutClamping)
{
    struct Case {
        int red, green, blue;
        int packed;
    };
    // The channels are added by weight, not masked into place, so an excess carries upwards and a
    // negative borrows. Blue 256 equals green 1, and red 1 with green -1 gives 65536 - 256 =
    // 65280.
    const Case cases[] = {
        {255, 255, 255, 16777215},
        {0, 0, 0, 0},
        {255, 0, 255, 16711935},
        {0, 256, 0, 65536},
        {1, 0, 0, 65536},
        {0, 0, 256, 256},
        {-1, 0, 0, -65536},
        {0, 0, -1, -1},
        {0, -1, 0, -256},
        {1, -1, 0, 65280},
        {128, 0, 0, 8388608},
        // Red 256 runs past 24 bits into the top byte of the int.
        {256, 0, 0, 16777216},
        {255, 255, 256, 16777216},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourValue(c.red, c.green, c.blue), c.packed)
            << c.red << "," << c.green << "," << c.blue;
        EXPECT_EQ(colourValueAlt(c.red, c.green, c.blue), c.packed)
            << c.red << "," << c.green << "," << c.blue;
    }
}

TEST(ColourPacking, FarOutOfRangeChannelsWrapLikeIntArithmetic)
{
    // 32768 x 65536 is 2^31: one past INT_MAX, so the packed value wraps.
    EXPECT_EQ(colourValue(32768, 0, 0), INT_MIN);
    // The largest sum that still fits: 32767 * 65536 = 2147418112, plus 65280 for green and 255
    // for blue, is 2147483647.
    EXPECT_EQ(colourValue(32767, 255, 255), INT_MAX);
}

TEST(IntPower, SquareAndMultiplyWithIntegerReciprocals)
{
    struct Case {
        int base, exponent, power;
    };
    // Any base to the power 0 is 1, 0 included. A wrapped result need not be 0 or negative: 3^21
    // is 10460353203, and taking off 2 * 2^32 leaves 1870418611. A reciprocal is cut to an
    // integer, so 7^-2 = 1/49 becomes 0, and only powers of 1 or -1 survive. INT_MIN is tried as
    // an exponent because its negation does not fit in an int.
    const Case cases[] = {
        {256, 0, 1},  {256, 1, 256}, {256, 2, 65536},
        {0, 0, 1},    {5, 0, 1},     {-3, 0, 1},
        {2, 10, 1024}, {3, 5, 243},  {-2, 3, -8}, {-2, 4, 16},
        {0, 3, 0},    {2, 30, 1 << 30},
        // 32-bit arithmetic wraps on overflow.
        {2, 31, INT_MIN}, {2, 32, 0}, {256, 4, 0}, {3, 21, 1870418611},
        // A negative exponent gives the integer reciprocal of the power.
        {2, -1, 0},   {1, -5, 1},    {-1, -3, -1}, {-1, -2, 1},
        {7, -2, 0},   {1, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intPower(c.base, c.exponent), c.power) << c.base << "^" << c.exponent;
        // Exact equality is fine for doubles here, since a double holds every 32-bit int exactly.
        // realPower is held to the same wrapped and cut results as intPower: 2^32 must come out as
        // 0.0, not 4294967296.0.
        EXPECT_EQ(realPower(c.base, c.exponent), static_cast<double>(c.power))
            << c.base << "^" << c.exponent;
    }
}

TEST(IntPower, NegativeExponentOfAZeroPowerGivesZeroInsteadOfDividingByZero)
{
    // A zero power has no reciprocal: base 0 itself, or a power that wraps
    // to 0 in 32 bits.
    EXPECT_EQ(intPower(0, -1), 0);
    EXPECT_EQ(intPower(0, -2), 0);
    // 256^4 and 2^32 are the same number, one past the 32-bit range, so both powers wrap to 0
    // before a reciprocal could be taken.
    EXPECT_EQ(intPower(256, -4), 0);
    EXPECT_EQ(intPower(2, -32), 0);
    EXPECT_EQ(intPower(0, INT_MIN), 0);
}

TEST(ColourChannels, SplitGivesTheBytesOfEveryPackedColour)
{
    const int values[] = {0, 1, 255, 256, 65535, 65536, 6591981, 16711935, 16777215};
    for (int value : values) {
        ColourTriple split = splitColour(value);
        // Shifting and masking is a second way to reach the channels, and it matches only because
        // every value in this list is non-negative; negative ones follow another rule, tested
        // below.
        EXPECT_EQ(split.red, (value >> 16) & 255) << value;
        EXPECT_EQ(split.green, (value >> 8) & 255) << value;
        EXPECT_EQ(split.blue, value & 255) << value;
    }
    ColourTriple cornflower = splitColour(CORNFLOWER_BLUE);
    EXPECT_EQ(cornflower.red, 100);
    EXPECT_EQ(cornflower.green, 149);
    EXPECT_EQ(cornflower.blue, 237);
}

TEST(ColourChannels, NegativeValuesKeepTheSignOfTheDividend)
{
    struct Case {
        int value, red, green, blue;
    };
    // The results are those of division and remainder that cut towards zero. For -300, blue is the
    // remainder -44, green is -300 / 256 = -1, and red is 0. Shifting and masking would instead
    // give 255 for all three channels of -1. In -16777216 red is -256, whose remainder by 256 is
    // 0.
    const Case cases[] = {
        {-1, 0, 0, -1},
        {-65536, -1, 0, 0},
        {-65537, -1, 0, -1},
        {-8388608, -128, 0, 0},
        {-300, 0, -1, -44},
        {-256, 0, -1, 0},
        {-16777216, 0, 0, 0},
        {INT_MIN, 0, 0, 0},
        {INT_MAX, 255, 255, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(redOf(c.value), c.red) << c.value;
        EXPECT_EQ(greenOf(c.value), c.green) << c.value;
        EXPECT_EQ(blueOf(c.value), c.blue) << c.value;
        ColourTriple split = splitColour(c.value);
        EXPECT_EQ(split.red, c.red) << c.value;
        EXPECT_EQ(split.green, c.green) << c.value;
        EXPECT_EQ(split.blue, c.blue) << c.value;
    }
}
