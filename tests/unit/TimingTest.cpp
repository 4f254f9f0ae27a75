// The timing gate every timed action goes through, on the millisecond clock
// set directly.
#include <climits>
#include <gtest/gtest.h>

#include "support/Timing.h"

namespace {

class TimingGate : public ::testing::Test {
protected:
    void TearDown() override { msClock = 0; }
};

} // namespace

TEST_F(TimingGate, OpensOnlyWhenMoreThanTheDelayHasPassedAndStampsTheClock)
{
    int stamp = 1000;
    msClock = 1020;
    EXPECT_FALSE(gateDue(stamp, 20));
    EXPECT_EQ(stamp, 1000);
    msClock = 1021;
    EXPECT_TRUE(gateDue(stamp, 20));
    EXPECT_EQ(stamp, 1021);
    EXPECT_FALSE(gateDue(stamp, 20));
    msClock = 1041;
    EXPECT_FALSE(gateDue(stamp, 20));
    msClock = 1042;
    EXPECT_TRUE(gateDue(stamp, 20));
    EXPECT_EQ(stamp, 1042);
}

TEST_F(TimingGate, ALateGateYieldsOneStep)
{
    int stamp = 0;
    msClock = 5000;
    int steps = 0;
    for (int pass = 0; pass < 10; pass++) {
        steps += gateDue(stamp, 20) ? 1 : 0;
    }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(stamp, 5000);
}

TEST_F(TimingGate, AStampAheadOfTheClockCountsItsDistanceToo)
{
    // |clock - stamp|: a stamp in the future is as far as one in the past.
    int stamp = 2000;
    msClock = 1990;
    EXPECT_FALSE(gateDue(stamp, 20));
    msClock = 1979;
    EXPECT_TRUE(gateDue(stamp, 20));
    EXPECT_EQ(stamp, 1979);
}

TEST_F(TimingGate, ZeroAndNegativeDelays)
{
    int stamp = 300;
    msClock = 300;
    EXPECT_FALSE(gateDue(stamp, 0));
    msClock = 301;
    EXPECT_TRUE(gateDue(stamp, 0));
    EXPECT_TRUE(gateDue(stamp, -1));
    EXPECT_EQ(stamp, 301);
}

TEST_F(TimingGate, DistancesAcrossTheClockWrapAreShort)
{
    struct Case {
        int now, stamp;
        unsigned int distance;
    };
    const Case cases[] = {
        {0, 0, 0u},
        {21, 0, 21u},
        {0, 21, 21u},
        {-5, 5, 10u},
        {INT_MIN, INT_MAX, 1u},
        {INT_MAX, INT_MIN, 1u},
        {INT_MIN + 5, INT_MAX - 14, 20u},
        {INT_MIN + 6, INT_MAX - 14, 21u},
        {INT_MAX, 0, static_cast<unsigned int>(INT_MAX)},
        {INT_MIN, 0, 2147483648u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clockDistance(c.now, c.stamp), c.distance) << c.now << " - " << c.stamp;
    }
}

TEST_F(TimingGate, WorksOnAcrossTheClockWrap)
{
    // The counter runs past INT_MAX after about 24.8 days and goes on from
    // INT_MIN: a gate stamped just before must not stall or fire early.
    int stamp = INT_MAX - 10;
    msClock = INT_MIN + 9;  // 20 ms later
    EXPECT_FALSE(gateDue(stamp, 20));
    EXPECT_EQ(stamp, INT_MAX - 10);
    msClock = INT_MIN + 10;  // 21 ms later
    EXPECT_TRUE(gateDue(stamp, 20));
    EXPECT_EQ(stamp, INT_MIN + 10);
    msClock = INT_MIN + 31;
    EXPECT_TRUE(gateDue(stamp, 20));
    EXPECT_FALSE(gateDue(stamp, 20));
}

TEST_F(TimingGate, TheTimerCallbackAddsOneMillisecondAndWraps)
{
    timerClock = 41;
    msTimerCallback();
    EXPECT_EQ(timerClock.load(), 42);
    timerClock = INT_MAX;
    msTimerCallback();
    EXPECT_EQ(timerClock.load(), INT_MIN);
}
