#!/bin/bash
# On a machine with no sound device the game says twice that it goes on
# without sound and then runs silently: the window opens, nothing fatal
# follows, and Escape ends the program with status 0. On the way it passes
# the title (Enter), and, when the level's data files are there, plays a
# moment of a game from the menu's "New Game" before leaving it.
. "$(dirname "$0")/lib.sh" "$@"

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 15 || fail "the game window did not open"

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
