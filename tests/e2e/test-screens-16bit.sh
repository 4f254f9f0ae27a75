#!/bin/bash
# The title's right-hand button: the game switches to 16-bit colour and
# must look as it does in 24-bit. The menu's letters stand on the black
# screen with nothing around them, and the world is drawn with its
# transparent layers still transparent: no solid layer over it, and a
# message shows its white letters on the box's own colour, large, with
# the words its '_' joins broken onto lines.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

# The real data, with the first character made a talker who stands still
# right of the elf's start cell and says one long word.
DATA_DIR="$WORK/data"
mkdir -p "$DATA_DIR"
cp -r "$SOURCE_DIR/Data" "$DATA_DIR/Data"
WORD="Merry_Christmas_from_the_elves_of_Holly_Hollow_who_wrap_presents_all_night_long_and_sing_carols_at_dawn!"
sed -i "0,/^RANDOM 7 25 1 /s//FROZEN 19 18 1 /; s/^FROZEN 19 18 1 \([0-9]*\) \([0-9]*\) .*/FROZEN 19 18 1 \1 \2 $WORD/" "$DATA_DIR/Data/Levels/level1.txt"
grep -q "^FROZEN 19 18 1 .* $WORD\$" "$DATA_DIR/Data/Levels/level1.txt" || fail "could not place the talker"
SOURCE_DIR="$DATA_DIR"

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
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

# Face the talker (holding Right) and press Space: the message box opens
# over the bottom of the world, the word read as words on three lines of
# doubled glyphs (33, 34 and 35 characters, 18 rows apart).
xdotool keydown Right
sleep 0.4
hold_key space 0.3
sleep 0.2
xdotool keyup Right
sleep 1
screenshot talk16
fill=$(count_where talk16 630x90+5+305 cornflower)
[ "$fill" -gt 40000 ] || fail "talk16: no message box ($fill pixels of its fill)"
line1=$(count_where talk16 620x16+8+316 white)
line2=$(count_where talk16 620x16+8+334 white)
line3=$(count_where talk16 620x16+8+352 white)
line4=$(count_where talk16 620x16+8+370 white)
[ "$line1" -gt 300 ] && [ "$line2" -gt 300 ] && [ "$line3" -gt 300 ] && [ "$line4" -eq 0 ] ||
  fail "talk16: text rows hold $line1, $line2, $line3, $line4 white pixels"
# The third line ends in its 35th character cell (x 560..575): the last
# two columns of cells hold nothing.
past=$(count_where talk16 64x16+576+352 white)
last_cell=$(count_where talk16 16x16+560+352 white)
[ "$last_cell" -gt 0 ] && [ "$past" -eq 0 ] || fail "talk16: the third line is not 35 characters long"
covered=$(count_where talk16 640x100+0+300 magentaish)
[ "$covered" -eq 0 ] || fail "talk16: the text canvas covers the box ($covered pixels)"

hold_key Return 0.3
sleep 0.5
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
