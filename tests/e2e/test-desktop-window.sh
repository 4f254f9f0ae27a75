#!/bin/bash
# The game's window under a window manager (openbox), as a desktop has one.
#
# On a 1920 x 1080 screen: the window names itself (_NET_WM_NAME in UTF-8,
# _NET_WM_ICON at 16, 32 and 48 pixels, _NET_WM_PID, WM_CLIENT_MACHINE) and
# wmctrl lists it. Alt+Enter on the title makes it a managed window in the
# full-screen state, covering the screen, with the title twice as large and
# centred (and the setting kept); Alt+Enter again gives the window back.
# The menu then opens with New Game lit and shows Down at once (Load Game
# lit, the pointer resting). New Game after those switches plays without a
# pause (their focus changes are no player's), Alt+Enter in play switches
# without one too, and a real loss of the focus (another window) pauses.
#
# On a 1280 x 960 screen with scale 2 in the settings: the window's scale
# fits the work area less the title bar (1), said in one line that names the
# settings, not --scale. Options shows and keeps it; a click on Back goes
# back to the menu. Escape on the title ends the program.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }
convert "$SOURCE_DIR/Data/GFX/title.pcx" -scale 200% "$WORK/title-x2.png" ||
  fail "could not read the title picture"

# The "Paused" box: dark slate blue in the middle of the world view.
box_shown() {
  [ "$(colour_count "$1" 200x40+$(($2 + 220))+$(($3 + 170)) 72,61,139)" -gt 4000 ]
}

# game_window: the game's top-level window (the one the manager manages).
game_window() {
  wmctrl -l -p | awk -v pid="$GAME_PID" '$3 == pid { print $1; exit }'
}

# geometry WINDOW: "X Y WIDTH HEIGHT" of a window on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# wait_geometry WINDOW "X Y W H" [seconds]: waits until the window is there.
wait_geometry() {
  for _ in $(seq 1 $((${3:-5} * 10))); do
    [ "$(geometry "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

start_xvfb 24 1920x1080
start_window_manager
start_game
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5
window=$(game_window)
[ -n "$window" ] || fail "wmctrl does not list the game's window: $(wmctrl -l -p)"
echo "wmctrl: $(wmctrl -l -p | grep "$window")"

name=$(xprop -id "$window" _NET_WM_NAME)
[ "$name" = '_NET_WM_NAME(UTF8_STRING) = "Holly Hollow"' ] || fail "name: $name"
pid=$(xprop -id "$window" _NET_WM_PID)
[ "$pid" = "_NET_WM_PID(CARDINAL) = $GAME_PID" ] || fail "pid: $pid, the game is $GAME_PID"
machine=$(xprop -id "$window" WM_CLIENT_MACHINE)
[ "$machine" = "WM_CLIENT_MACHINE(STRING) = \"$(hostname)\"" ] || fail "machine: $machine"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] || fail "icons: $icons"
echo "$name; $pid; $machine; $icons"

# Alt+Enter on the title: full screen, a managed window in its state.
alt_enter
wait_geometry "$window" "0 0 1920 1080" || fail "full screen: the window is at $(geometry "$window")"
state=$(xprop -id "$window" _NET_WM_STATE)
[ "$state" = "_NET_WM_STATE(ATOM) = _NET_WM_STATE_FULLSCREEN" ] || fail "full screen: $state"
wmctrl -l | grep -q "Holly Hollow" || fail "full screen: wmctrl does not list the game"
sleep 0.7
xdotool mousemove 1910 1070
sleep 0.5
screenshot fullscreen
convert "$WORK/fullscreen.png" -crop 1280x960+320+60 +repage "$WORK/fullscreen-inner.png"
differing=$(compare -metric AE -fuzz 2% "$WORK/fullscreen-inner.png" "$WORK/title-x2.png" null: 2>&1 |
  awk '{ printf "%d", $1 }')
echo "full screen: $state; $differing of 1228800 pixels differ from the doubled title at (320, 60)"
[ "$differing" -lt 600 ] 2>/dev/null || fail "the title does not fill the screen at scale 2 ($differing differ)"
border=$(( $(count_where fullscreen 1920x60+0+0 black) + $(count_where fullscreen 320x960+0+60 black) ))
[ "$border" -eq $((1920 * 60 + 320 * 960)) ] || fail "the border is not black ($border black pixels)"
grep -q "fullscreen = yes" "$XDG_CONFIG_HOME/holly-hollow/settings" 2>/dev/null ||
  fail "the full screen is not kept as the setting"

# Alt+Enter again: a 640 x 480 window, no longer in the full-screen state.
alt_enter
for _ in $(seq 1 50); do
  set -- $(geometry "$window")
  [ "$3" = 640 ] && [ "$4" = 480 ] && break
  sleep 0.1
done
[ "$3 $4" = "640 480" ] || fail "back in a window: $(geometry "$window")"
state=$(xprop -id "$window" _NET_WM_STATE)
case "$state" in *FULLSCREEN*) fail "back in a window: $state" ;; esac
grep -q "fullscreen = no" "$XDG_CONFIG_HOME/holly-hollow/settings" || fail "the window is not kept as the setting"
left=$1; top=$2
echo "window again at $left, $top: $state"

# The menu: New Game lit from the start; Down lights Load Game at once.
xdotool mousemove $((left + 600)) $((top + 200))
hold_key Return 0.3
sleep 1
screenshot menu
convert "$WORK/menu.png" -crop 640x480+$left+$top +repage "$WORK/menu-window.png"
cp "$WORK/menu-window.png" "$WORK/menu.png"
expect_label menu 400 red
expect_label menu 420 blue
hold_key Down 0.15
sleep 0.5
screenshot menu-after-down
convert "$WORK/menu-after-down.png" -crop 640x480+$left+$top +repage "$WORK/menu-down-window.png"
cp "$WORK/menu-down-window.png" "$WORK/menu-after-down.png"
expect_label menu-after-down 400 blue
expect_label menu-after-down 420 red
echo "menu: New Game lit at first, Load Game after Down"

# Up, Enter: New Game. No pause after the switches of the screen.
hold_key Up 0.15
sleep 0.3
hold_key Return 0.3
sleep 2.5
screenshot play
box_shown play "$left" "$top" && fail "the game opened paused after the switches of the screen"
# Alt+Enter in play: full screen, and no pause either.
alt_enter
wait_geometry "$window" "0 0 1920 1080" || fail "full screen in play: the window is at $(geometry "$window")"
sleep 1
screenshot play-fullscreen
box_shown play-fullscreen 640 300 && fail "the game paused on Alt+Enter"
[ "$(count_where play-fullscreen 1280x960+320+60 black)" -lt 600000 ] || fail "full screen in play shows no world"
alt_enter
for _ in $(seq 1 50); do
  set -- $(geometry "$window")
  [ "$3" = 640 ] && break
  sleep 0.1
done
left=$1; top=$2
sleep 1
screenshot play-window
box_shown play-window "$left" "$top" && fail "the game paused on the way back to a window"
# Another window takes the focus: that pauses.
xmessage -geometry +10+10 "another window" &
other=$!
sleep 1.5
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null
sleep 0.5
screenshot focus-lost
box_shown focus-lost "$left" "$top" || fail "losing the focus to another window did not pause the game"
echo "play: no pause after the switches, a pause when another window took the focus"
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=""; EXTRA_PIDS=""

# 1280 x 960, scale 2 in the settings: the window fits the work area.
start_xvfb 24 1280x960
start_window_manager
mkdir -p "$XDG_CONFIG_HOME/holly-hollow"
printf '[display]\nfullscreen = no\nscale = 2\n' >"$XDG_CONFIG_HOME/holly-hollow/settings"
cp "$XDG_CONFIG_HOME/holly-hollow/settings" "$WORK/settings-before"
start_game
wait_for_window holly-hollow 30 || fail "the game window did not open on 1280 x 960"
sleep 1.5
window=$(game_window)
set -- $(geometry "$window")
[ "$3 $4" = "640 480" ] || fail "scale 2 on 1280 x 960: the window is $3 x $4, wanted 640 x 480"
left=$1; top=$2
line=$(grep "does not fit" "$WORK/game.out")
echo "1280 x 960: $line"
case "$line" in
  "holly-hollow: the scale 2 of the settings does not fit the "*" work area; showing the picture at its own size") ;;
  *) fail "the lowered scale was said as: $line" ;;
esac
hold_key Return 0.3
sleep 1
# Options (the menu's fourth label), then a click on Back.
click $((left + 330)) $((top + 462))
sleep 1
screenshot options
convert "$WORK/options.png" -crop 640x480+$left+$top +repage "$WORK/options-window.png"
cp "$WORK/options-window.png" "$WORK/options.png"
[ "$(count_where options 100x14+248+457 red)" -gt 50 ] || fail "Options did not open with Back under the pointer"
click $((left + 270)) $((top + 461))
sleep 1
screenshot back
convert "$WORK/back.png" -crop 640x480+$left+$top +repage "$WORK/back-window.png"
cp "$WORK/back-window.png" "$WORK/back.png"
menu_shown back || fail "a click on Back did not go back to the menu"
[ "$(count_where back 100x14+248+377 blue)" -eq 0 ] || fail "Options are still shown after Back"
cmp -s "$WORK/settings-before" "$XDG_CONFIG_HOME/holly-hollow/settings" ||
  fail "Options wrote over the scale nobody touched: $(cat "$XDG_CONFIG_HOME/holly-hollow/settings")"
echo "Options: Back goes back; the settings' scale 2 kept"
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"

# Escape on the title leaves the program.
start_game
wait_for_window holly-hollow 30 || fail "the game window did not open again"
sleep 1.5
hold_key Escape 0.3
status=$(wait_exit 5)
[ "$status" = "0" ] || fail "Escape on the title: status $status, wanted 0"
echo "Escape on the title: the program ended"
echo "PASS"
