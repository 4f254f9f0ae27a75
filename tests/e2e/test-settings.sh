#!/bin/bash
# Settings that last, in the real program: a settings file asking for scale
# 2 opens a window twice the size; --scale 1 overrides it for that run only
# (the file keeps 2); Options, worked with the keys, turns the sound effects
# off and the music down and writes the file; a broken file (a wrong value,
# bytes that are no text) is named once on standard error and the game opens
# at the defaults; settings that cannot be kept are said on the menu. All
# of it twice: the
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

  grep -q 'not saved' "$WORK/game.out" && fail "$COPY: Options could not keep the settings: $(cat "$WORK/game.out")"

  # Broken files: a wrong value, and six bytes that once hung the library's
  # parser at every start (in a comment too).
  for broken in 'scale = lots\n' '\xfd\xbf\xbf\xbf\xbf\xbf' '[display]\n# \xfd\xbf\xbf\xbf\xbf\xbf\n'; do
    printf "$broken" >"$CONFIG"
    open_game
    [ "$(window_size)" = "640x480" ] || fail "$COPY: a broken file did not give the default scale: $(window_size)"
    leave "broken settings"
    lines=$(grep -c "holly-hollow: settings $CONFIG" "$WORK/game.out")
    [ "$lines" = "1" ] || fail "$COPY: the broken file was named $lines times: $(cat "$WORK/game.out")"
  done

  # Settings that cannot be kept (a folder stands in the file's place): the
  # menu says so in a line of its own once Options close, naming the reason.
  rm -f "$CONFIG"
  mkdir -p "$CONFIG/inside"
  open_game --scale 1
  xdotool mousemove 100 100
  for _ in $(seq 1 5); do
    hold_key Return 0.3
    sleep 1
    screenshot "$COPY-menu"
    [ "$(colour_count "$COPY-menu" 100x80+305+395 0,0,255)" -gt 50 ] && break
  done
  [ "$(colour_count "$COPY-menu" 640x20+0+365 255,255,224)" = "0" ] || fail "$COPY: a notice before anything failed"
  for step in Up Return Down Down Down Left Down Return Down Return; do
    hold_key "$step" 0.15
    sleep 0.25
  done
  sleep 0.5
  screenshot "$COPY-menu-not-kept"
  notice=$(colour_count "$COPY-menu-not-kept" 640x20+0+365 255,255,224)
  echo "$COPY: the menu's notice has $notice pixels"
  [ "$notice" -gt 100 ] || fail "$COPY: the menu did not say the settings were not kept"
  hold_key Escape 0.5
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$COPY: leaving after settings not kept: exit status $status"
  grep -q "settings $CONFIG: not saved: is a directory" "$WORK/game.out" ||
    fail "$COPY: standard error did not say why: $(cat "$WORK/game.out")"
  rm -rf "$CONFIG"
}

settings_with_copy build
settings_with_copy installed
echo "PASS"
