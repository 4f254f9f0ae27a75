#include "support/NamedColour.h"

#include <cstdint>

// Square-and-multiply over the magnitude of the exponent, wrapping on
// overflow like the 32-bit arithmetic it stands for. A negative exponent gives
// the integer reciprocal of the power; a power of 0 has none, and yields 0
// instead of dividing by zero.
int intPower(int base, int exponent)
{
    uint32_t magnitude = exponent < 0 ? 0u - static_cast<uint32_t>(exponent)
                                      : static_cast<uint32_t>(exponent);
    uint32_t result = 1;
    uint32_t factor = static_cast<uint32_t>(base);
    for (;;) {
        if (magnitude & 1u) {
            result *= factor;
        }
        magnitude >>= 1;
        if (magnitude == 0) {
            break;
        }
        factor *= factor;
    }
    int power = static_cast<int>(result);
    if (exponent >= 0) {
        return power;
    }
    if (power == 0) {
        return 0;
    }
    return 1 / power;
}

double realPower(int base, int exponent)
{
    return static_cast<double>(intPower(base, exponent));
}

namespace {

// Truncate toward zero into 32 bits, wrapping like the int arithmetic that
// packs the channels (a channel far outside 0..255 still gives a value).
int truncated(double value)
{
    return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(value)));
}

int wrappingSum(int a, int b)
{
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

int colourValue(int red, int green, int blue)
{
    int blueTerm = truncated(static_cast<double>(blue) * realPower(256, 0));
    int greenTerm = truncated(static_cast<double>(green) * realPower(256, 1));
    int redTerm = truncated(static_cast<double>(red) * realPower(256, 2));
    return wrappingSum(wrappingSum(blueTerm, greenTerm), redTerm);
}

// The second packing entry point; it packs exactly as colourValue does.
int colourValueAlt(int red, int green, int blue)
{
    return colourValue(red, green, blue);
}

int redOf(int value)
{
    return static_cast<int>(static_cast<double>(value) / realPower(256, 2)) % 256;
}

int greenOf(int value)
{
    return static_cast<int>(static_cast<double>(value) / realPower(256, 1)) % 256;
}

int blueOf(int value)
{
    return value % 256;
}

ColourTriple splitColour(int value)
{
    ColourTriple temp;
    temp.red = redOf(value);
    temp.green = greenOf(value);
    temp.blue = blueOf(value);
    return temp;
}
