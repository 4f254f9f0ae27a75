#!/bin/bash
# --fullscreen on a 1600 x 1200 screen: the picture is shown at the largest
# whole scale that fits (2), centred on black; a click on the title's left
# button, where it now shows, is taken, and the menu lights the label under
# the pointer. Then --scale 8 in a window on a 1280 x 960 screen: lowered to
# 2 with one line on standard error.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

REAL_GAME=$GAME
with_options() {
  printf '#!/bin/sh\nexec "%s" %s\n' "$REAL_GAME" "$*" >"$WORK/run"
  chmod +x "$WORK/run"
  GAME="$WORK/run"
}
convert "$SOURCE_DIR/Data/GFX/title.pcx" -scale 200% "$WORK/title-x2.png" ||
  fail "could not read the title picture"

with_options --fullscreen
start_xvfb 24 1600x1200
start_game
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1
xdotool mousemove 1590 1190
sleep 0.7
screenshot title
# The picture, twice as large, from (160, 120); black all round it.
convert "$WORK/title.png" -crop 1280x960+160+120 +repage "$WORK/title-inner.png"
differing=$(compare -metric AE -fuzz 2% "$WORK/title-inner.png" "$WORK/title-x2.png" null: 2>&1 |
  awk '{ printf "%d", $1 }')
echo "title: $differing of 1228800 pixels differ from the doubled picture at (160, 120)"
[ "$differing" -lt 600 ] 2>/dev/null || fail "the title does not fill the screen at scale 2 ($differing differ)"
border=$(( $(count_where title 1600x120+0+0 black) + $(count_where title 160x960+0+120 black) +
  $(count_where title 1600x120+0+1080 black) ))
[ "$border" -eq $((1600 * 240 + 160 * 960)) ] || fail "the border is not black ($border black pixels)"

# The title's left button at (175, 340) of the picture.
click $((160 + 350)) $((120 + 680))
sleep 1
xdotool mousemove $((160 + 784)) $((120 + 808))
sleep 0.7
screenshot menu
game_ended && fail "the game ended on the click"
new_red=$(count_where menu 152x16+$((160 + 630))+$((120 + 800)) red)
echo "menu: New Game $new_red red pixels under the pointer"
[ "$new_red" -gt 160 ] || fail "New Game is not lit under the pointer"
# The pointer itself is drawn where it points, twice as large.
pointer=$(count_where menu 40x40+$((160 + 782))+$((120 + 806)) white)
[ "$pointer" -gt 60 ] || fail "no pointer where it points ($pointer white pixels)"
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=""

with_options --scale 8
start_xvfb 24 1280x960
start_game
wait_for_window holly-hollow 30 || fail "the --scale 8 window did not open"
sleep 1
window=$(xdotool search --classname '^holly-hollow$' | head -n 1)
info=$(xwininfo -id "$window")
echo "$info" | grep -q "Width: 1280" && echo "$info" | grep -q "Height: 960" ||
  fail "--scale 8: the window is not 1280 x 960: $(echo "$info" | grep -E 'Width|Height' | tr -s ' ')"
grep -qx "holly-hollow: --scale 8 does not fit the 1280 x 960 screen; showing the picture 2 times larger" \
  "$WORK/game.out" || fail "--scale 8: no line on standard error"
hold_key Return 0.3
sleep 1
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
