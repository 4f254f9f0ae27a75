#!/bin/bash
# On a machine with no sound device the game goes on silently at once: one
# line on standard error, no message box, and the title on screen within
# 3 s, in a window and on the whole screen (where a box could not even be
# reached). Then nothing fatal follows and Escape ends the program with
# status 0. On the way it passes the title (Enter), and, when the level's
# data files are there, plays a moment of a game from the menu's "New Game"
# before leaving it.
#
# An empty ALSA configuration names no device, so the test is the same on a
# machine that has a sound card.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

: >"$WORK/no-devices.conf"
REAL_GAME=$GAME
expected="holly-hollow: no sound device: "

# title_without_sound [options]: starts the game with no sound device and
# checks the first seconds.
title_without_sound() {
  printf '#!/bin/sh\nexec "%s" %s\n' "$REAL_GAME" "$*" >"$WORK/run"
  chmod +x "$WORK/run"
  GAME="$WORK/run"
  start_game ALSA_CONFIG_PATH="$WORK/no-devices.conf"
  started=$(date +%s%N)
  shown=no
  while [ $(( ($(date +%s%N) - started) / 1000000 )) -lt 3000 ]; do
    screenshot "title${1:-}"
    if [ "$(count_where "title${1:-}" 640x480+0+0 black)" -lt 200000 ]; then
      shown=yes
      elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
      break
    fi
    sleep 0.2
  done
  [ "$shown" = yes ] || fail "$*: the title was not on screen within 3 s"
  xdotool search --name '^xmessage$' >/dev/null 2>&1 && fail "$*: a message box is open"
  pgrep -x xmessage >/dev/null && [ -n "$(xmessage_on_display)" ] && fail "$*: xmessage runs"
  lines=$(wc -l <"$WORK/game.out")
  first=$(head -n 1 "$WORK/game.out")
  [ "$lines" -eq 1 ] || fail "$*: $lines lines of output, wanted one"
  case "$first" in
    "$expected"*) ;;
    *) fail "$*: unexpected line: $first" ;;
  esac
  echo "$*: title after $elapsed ms, no message box; said: $first"
}

start_xvfb
title_without_sound --fullscreen
hold_key Return 0.3
sleep 1
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "--fullscreen: exit status $status, wanted 0"

title_without_sound
wait_for_window holly-hollow 30 || fail "the game window did not open"

if level_data_present; then play=yes; else play=no; echo "note: no level data; leaving from the menu"; fi
clicked=no
for pass in $(seq 1 40); do
  game_ended && break
  if text=$(poll_message 1); then
    is_nonfatal_message "$text" || fail "unexpected message: $text"
    echo "went on after: $text"
    continue
  fi
  screenshot "pass$pass"
  if menu_shown "pass$pass"; then
    if [ "$play" = yes ] && [ "$clicked" = no ]; then
      click 330 404
      clicked=yes
      sleep 2
    else
      hold_key Escape 0.5
    fi
  elif [ "$clicked" = yes ]; then
    hold_key Escape 0.5
  else
    # The title screen (or whatever comes before the menu) waits for Enter.
    hold_key Return 0.3
  fi
done
status=$(wait_exit 5)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
[ "$play" = no ] || [ "$clicked" = yes ] || fail "the menu never showed"
grep -q "Terminating program" "$WORK/game.out" && fail "a fatal message was printed"
echo "PASS"
