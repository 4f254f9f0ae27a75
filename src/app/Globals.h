// Process-wide state shared by the whole game: the millisecond clock that
// every timed action compares against, and the size of the graphics mode.
#pragma once

#include <atomic>

// Milliseconds since the timer was installed. The timer callback is its only
// writer; tests may store into it directly to drive the game's clocks.
extern std::atomic<int> msClock;

// Size of the graphics mode, set just before each mode change and read
// instead of asking the library.
extern int screenWidth;
extern int screenHeight;

// The timer callback: one tick of the 1000 Hz timer.
void msTimerCallback();
