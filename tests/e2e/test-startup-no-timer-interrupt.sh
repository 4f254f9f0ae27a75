#!/bin/bash
# When the millisecond timer cannot be installed the game says so, adds the
# library's report line and ends with the failure status 1, instead of
# running on with a clock that never moves.
#
# The library does not fail that call on its own here, so a small preloaded
# library makes the game's one request for a 1 ms timer fail and passes
# every other call on to the real library.
. "$(dirname "$0")/lib.sh" "$@"

cat >"$WORK/no-timer.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>

/* MSEC_TO_TIMER(1): the speed of the game's millisecond clock. */
#define ONE_MILLISECOND 1193L

int install_int_ex(void (*proc)(void), long speed)
{
    int (*real)(void (*)(void), long);
    if (speed == ONE_MILLISECOND)
        return -1;
    real = (int (*)(void (*)(void), long))dlsym(RTLD_NEXT, "install_int_ex");
    return real(proc, speed);
}
C
cc -shared -fPIC -o "$WORK/no-timer.so" "$WORK/no-timer.c" -ldl || fail "could not build the preload library"

start_xvfb
start_game LD_PRELOAD="$WORK/no-timer.so"
dismiss_sound_messages
first=$(next_message 15)
[ "$first" = "ERROR:  Failed to install timer interrupt.  Terminating program." ] ||
  fail "unexpected first message: $first"
second=$(next_message 5)
case "$second" in
  "REPORT:  "*) echo "report: $second" ;;
  *) fail "unexpected second message: $second" ;;
esac
status=$(wait_exit 10)
[ "$status" = "1" ] || fail "exit status $status, wanted 1"
echo "PASS"
