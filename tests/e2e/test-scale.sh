#!/bin/bash
# --scale 2 on a 1280 x 960 display: a managed window of 1280 x 960, the
# title fills the whole screen with
# every picture pixel a 2 x 2 square, a click is mapped back into the
# picture (a click at (350, 680) is the title's left button at (175, 340),
# below the bottom of an unscaled picture), the menu lights the label under
# the pointer, and the world with its panel fills the screen too.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

cat >"$WORK/run-scaled" <<EOF2
#!/bin/sh
exec "$GAME" --scale 2
EOF2
chmod +x "$WORK/run-scaled"
GAME="$WORK/run-scaled"

# The title picture as the game should show it: twice as large.
convert "$SOURCE_DIR/Data/GFX/title.pcx" -scale 200% "$WORK/title-x2.png" ||
  fail "could not read the title picture"

start_xvfb 24 1280x960
start_game
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1
# A plain window a desktop can manage (not one that bypasses the window
# manager), as large as the doubled picture.
window=$(xdotool search --classname '^holly-hollow$' | head -n 1)
info=$(xwininfo -id "$window")
echo "$info" | grep -q "Override Redirect State: no" || fail "the game window bypasses the window manager"
echo "$info" | grep -q "Width: 1280" && echo "$info" | grep -q "Height: 960" ||
  fail "the window is not 1280 x 960: $(echo "$info" | grep -E 'Width|Height' | tr -s ' ')"
# The pointer out of the way, in the bottom-right corner.
xdotool mousemove 1270 950
sleep 0.7

screenshot title
# Every pixel but the pointer's few hundred matches the doubled picture.
differing=$(compare -metric AE -fuzz 2% "$WORK/title.png" "$WORK/title-x2.png" null: 2>&1)
echo "title: $differing of 1228800 pixels differ from the doubled picture"
[ "${differing%%.*}" -lt 600 ] 2>/dev/null || fail "the title is not shown twice as large ($differing pixels differ)"

click 350 680
sleep 1
xdotool mousemove 784 808
sleep 0.7
screenshot menu
game_ended && fail "the game ended on the click"
new_red=$(count_where menu 152x16+630+800 red)
load_blue=$(count_where menu 152x16+630+840 blue)
exit_blue=$(count_where menu 152x16+630+880 blue)
echo "menu: New Game $new_red red, Load Game $load_blue blue, Exit $exit_blue blue pixels"
[ "$new_red" -gt 160 ] || fail "New Game is not lit under the pointer at (392, 404) of the picture"
# The pointer itself is drawn where it points, twice as large.
pointer=$(count_where menu 40x40+782+806 white)
[ "$pointer" -gt 60 ] || fail "no pointer at (784, 808) ($pointer white pixels)"
[ "$load_blue" -gt 160 ] && [ "$exit_blue" -gt 160 ] || fail "the other labels are not shown twice as large"

click 660 808
sleep 3
screenshot world
panel_dark=$(count_where world 1280x160+0+800 black)
[ "$panel_dark" -lt 8000 ] || fail "the panel does not fill the bottom of the screen ($panel_dark black pixels)"
minimap=$(count_where world 192x132+984+812 minimap)
[ "$minimap" -gt 20000 ] || fail "the minimap is not shown twice as large ($minimap pixels)"
world_dark=$(count_where world 1280x800+0+0 black)
[ "$world_dark" -lt 512000 ] || fail "the world view is mostly black ($world_dark pixels)"

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
