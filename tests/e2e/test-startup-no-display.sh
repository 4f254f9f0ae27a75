#!/bin/bash
# With no X display the library cannot start: the program says so, adds a
# report line saying that the display is missing (or cannot be opened) and
# ends with the failure status 1 before anything else happens.
. "$(dirname "$0")/lib.sh" "$@"

start_game_env -u DISPLAY
status=$(wait_exit 20)
[ "$status" = "1" ] || fail "exit status $status, wanted 1"

expected="ERROR:  Failed to initialize allegro library.  Terminating program."
first=$(sed -n 1p "$WORK/game.out")
second=$(sed -n 2p "$WORK/game.out")
[ "$first" = "$expected" ] || fail "first line: '$first'"
[ "$second" = "REPORT:  No X display: DISPLAY is not set" ] || fail "second line: '$second'"
lines=$(wc -l <"$WORK/game.out")
[ "$lines" -eq 2 ] || fail "$lines lines of output, wanted the two messages only"

# A display named that no server answers.
start_game_env DISPLAY=:4711
status=$(wait_exit 20)
[ "$status" = "1" ] || fail "DISPLAY=:4711: exit status $status, wanted 1"
second=$(grep '^REPORT:' "$WORK/game.out")
[ "$second" = "REPORT:  Cannot open the X display :4711" ] || fail "DISPLAY=:4711: '$second'"
echo "PASS"
