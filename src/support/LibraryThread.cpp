#include "support/LibraryThread.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>
#include <atomic>
#include <chrono>
#include <thread>

#include "support/SoundDevice.h"

namespace {

using Clock = std::chrono::steady_clock;

// The thread's rounds come every 10 ms; a round held back longer than that
// is waiting to run.
const auto ROUND = std::chrono::milliseconds(10);
// How long the game waits, at most, for a waiting round to read the window's
// events once the hold ends.
const auto ROUND_WAIT = std::chrono::milliseconds(3);
const auto ROUND_LOOK = std::chrono::microseconds(100);

std::atomic<unsigned int> rounds{0};
std::atomic<long long> lastRound{0};
bool watching = false;

long long ticksNow()
{
    return Clock::now().time_since_epoch().count();
}

// Runs in every round of the thread, after the window's own reader (it was
// registered after it), so a round counted here has read the events.
void countRound(int)
{
    lastRound.store(ticksNow(), std::memory_order_relaxed);
    rounds.fetch_add(1, std::memory_order_release);
}

bool mayHold()
{
    return !soundDevicePresent() && _unix_bg_man != nullptr && _unix_bg_man->multi_threaded
           && system_driver != nullptr && system_driver->id != SYSTEM_NONE;
}

} // namespace

LibraryThreadHold::LibraryThreadHold(bool wanted) : held(wanted && mayHold())
{
    if (!held) {
        return;
    }
    if (!watching) {
        lastRound = ticksNow();
        watching = _unix_bg_man->register_func(countRound) == 0;
        if (!watching) {
            held = false;
            return;
        }
    }
    _unix_bg_man->disable_interrupts();
}

LibraryThreadHold::~LibraryThreadHold()
{
    if (!held) {
        return;
    }
    unsigned int before = rounds.load(std::memory_order_acquire);
    _unix_bg_man->enable_interrupts();
    // A round that waited reads the window's events now; the next passes
    // read the keys, so they wait for it (a few microseconds), or the game
    // would hold the thread again before it ever ran.
    Clock::duration sinceRound(ticksNow() - lastRound.load(std::memory_order_relaxed));
    if (sinceRound < ROUND) {
        return;
    }
    Clock::time_point giveUp = Clock::now() + ROUND_WAIT;
    while (rounds.load(std::memory_order_acquire) == before && Clock::now() < giveUp) {
        std::this_thread::sleep_for(ROUND_LOOK);
    }
}
