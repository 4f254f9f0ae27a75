// The pacing of the live game: its clock (msClock) moves on by one
// millisecond a pass and follows the timer, resting until a picture is due
// when it is ahead and jumping when it has fallen far behind; a pause holds
// it still. The timer is read, set and waited on through a PaceClock, which
// tests replace with a fake one.
#pragma once

// Pictures are composed once every this many milliseconds of game clock (a
// little over 60 a second); the live game rests until the next one is due.
const int PICTURE_INTERVAL_MS = 16;

// Where the pacing takes its time from: the timer's milliseconds now, the
// timer set to a clock, and a rest of so many milliseconds.
struct PaceClock {
    int (*now)();
    void (*setTo)(int ms);
    void (*rest)(int ms);
};
// The real one: timerNow, setTimerClock and a sleep.
PaceClock realPaceClock();
// Tests: the pacing's clock from now on (realPaceClock() puts it back).
void setPaceClock(const PaceClock& clock);

// From now on the live game clock follows the timer (start-up calls it once
// the timer callback runs); before that it simply counts passes.
void followTimer();
// Tests: the game clock counts passes again, as before start-up.
void stopFollowingTimer();

// The game clock moves on by one millisecond.
void tickGameClock();
// Whether the game clock stands at the start of a picture interval.
bool atPictureBoundary();
// End of a live pass: the game clock moves on by one millisecond. When it
// has caught up with the timer at a picture boundary, the game rests until
// the timer gets there; behind the timer it never waits. Far behind (after a
// stall such as a message box) it jumps to the timer: then true, with the
// clock it jumped from in jumpedFrom.
bool paceLivePass(int& jumpedFrom);
// A pass of the paused game rests this long: a tap lasts far longer, and the
// paused game wakes only a hundred times a second.
void restWhilePaused();
// The game goes on after a pause: live, the clock takes up from where it
// stood, not where the timer ran to meanwhile.
void resumeClockAfterPause();
