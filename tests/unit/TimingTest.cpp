// The timing gate every timed action goes through, on the millisecond clock
// set directly.
#include <atomic>
#include <chrono>
#include <climits>
#include <gtest/gtest.h>
#include <thread>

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

namespace {

// The interrupt as the library would run it, driven by hand: installed, it
// is a thread that calls the callback once a millisecond.
std::atomic<bool> ticking{false};
std::thread ticker;

bool startTicking()
{
    ticking = true;
    ticker = std::thread([] {
        while (ticking) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (ticking) {
                msTimerCallback();
            }
        }
    });
    return true;
}

void stopTicking()
{
    ticking = false;
    ticker.join();
}

bool refuseInterrupt()
{
    return false;
}

// The live timer clock's two sources: the 1 ms interrupt (a stand-in for
// the library's: it has no timer without a display) and the monotonic clock
// the title and the menus rest on.
class TimerSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetTimerSources(startTicking, stopTicking);
        ASSERT_TRUE(installTimerInterrupt());
    }
    void TearDown() override
    {
        resetTimerSources();
        timerClock = 0;
    }

    static void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // The bounds on time below are loose: the tests run side by side on a
    // busy machine, where a sleep may overrun and a thread wait its turn.
    // A wrong source or unit is off by far more.
    static constexpr int SLACK_MS = 250;

    // True once timerNow() has passed value, waiting up to two seconds (the
    // stand-in ticker is a thread that must get its turn).
    static bool movesPast(int value)
    {
        for (int waited = 0; waited < 2000; waited++) {
            if (timerNow() > value) {
                return true;
            }
            sleepMs(1);
        }
        return false;
    }

    // How far timerNow() moves over a sleep of ms milliseconds: about ms
    // (a sleeping ticker may lose a few), and not far more even on a busy
    // machine.
    static void expectMovesWithRealTime(int ms, int lost)
    {
        int before = timerNow();
        sleepMs(ms);
        int moved = static_cast<int>(static_cast<unsigned int>(timerNow()) - static_cast<unsigned int>(before));
        EXPECT_GE(moved, ms - lost);
        EXPECT_LE(moved, ms + SLACK_MS);
    }
};

} // namespace

// Switching from the interrupt, the clock goes on from where it stood (no
// jump, no step back) and keeps counting real milliseconds; resting twice
// changes nothing; a clock set while resting goes on from there, over the
// counter's wrap; an interrupt that cannot be installed says so.
TEST_F(TimerSources, TheMonotonicClockGoesOnFromTheInterruptAndCountsRealMilliseconds)
{
    EXPECT_FALSE(timerOnMonotonicClock());
    setTimerClock(5000);
    EXPECT_TRUE(movesPast(5000));

    int before = timerNow();
    restTimerOnMonotonicClock();
    restTimerOnMonotonicClock();
    EXPECT_TRUE(timerOnMonotonicClock());
    EXPECT_FALSE(ticking);
    int after = timerNow();
    EXPECT_GE(after - before, 0);
    EXPECT_LE(after - before, SLACK_MS);
    expectMovesWithRealTime(40, 1);

    // Resting, nothing but timerNow() moves the clock.
    int stored = timerClock.load();
    sleepMs(20);
    EXPECT_EQ(timerClock.load(), stored);

    setTimerClock(INT_MAX - 5);
    sleepMs(20);
    int wrapped = timerNow();
    EXPECT_GE(wrapped, INT_MIN + 14);
    EXPECT_LT(wrapped, INT_MIN + 14 + SLACK_MS);

    resetTimerSources(refuseInterrupt, stopTicking);
    EXPECT_FALSE(installTimerInterrupt());
}

// Without an interrupt installed at start-up (a headless replay), resting
// changes nothing.
TEST(TimerSourcesHeadless, WithoutAnInterruptNothingSwitches)
{
    resetTimerSources(refuseInterrupt, stopTicking);
    timerClock = 77;
    restTimerOnMonotonicClock();
    EXPECT_FALSE(timerOnMonotonicClock());
    EXPECT_EQ(timerNow(), 77);
    resetTimerSources();
    timerClock = 0;
}
