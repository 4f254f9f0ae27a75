#!/bin/bash
# The title's right-hand button: the game switches to 16-bit colour and
# must look as it does in 24-bit. The menu's letters stand on the black
# screen with nothing around them, and the world is drawn with its
# transparent layers still transparent: no solid layer over it.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 15 || fail "the game window did not open"
sleep 1.5

click 430 340
sleep 2
# The pointer rests right of the letters: the library draws it into the
# menu picture, and where it covers a label it can leave bits of an old
# colour behind when the label is redrawn under it.
xdotool mousemove 392 424
sleep 0.7
screenshot menu16
expect_label menu16 400 blue
expect_label menu16 420 red
expect_label menu16 440 blue
boxes=$(count_where menu16 76x8+315+400 black)
[ "$boxes" -gt 200 ] || fail "menu16: the labels stand on boxes ($boxes black pixels around them)"

click 330 404
sleep 3
screenshot world16
expect_world world16

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
