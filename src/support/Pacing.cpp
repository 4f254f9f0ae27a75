#include "support/Pacing.h"

#include <chrono>
#include <thread>

#include "support/Timing.h"

namespace {

// Behind the timer by more than this, the game clock jumps instead of
// running every missed pass at once.
const int MAX_LAG_MS = 250;
const int PAUSE_REST_MS = 10;

void sleepMilliseconds(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

PaceClock paceClock = realPaceClock();
// Set once the timer runs: only then can the live game rest on it.
bool followingTimer = false;

int clockNow()
{
    return msClock.load(std::memory_order_relaxed);
}

// How far the timer is ahead of the game clock (negative: the game is ahead),
// safe across the counters' wrap.
int lagBehindTimer()
{
    return static_cast<int>(static_cast<unsigned int>(paceClock.now())
                            - static_cast<unsigned int>(clockNow()));
}

void restUntilTimerCatchesUp()
{
    for (int lead = -lagBehindTimer(); lead > 0; lead = -lagBehindTimer()) {
        paceClock.rest(lead);
    }
}

} // namespace

PaceClock realPaceClock()
{
    return PaceClock{timerNow, setTimerClock, sleepMilliseconds};
}

void setPaceClock(const PaceClock& clock)
{
    paceClock = clock;
}

void followTimer()
{
    paceClock.setTo(clockNow());
    followingTimer = true;
}

void stopFollowingTimer()
{
    followingTimer = false;
}

void tickGameClock()
{
    msClock.fetch_add(1, std::memory_order_relaxed);
}

bool atPictureBoundary()
{
    return static_cast<unsigned int>(clockNow()) % PICTURE_INTERVAL_MS == 0;
}

bool paceLivePass(int& jumpedFrom)
{
    if (!followingTimer) {
        tickGameClock();
        return false;
    }
    if (lagBehindTimer() > MAX_LAG_MS) {
        jumpedFrom = clockNow();
        msClock = paceClock.now();
        return true;
    }
    tickGameClock();
    // The passes of one picture interval run together; the game rests only
    // at the interval's start, until the timer has caught up with it.
    if (atPictureBoundary()) {
        restUntilTimerCatchesUp();
    }
    return false;
}

void restWhilePaused()
{
    paceClock.rest(PAUSE_REST_MS);
}

void resumeClockAfterPause()
{
    if (followingTimer) {
        followTimer();
    }
}
