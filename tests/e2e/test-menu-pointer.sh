#!/bin/bash
# The menu's labels stay clean under the pointer. The library draws the
# pointer into the menu picture and puts back what lay under it when the
# pointer moves on; a label redrawn while the pointer rests on its letters
# must not get bits of its old colour (or of the pointer) back afterwards.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5
hold_key Return 0.3
sleep 1

# Wander over the letters of "New Game" and "Load Game", changing rows so
# the labels are redrawn under the pointer, then leave for a row between
# the bands, where every pass draws the labels blue again.
for position in "322 402" "330 404" "338 403" "346 405" "330 424" "350 422" "360 426" "340 404"; do
  xdotool mousemove $position
  sleep 0.3
done
xdotool mousemove 392 456
sleep 0.8
screenshot menu-after-wandering

for row in 400 420 440; do
  blue=$(count_where menu-after-wandering 76x8+315+$row blue)
  black=$(count_where menu-after-wandering 76x8+315+$row black)
  stray=$((76 * 8 - blue - black))
  [ "$blue" -gt 40 ] || fail "label at row $row is not blue ($blue blue pixels)"
  [ "$stray" -eq 0 ] || fail "label at row $row has $stray stray pixels left by the pointer"
done

# Rest on the letters of "Load Game" until it turns red, then leave the
# label column sideways: nothing is redrawn, so the red label must be clean
# where the pointer stood.
xdotool mousemove 336 424
sleep 0.5
xdotool mousemove 338 425
sleep 0.5
xdotool mousemove 600 425
sleep 0.8
screenshot menu-left-sideways
red=$(count_where menu-left-sideways 76x8+315+420 red)
black=$(count_where menu-left-sideways 76x8+315+420 black)
stray=$((76 * 8 - red - black))
[ "$red" -gt 40 ] || fail "the label left sideways is not red ($red red pixels)"
[ "$stray" -eq 0 ] || fail "the label left sideways has $stray stray pixels"

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
