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

// |now - stamp| as a distance on the wrapping 32-bit clock. The clock counter
// wraps after about 24.8 days; computing the difference in unsigned
// arithmetic keeps that free of signed overflow, and the distance is the
// shorter way round, so a wrap looks like the few milliseconds it really was.
unsigned int clockDistance(int now, int stamp);

// True when more than delay milliseconds lie between msClock and stamp; the
// stamp is then moved to msClock. A late gate still yields only one step.
bool gateDue(int& stamp, int delay);
