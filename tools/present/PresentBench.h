// What the present benchmark and its peer share: a window on the X server
// in the game's own picture depth, and the CPU share of a loop that shows
// one picture every 16 ms (the game's picture rate, about 62 a second).
#pragma once

#include <allegro.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "support/Display.h"
#include "support/Display.h"

namespace presentbench {

const int PICTURE_PERIOD_MS = 16;

inline double processSeconds()
{
    timespec now;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// Opens the window (scale times 640 x 480) in the depth the game picks, or
// in `depth` when given (24 shows what converting every picture costs);
// false when there is no X server to open it on.
inline bool openWindow(int scale, int depth = 0)
{
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0) {
        return false;
    }
    screenWidth = 640;
    screenHeight = 480;
    setDisplayOptions(false, scale);
    set_color_depth(depth > 0 ? depth : gamePictureDepth());
    return setDisplayMode(screenWidth, screenHeight) == 0;
}

// Runs picture() once every 16 ms for `seconds` (after one second to settle)
// and returns the process's CPU time over that time, as a percentage of one
// core (every thread of the process counts, the library's too).
template <typename Picture>
double cpuShareAtPictureRate(double seconds, Picture picture)
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    auto runFor = [&](double span) {
        Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(span));
        while (Clock::now() < end) {
            picture();
            next += std::chrono::milliseconds(PICTURE_PERIOD_MS);
            std::this_thread::sleep_until(next);
        }
    };
    runFor(1.0);
    double cpuStart = processSeconds();
    Clock::time_point wallStart = Clock::now();
    runFor(seconds);
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    return 100.0 * (processSeconds() - cpuStart) / wall;
}

} // namespace presentbench
