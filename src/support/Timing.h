// The millisecond clock and the timing gates. A timed action runs when more
// than its delay has passed since its own time stamp, and then stamps itself
// with the clock.
#pragma once

#include <atomic>

// The game's clock in milliseconds: every gate reads it. It moves on by one
// after each pass of a loop (see finishPass in InputSeam.h), so the game runs
// exactly one pass per millisecond, following the timer when playing live and
// a virtual clock when a recording is replayed. Tests may store into it
// directly to drive the game's clocks.
extern std::atomic<int> msClock;

// Real milliseconds since the timer was installed; the timer callback is its
// only writer. The game clock chases it.
extern std::atomic<int> timerClock;

// The timer callback: one tick of the 1000 Hz timer.
void msTimerCallback();

// Where timerClock comes from while the game runs live. Start-up installs the
// library's 1 ms interrupt, which moves it, and refuses to go on without
// one; from the title on, the interrupt is removed and the clock is read
// from the system's monotonic clock, on the title, in the menus and in play
// alike, so a loop that only waits for its next picture does not wake the
// process a thousand times a second. Either way it counts real
// milliseconds, and the monotonic clock goes on from where the interrupt
// left it.

// Start-up: installs the 1 ms interrupt. False when it cannot be installed.
bool installTimerInterrupt();
// From the title on: the interrupt is removed and the monotonic clock moves
// timerClock. Does nothing where no interrupt was ever installed (a
// headless replay) or the monotonic clock is already the source.
void restTimerOnMonotonicClock();
// Start-up, once the sound is known: whether the library's timer serves
// nothing but the 1 ms interrupt (no song and no sound device need it), so
// that removing the interrupt removes the timer, and its thread, too. The
// library installs it again by itself if anything later asks for an
// interrupt.
void setTimerOnlyForTheClock(bool only);
// timerClock as it is now: brought up to the monotonic clock first while
// that is its source.
int timerNow();
// Sets timerClock to ms; the current source goes on from there.
void setTimerClock(int ms);
// Whether the monotonic clock moves timerClock now.
bool timerOnMonotonicClock();
// Tests: removes the interrupt and forgets both sources, as before start-up;
// from then on the interrupt is installed and removed by these two functions
// (the library's own when null: it has no timer without a display).
void resetTimerSources(bool (*install)() = nullptr, void (*remove)() = nullptr);

// |now - stamp| as a distance on the wrapping 32-bit clock. The clock counter
// wraps after about 24.8 days; computing the difference in unsigned
// arithmetic keeps that free of signed overflow, and the distance is the
// shorter way round, so a wrap looks like the few milliseconds it really was.
inline unsigned int clockDistance(int now, int stamp)
{
    unsigned int forward = static_cast<unsigned int>(now) - static_cast<unsigned int>(stamp);
    unsigned int backward = 0u - forward;
    return forward < backward ? forward : backward;
}

// Whether gateDue would pass now, leaving the stamp where it is.
inline bool gateOpen(int stamp, int delay)
{
    // A negative delay is always passed, as |difference| > delay always holds.
    return delay < 0 || clockDistance(msClock.load(std::memory_order_relaxed), stamp) > static_cast<unsigned int>(delay);
}

// True when more than delay milliseconds lie between msClock and stamp; the
// stamp is then moved to msClock. A late gate still yields only one step.
bool gateDue(int& stamp, int delay);
