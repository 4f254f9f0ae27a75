#!/bin/bash
# Settings that last, in the real program: a settings file asking for scale
# 2 opens a window twice the size; --scale 1 overrides it for that run only
# (the file keeps 2); Options, worked with the keys, turns the sound effects
# off and the music down and writes the file; a broken file is named once on
# standard error and the game opens at the defaults. All of it twice: the
# build folder's game started from the source folder, and the game installed
# with cmake --install under a scratch prefix, started from /.
. "$(dirname "$0")/lib.sh" "$@"

CONFIG="$WORK/config/holly-hollow/settings"
mkdir -p "$WORK/config/holly-hollow"

start_xvfb 24 1280x960

# open_game ARGS...: the game with the scratch folders and the arguments.
open_game() {
  start_game_with -- "$@"
  dismiss_sound_messages
  wait_for_window holly-hollow 30 || fail "the game window did not open"
  sleep 1
}

window_size() {
  window=$(xdotool search --classname '^holly-hollow$' | head -n 1)
  xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'
}

leave() {
  # Keys reach the window under the pointer.
  xdotool mousemove 100 100
  hold_key Escape 0.3
  hold_key Return 0.3
  hold_key Escape 0.5
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$1: exit status $status"
}

# settings_with_copy build|installed: the whole story with that copy.
settings_with_copy() {
  use_copy "$1"
  rm -rf "$WORK/config/holly-hollow"
  mkdir -p "$WORK/config/holly-hollow"
  printf '[display]\nscale = 2\n' >"$CONFIG"
  open_game
  [ "$(window_size)" = "1280x960" ] || fail "$COPY: scale 2 from the file gave a window of $(window_size)"
  leave "scale from the file"

  open_game --scale 1
  [ "$(window_size)" = "640x480" ] || fail "$COPY: --scale 1 gave a window of $(window_size)"
  leave "scale from the command line"
  grep -Eq '^scale *= *2$' "$CONFIG" || fail "$COPY: the command line changed the file: $(cat "$CONFIG")"

  # Options with the keys: Up (to Options), Enter; Down x3 to the music, Left
  # twice; Down to the effects, Enter; Down to Back, Enter.
  open_game --scale 1
  xdotool mousemove 100 100
  for _ in $(seq 1 5); do
    hold_key Return 0.3
    sleep 1
    screenshot menu
    [ "$(colour_count menu 100x80+305+395 0,0,255)" -gt 50 ] && break
  done
  for step in Up Return Down Down Down Left Left Down Return Down Return; do
    hold_key "$step" 0.15
    sleep 0.25
  done
  sleep 0.5
  hold_key Escape 0.5
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$COPY: leaving from the menu: exit status $status"
  grep -Eq '^music_volume *= *80$' "$CONFIG" || fail "$COPY: the music volume was not kept: $(cat "$CONFIG")"
  grep -Eq '^effects *= *off$' "$CONFIG" || fail "$COPY: the sound effects setting was not kept: $(cat "$CONFIG")"
  grep -Eq '^scale *= *2$' "$CONFIG" || fail "$COPY: Options wrote the overridden scale: $(cat "$CONFIG")"

  printf 'scale = lots\n' >"$CONFIG"
  open_game
  [ "$(window_size)" = "640x480" ] || fail "$COPY: a broken file did not give the default scale: $(window_size)"
  leave "broken settings"
  lines=$(grep -c "holly-hollow: settings $CONFIG" "$WORK/game.out")
  [ "$lines" = "1" ] || fail "$COPY: the broken file was named $lines times: $(cat "$WORK/game.out")"
}

settings_with_copy build
settings_with_copy installed
echo "PASS"
