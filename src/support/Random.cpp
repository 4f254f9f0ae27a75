#include "support/Random.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A uniform draw from 0..span-1 (span >= 1) with a handful of rand() calls:
// values from the top, incomplete bucket of rand()'s range are drawn again,
// so every result keeps the same chance. Drawing until a raw value happens to
// land in 0..n, as a 15-bit generator would allow, costs hundreds of
// millions of draws with glibc's 31-bit rand().
int64_t uniformBelow(int64_t span)
{
    const int64_t range = static_cast<int64_t>(RAND_MAX) + 1;
    if (span >= range) {
        // Wider than one draw: combine two draws (only randomBetween can ask).
        int64_t value;
        const int64_t wide = range * range;
        const int64_t limit = wide - wide % span;
        do {
            value = static_cast<int64_t>(rand()) * range + rand();
        } while (value >= limit);
        return value % span;
    }
    const int64_t limit = range - range % span;
    int64_t value;
    do {
        value = rand();
    } while (value >= limit);
    return value % span;
}

} // namespace

int randomUpTo(int n)
{
    if (n < 0) {
        return 0;
    }
    return static_cast<int>(uniformBelow(static_cast<int64_t>(n) + 1));
}

int randomBetween(int a, int b)
{
    if (a > b) {
        int swap = a;
        a = b;
        b = swap;
    }
    int64_t span = static_cast<int64_t>(b) - a + 1;
    return static_cast<int>(a + uniformBelow(span));
}
