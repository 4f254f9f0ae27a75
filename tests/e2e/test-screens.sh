#!/bin/bash
# The screens of the real program in 24-bit colour: the title picture, the
# main menu with its labels blue and the one under the pointer red, and after
# "New Game" the world with the panel and its minimap below it.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5

screenshot title
dark=$(count_where title 640x480+0+0 black)
[ "$dark" -lt 200000 ] || fail "the title picture is not shown ($dark black pixels)"

hold_key Return 0.3
sleep 1
# The pointer rests right of the letters: the library draws it into the
# menu picture, and where it covers a label it can leave bits of an old
# colour behind when the label is redrawn under it.
xdotool mousemove 392 404
sleep 0.7
screenshot menu-new-game
expect_label menu-new-game 400 red
expect_label menu-new-game 420 blue
expect_label menu-new-game 440 blue
# Around the labels the menu is black: no solid boxes behind the letters.
boxes=$(count_where menu-new-game 76x8+315+420 black)
[ "$boxes" -gt 200 ] || fail "the labels stand on boxes ($boxes black pixels around them)"

xdotool mousemove 392 444
sleep 0.7
screenshot menu-exit
expect_label menu-exit 400 blue
expect_label menu-exit 420 blue
expect_label menu-exit 440 red

click 330 404
sleep 3
screenshot world
expect_world world

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
