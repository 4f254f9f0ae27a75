#!/bin/bash
# Saved progress in the real program: the village played to its goal (a
# replay in a window, with the player's data folder in the scratch folder)
# saves that the second level is open, in place of a save of bytes that are
# no text; started again, the menu opens on "Load Game" and Enter alone
# opens the second level. "New Game" (Up, Enter) still starts in the
# village, and with the save gone (the menu then opens on "New Game") "Load
# Game" (Down, Enter) does too. All of it twice: the build folder's game
# started from the source folder, and the game installed with cmake
# --install under a scratch prefix, started from /. Screenshots:
# <copy>-loaded, <copy>-new-game, <copy>-load-without-save.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }
[ -s "$SOURCE_DIR/Data/Levels/level2.txt" ] || { echo "SKIP: no second level"; exit 0; }

export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
SAVE="$WORK/data/holly-hollow/progress"

start_xvfb

# pick_in_menu SHOT [KEY ...]: from the title to the menu, those keys in
# turn, Enter; SHOT is the world that then shows.
pick_in_menu() {
  start_game XDG_DATA_HOME="$XDG_DATA_HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME"
  dismiss_sound_messages
  wait_for_window holly-hollow 30 || fail "the game window did not open"
  sleep 1.5
  for _ in $(seq 1 5); do
    hold_key Return 0.3
    sleep 1
    screenshot menu
    menu_shown menu && break
  done
  menu_shown menu || fail "the menu did not show"
  for key in "${@:2}"; do
    hold_key "$key" 0.2
    sleep 0.2
  done
  hold_key Return 0.2
  # The level's name card shows for its first 3.5 s; the pictures compared
  # are taken once it has gone, however late the first picture came.
  sleep 5
  screenshot "$1"
  expect_world "$1"
  hold_key Escape 0.5
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$1: exit status $status"
}

differing() {
  compare -metric AE -fuzz 5% "$WORK/$1.png" "$WORK/$2.png" -crop 640x400+0+0 null: 2>&1 | cut -d' ' -f1
}

# play_copy build|installed: the whole story with that copy of the game.
play_copy() {
  use_copy "$1"
  rm -rf "$WORK/data"
  # A save of six bytes that once hung the library's parser (and so every
  # goal reached): it is named and replaced by the good save.
  mkdir -p "$(dirname "$SAVE")"
  printf '\xfd\xbf\xbf\xbf\xbf\xbf' >"$SAVE"
  # The replay runs as fast as it can; it leaves through the menu at its end.
  start_game_with -- --replay "$SOURCE_DIR/tests/fixtures/replays/village-to-goal.txt" --trace-every 100000
  dismiss_sound_messages
  status=$(wait_exit 120)
  [ "$status" = "0" ] || fail "$COPY: the replay to the village's goal ended with $status"
  grep -q 'not saved' "$WORK/game.out" && fail "$COPY: the goal's progress was not saved: $(cat "$WORK/game.out")"
  [ -s "$SAVE" ] || fail "$COPY: no saved progress in $SAVE"
  grep -Eq '^level *= *level2.txt$' "$SAVE" || fail "$COPY: the save does not open the second level: $(cat "$SAVE")"

  pick_in_menu "$COPY-loaded"
  pick_in_menu "$COPY-new-game" Up
  grep -q 'saved progress' "$WORK/game.out" && fail "$COPY: a good save was reported: $(cat "$WORK/game.out")"
  rm "$SAVE"
  pick_in_menu "$COPY-load-without-save" Down

  far=$(differing "$COPY-loaded" "$COPY-new-game")
  near=$(differing "$COPY-load-without-save" "$COPY-new-game")
  echo "$COPY: pixels differing: second level / village $far, Load Game without a save / New Game $near"
  [ "$far" -gt 100000 ] || fail "$COPY: Load Game did not open another level ($far pixels differ from the village)"
  [ "$near" -lt 30000 ] || fail "$COPY: without a save Load Game is not the village ($near pixels differ)"
}

play_copy build
play_copy installed
echo "PASS"
