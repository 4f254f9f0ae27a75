#!/bin/bash
# With no X display the library cannot start: the program says so, adds the
# library's report line and ends with the failure status 1 before anything
# else happens.
. "$(dirname "$0")/lib.sh" "$@"

start_game_env -u DISPLAY
status=$(wait_exit 20)
[ "$status" = "1" ] || fail "exit status $status, wanted 1"

expected="ERROR:  Failed to initialize allegro library.  Terminating program."
first=$(sed -n 1p "$WORK/game.out")
second=$(sed -n 2p "$WORK/game.out")
[ "$first" = "$expected" ] || fail "first line: '$first'"
case "$second" in
  "REPORT:  "*) ;;
  *) fail "second line: '$second'" ;;
esac
lines=$(wc -l <"$WORK/game.out")
[ "$lines" -eq 2 ] || fail "$lines lines of output, wanted the two messages only"
echo "PASS"
