#!/bin/bash
# Caught, then try again, in the real program: from the start the elf walks
# straight down through the hedge gap onto the imps' lane (a rock stops it
# there) and waits until the bouncing imp runs into it. The message box then
# shows the imp's message and how to go on; Enter starts the level again,
# with the elf back at the start and free to walk.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }

# The message box covers view rows 300..399 and is cornflower blue inside.
box_fill() { count_where "$1" 630x90+5+305 cornflower; }
# White glyph pixels in a band of rows of the box.
box_text() { count_where "$1" 600x"$3"+8+"$2" white; }
# Pixels that differ between two screenshots in the world view.
view_difference() {
  compare -metric AE -crop 640x400+0+0 "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 | awk '{ print int($1) }'
}

start_new_game
[ "$(box_fill start)" -lt 1000 ] || fail "a message box is open at the start"

# Down through the gap to the lane, then wait for the imp.
hold_key Down 3
caught=""
for _ in $(seq 1 60); do
  sleep 0.5
  screenshot waiting
  if [ "$(box_fill waiting)" -gt 30000 ]; then
    caught=yes
    break
  fi
done
[ -n "$caught" ] || fail "the elf was not caught on the imps' lane within 30 s"
sleep 0.5
screenshot caught
# The box: the imp's message on its first line (view rows 316..331, glyphs
# twice the size, lines 18 rows apart), nothing on the second, how to go on
# on the third.
message=$(box_text caught 316 16)
blank=$(box_text caught 333 18)
hint=$(box_text caught 352 16)
[ "$message" -gt 100 ] || fail "no catcher's message in the box ($message white pixels)"
[ "$blank" -eq 0 ] || fail "the line between message and hint is not empty ($blank)"
[ "$hint" -gt 300 ] || fail "no 'Enter: try again' line in the box ($hint white pixels)"

hold_key Return 0.2
sleep 2
screenshot retry
[ "$(box_fill retry)" -lt 1000 ] || fail "the message box stayed open after Enter"
expect_world retry
# Back at the start: the view is the start's view again (characters may
# have moved a little), unlike the view where the elf was caught.
again=$(view_difference start retry)
away=$(view_difference start caught)
[ "$again" -lt 20000 ] || fail "the view after Enter is not the start ($again pixels differ)"
[ "$away" -gt 60000 ] || fail "the catch did not happen away from the start ($away pixels differ)"

# Play goes on: the elf walks again and the view follows it.
hold_key Right 0.6
sleep 0.5
screenshot walked
moved=$(view_difference retry walked)
[ "$moved" -gt 20000 ] || fail "the elf does not walk after the retry ($moved pixels differ)"
[ "$(box_fill walked)" -lt 1000 ] || fail "a message box opened while walking"

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
