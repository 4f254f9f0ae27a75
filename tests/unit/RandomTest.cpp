// Random numbers for the wandering characters: ranges, repeatability, a
// rough look at uniformity, and how many draws of the C generator a call
// costs.
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "support/Random.h"

namespace {

// The draws a run of calls yields from a fresh generator.
template <typename Call>
std::vector<int> drawsAfterSeed(unsigned int seed, int count, Call call)
{
    srand(seed);
    std::vector<int> values;
    for (int i = 0; i < count; i++) {
        values.push_back(call());
    }
    return values;
}

// How many rand() results `calls` calls of randomUpTo(n) use up: replay the
// generator from the same seed and count the draws until the value that
// followed the calls turns up again.
long drawsUsedBy(unsigned int seed, int calls, int n)
{
    srand(seed);
    for (int i = 0; i < calls; i++) {
        randomUpTo(n);
    }
    int next = rand();
    srand(seed);
    long draws = 0;
    while (rand() != next) {
        draws++;
    }
    return draws;
}

} // namespace

TEST(RandomNumbers, EveryDrawLiesInItsRange)
{
    struct Case {
        int a, b;  // randomBetween(a, b); a == 0 also tries randomUpTo(b)
        int low, high;
    };
    const Case cases[] = {
        {0, 8, 0, 8}, {0, 0, 0, 0}, {0, 1, 0, 1}, {5, 2, 2, 5}, {2, 5, 2, 5},
        {3, 3, 3, 3}, {-4, 4, -4, 4}, {-10, -7, -10, -7}, {0, RAND_MAX, 0, RAND_MAX},
    };
    srand(1);
    for (const Case& c : cases) {
        std::vector<bool> seen(static_cast<size_t>(c.high - c.low < 64 ? c.high - c.low + 1 : 0));
        for (int i = 0; i < 2000; i++) {
            int between = randomBetween(c.a, c.b);
            ASSERT_GE(between, c.low) << c.a << ".." << c.b;
            ASSERT_LE(between, c.high) << c.a << ".." << c.b;
            if (!seen.empty()) {
                seen[between - c.low] = true;
            }
            if (c.a == 0) {
                int upTo = randomUpTo(c.b);
                ASSERT_GE(upTo, 0) << "up to " << c.b;
                ASSERT_LE(upTo, c.b) << "up to " << c.b;
            }
        }
        for (size_t v = 0; v < seen.size(); v++) {
            EXPECT_TRUE(seen[v]) << c.low + static_cast<int>(v) << " never drawn from " << c.a
                                 << ".." << c.b;
        }
    }
    EXPECT_EQ(randomUpTo(0), 0);
    EXPECT_EQ(randomBetween(3, 3), 3);
    // No number lies in 0..-5; the call gives 0 rather than spinning.
    EXPECT_EQ(randomUpTo(-5), 0);
}

TEST(RandomNumbers, BoundsBeyondOneDrawStillComeOut)
{
    srand(7);
    bool above = false;
    for (int i = 0; i < 200; i++) {
        int value = randomBetween(-RAND_MAX, RAND_MAX);
        ASSERT_GE(value, -RAND_MAX);
        ASSERT_LE(value, RAND_MAX);
        above = above || value > 0;
    }
    EXPECT_TRUE(above);
}

TEST(RandomNumbers, TheSameSeedGivesTheSameSequence)
{
    auto walk = [] { return randomUpTo(8); };
    auto pair = [] { return randomBetween(5, 2) * 100 + randomUpTo(3); };
    EXPECT_EQ(drawsAfterSeed(1, 500, walk), drawsAfterSeed(1, 500, walk));
    EXPECT_EQ(drawsAfterSeed(1, 500, pair), drawsAfterSeed(1, 500, pair));
    EXPECT_NE(drawsAfterSeed(1, 500, walk), drawsAfterSeed(2, 500, walk));
}

TEST(RandomNumbers, ACallUsesAFewDrawsOfTheGenerator)
{
    // Waiting for a raw value of 0..8 would take hundreds of millions of
    // draws from a 31-bit generator; dropping only the incomplete top bucket
    // needs barely more than one.
    const int calls = 1000;
    for (unsigned int seed : {1u, 99u, 20251224u}) {
        long draws = drawsUsedBy(seed, calls, 8);
        EXPECT_GE(draws, calls) << "seed " << seed;
        EXPECT_LT(draws, 2 * calls) << "seed " << seed;
    }
}

TEST(RandomNumbers, LegsFromZeroToEightComeOutEvenly)
{
    const int values = 9;
    const int draws = 90000;
    srand(1);
    std::vector<int> counts(values, 0);
    for (int i = 0; i < draws; i++) {
        counts[randomUpTo(8)]++;
    }
    double expected = static_cast<double>(draws) / values;
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    // 8 degrees of freedom: 26.1 is the 0.1% tail, so a fair generator
    // passes with room to spare and a skewed one (a value twice or half as
    // likely) lands in the thousands.
    EXPECT_LT(chiSquare, 40.0);
}

// Nothing seeds the generator on the way in (neither the library's start nor
// ours), so every run of the game walks its characters the same way: a fresh
// process draws exactly what the C library's default seed gives.
TEST(RandomNumbersDeathTest, AFreshProcessStartsFromTheDefaultSeed)
{
    EXPECT_EXIT(
        {
            std::vector<int> fresh;
            for (int i = 0; i < 100; i++) {
                fresh.push_back(randomUpTo(8));
            }
            bool same = fresh == drawsAfterSeed(1, 100, [] { return randomUpTo(8); });
            exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
