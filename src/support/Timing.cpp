/*
 * Moves timerClock from one of two sources. After installTimerInterrupt the callback adds 1 a
 * tick; after restTimerOnMonotonicClock the interrupt is gone, and the clock stands still between
 * calls of timerNow or setTimerClock. That switch needs a successful install first and lasts until
 * resetTimerSources.
 */
#include "support/Timing.h"

#include <allegro.h>
#include <chrono>

std::atomic<int> msClock{0};
std::atomic<int> timerClock{0};

void msTimerCallback()
{
    timerClock.fetch_add(1, std::memory_order_relaxed);
}

namespace {

bool interruptInstalled = false;  // start-up installed it once
bool interruptRunning = false;
bool timerOnlyForTheClock = false;
// While the monotonic clock is the source: timerClock was restBase when the
// monotonic clock read restStart.
bool onMonotonicClock = false;
int restBase = 0;
long long restStart = 0;

long long monotonicMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool installLibraryInterrupt()
{
    return install_int_ex(msTimerCallback, MSEC_TO_TIMER(1)) == 0;
}

void removeLibraryInterrupt()
{
    remove_int(msTimerCallback);
    // An idle timer thread still wakes some 36 times a second.
    if (timerOnlyForTheClock) {
        remove_timer();
    }
}

bool (*installInterrupt)() = installLibraryInterrupt;
void (*removeInterrupt)() = removeLibraryInterrupt;

bool startInterrupt()
{
    interruptRunning = installInterrupt();
    return interruptRunning;
}

} // namespace

bool installTimerInterrupt()
{
    interruptInstalled = startInterrupt();
    return interruptInstalled;
}

void restTimerOnMonotonicClock()
{
    if (!interruptInstalled || onMonotonicClock) {
        return;
    }
    // Once remove_int has returned the callback does not run again.
    removeInterrupt();
    interruptRunning = false;
    // Read after the removal: a tick counted later than this would be overwritten by the next
    // timerNow.
    restBase = timerClock.load(std::memory_order_relaxed);
    restStart = monotonicMilliseconds();
    onMonotonicClock = true;
}

void setTimerOnlyForTheClock(bool only)
{
    timerOnlyForTheClock = only;
}

int timerNow()
{
    if (onMonotonicClock) {
        // Unsigned arithmetic: the clock wraps as the interrupt's does.
        unsigned int passed = static_cast<unsigned int>(monotonicMilliseconds() - restStart);
        timerClock.store(static_cast<int>(static_cast<unsigned int>(restBase) + passed), std::memory_order_relaxed);
    }
    return timerClock.load(std::memory_order_relaxed);
}

void setTimerClock(int ms)
{
    timerClock = ms;
    if (onMonotonicClock) {
        // Without a new base the next timerNow would go back to the old one plus the time passed.
        restBase = ms;
        restStart = monotonicMilliseconds();
    }
}

bool timerOnMonotonicClock()
{
    return onMonotonicClock;
}

bool gateDue(int& stamp, int delay)
{
    if (gateOpen(stamp, delay)) {
        // The stamp takes the clock's time, not stamp + delay: with stamp 0, delay 100 and clock
        // 350 the gate passes once and the stamp is 350.
        stamp = msClock.load(std::memory_order_relaxed);
        return true;
    }
    return false;
}

void resetTimerSources(bool (*install)(), void (*remove)())
{
    // Must come before the pointers change, as the function that belongs to the running interrupt
    // has to remove it.
    if (interruptRunning) {
        removeInterrupt();
    }
    installInterrupt = install != nullptr ? install : installLibraryInterrupt;
    removeInterrupt = remove != nullptr ? remove : removeLibraryInterrupt;
    interruptInstalled = false;
    interruptRunning = false;
    onMonotonicClock = false;
}
