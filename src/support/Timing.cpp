#include "support/Timing.h"


std::atomic<int> msClock{0};
std::atomic<int> timerClock{0};

void msTimerCallback()
{
    timerClock.fetch_add(1, std::memory_order_relaxed);
}

unsigned int clockDistance(int now, int stamp)
{
    unsigned int forward = static_cast<unsigned int>(now) - static_cast<unsigned int>(stamp);
    unsigned int backward = 0u - forward;
    return forward < backward ? forward : backward;
}

bool gateDue(int& stamp, int delay)
{
    int now = msClock.load(std::memory_order_relaxed);
    // A negative delay is always passed, as |difference| > delay always holds.
    if (delay < 0 || clockDistance(now, stamp) > static_cast<unsigned int>(delay)) {
        stamp = msClock.load(std::memory_order_relaxed);
        return true;
    }
    return false;
}
