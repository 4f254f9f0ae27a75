#!/bin/bash
# A standing elf talks to the character it faces and pushes the block it
# faces: the arrow keys only bring it there and are let go before Space.
#
# On the shipped level the elf starts at (576, 576), cell (17, 18). Every leg
# of the walk but one ends against something, so where the elf stops does
# not depend on timing; each key is held well past the time its leg takes,
# for a busy machine. Right along row 18 to the hedge; a short step up into
# row 17 (one to six steps of 5 pixels from the top of row 18 all land in
# it, and a tenth of a second gives at most five); left over the pond until
# the friend standing at cell (29, 17) stops it. Space opens the message
# box; Space again closes it. Then right to the hedge, down to the hedge at
# row 30, left along row 29 to the signpost at (19, 29), up column 20 to the
# bench at (20, 15), and a tap of the left arrow turns the elf toward the
# gift at (19, 16) without moving it. Space pushes the gift one cell left,
# to (18, 16).
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }

# The gift's look comes from the tile sheet: its most common colour.
gift_tile=$(awk '$1 == 19 && $2 == 16 { print $3 }' "$SOURCE_DIR/Data/Levels/level1.txt")
[ -n "$gift_tile" ] || fail "no block at cell (19, 16) in the level file"
gift_colour=$(convert "$SOURCE_DIR/Data/GFX/tilemap.pcx" \
  -crop 32x32+$((gift_tile % 10 * 32))+$((gift_tile / 10 * 32)) +repage -depth 8 \
  -format %c histogram:info:- | grep -v '(255,0,255)' | sort -rn | head -n 1 |
  sed 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/')
echo "gift tile $gift_tile, colour $gift_colour"

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 15 || fail "the game window did not open"
sleep 1.5
hold_key Return 0.3
sleep 1
click 330 404
sleep 2.5

# Opens and closes: box pixels in the view's bottom 100 rows.
box_pixels() { count_where "$1" 640x100+0+300 cornflower; }

hold_key Right 10
hold_key Up 0.1
hold_key Left 6
sleep 0.5
screenshot before-talk
[ "$(box_pixels before-talk)" -lt 500 ] || fail "a message box shows before Space"

# Space held: nothing yet, and the game goes on drawing.
xdotool keydown space
sleep 0.6
screenshot space-held
xdotool keyup space
sleep 0.6
screenshot talking
[ "$(box_pixels space-held)" -lt 500 ] || fail "the box opened before Space was let go"
[ "$(box_pixels talking)" -gt 30000 ] ||
  fail "no conversation after Space: $(box_pixels talking) box pixels (the elf did not reach the friend?)"

hold_key space 0.15
sleep 0.6
screenshot talked
[ "$(box_pixels talked)" -lt 500 ] || fail "the conversation did not close"

hold_key Right 6
hold_key Down 6
hold_key Left 9
hold_key Up 6
hold_key Left 0.1
sleep 0.5
screenshot before-push

# The gift's cell and the cell left of it, on the screen, a little inside
# their edges: the camera keeps the elf's (x, y) at screen (320, 240), and
# the elf stands at x 656..660, y 512..516, so the gift's cell (19, 16) shows
# from about (270, 238) and the cell left of it 32 pixels further left.
old_cell=24x24+274+242
new_cell=24x24+242+242
gift_here() { colour_count "$1" "$2" "$gift_colour"; }
before_old=$(gift_here before-push $old_cell)
before_new=$(gift_here before-push $new_cell)
echo "before the push: $before_old gift pixels in its cell, $before_new left of it"
[ "$before_old" -gt 100 ] || fail "the gift is not beside the elf ($before_old pixels)"

hold_key space 0.15
sleep 1
screenshot after-push
after_old=$(gift_here after-push $old_cell)
after_new=$(gift_here after-push $new_cell)
echo "after the push: $after_old gift pixels in its old cell, $after_new in the next"
[ "$after_new" -gt 100 ] && [ "$after_old" -lt "$before_old" ] ||
  fail "the gift was not pushed one cell left"

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
