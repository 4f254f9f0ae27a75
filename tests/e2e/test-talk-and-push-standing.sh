#!/bin/bash
# A standing elf talks to the character it faces and pushes the block it
# faces: the arrow keys only turn or bring it there and are let go before
# Space.
#
# On the shipped level the elf starts at (576, 592), the middle of cell
# (17, 18), with the greeter standing in the cell above. A tap of the up
# arrow only turns the elf toward the greeter (the greeter's cell refuses
# the step); Space opens the message box, and Space again closes it. Then
# every leg ends against something, so where the elf stops does not depend
# on timing, and each key is held well past the time its leg takes: right
# along row 18 to the hedge at column 41 (the elf rests in the middle of
# column 40, x 1312), down to the rock at (40, 21) (y 656, the middle of
# row 20). The ice block plugging
# the hedge's gap is now in the cell to the right, (41, 20); a tap of the
# right arrow turns the elf toward it without moving it, and Space pushes
# it: it slides east along row 20, out of the view.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }

# The ice block's look comes from the tile sheet: its most common colour
# (its dark rim), the transparent colour aside.
ice_tile=$(awk '$1 == 41 && $2 == 20 { print $3 }' "$SOURCE_DIR/Data/Levels/level1.txt")
[ -n "$ice_tile" ] || fail "no block at cell (41, 20) in the level file"
ice_colour=$(convert "$SOURCE_DIR/Data/GFX/tilemap.pcx" \
  -crop 32x32+$((ice_tile % 10 * 32))+$((ice_tile / 10 * 32)) +repage -depth 8 \
  -format %c histogram:info:- | grep -v '(255,0,255)' | sort -rn | head -n 1 |
  sed 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/')
echo "ice block tile $ice_tile, colour $ice_colour"

start_new_game

box_pixels() { count_where "$1" 640x100+0+300 cornflower; }

# Turn toward the greeter: the step into its cell is refused.
hold_key Up 0.15
sleep 0.5
screenshot before-talk
[ "$(box_pixels before-talk)" -lt 500 ] || fail "a message box shows before Space"

xdotool keydown space
sleep 0.6
screenshot space-held
xdotool keyup space
sleep 0.6
screenshot talking
[ "$(box_pixels space-held)" -lt 500 ] || fail "the box opened before Space was let go"
[ "$(box_pixels talking)" -gt 30000 ] ||
  fail "no conversation after Space: $(box_pixels talking) box pixels (the elf did not face the greeter?)"

hold_key space 0.15
sleep 0.6
screenshot talked
[ "$(box_pixels talked)" -lt 500 ] || fail "the conversation did not close"

hold_key Right 6
hold_key Down 2
hold_key Right 0.1
sleep 0.5
screenshot before-push

# With the camera on the elf at (1312, 656), the block's cell (41, 20) is
# drawn at (320, 224).
block_cell=32x32+320+224
ice_here() { colour_count "$1" "$block_cell" "$ice_colour"; }
before=$(ice_here before-push)
echo "before the push: $before ice pixels in the block's cell"
[ "$before" -gt 50 ] || fail "the ice block is not beside the elf ($before pixels)"

hold_key space 0.15
sleep 1.5
screenshot after-push
after=$(ice_here after-push)
echo "after the push: $after ice pixels in the block's cell"
[ "$after" -lt 10 ] || fail "the ice block was not pushed away ($after pixels left)"
screenshot after-push-still
[ "$(ice_here after-push-still)" -lt 10 ] || fail "the ice block came back"

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
