#!/bin/bash
# The window's close button leaves the game as Escape does, on the title, in
# the menu and in the game; Alt+F4 (which reaches the game itself when no
# window manager takes it) does the same. The button is pressed the way a
# window manager presses it: the window gets the WM_DELETE_WINDOW message.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

cc -o "$WORK/close-window" "$SOURCE_DIR/tests/e2e/close-window.c" -lX11 || fail "cannot build close-window"

press_close_button() {
  window=$(xdotool search --classname '^holly-hollow$' | head -n 1)
  [ -n "$window" ] || fail "no game window to close"
  "$WORK/close-window" "$window" || fail "close-window failed"
}

expect_left() {
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$1: the game did not leave (status $status)"
}

restart() {
  start_game
  dismiss_sound_messages
  wait_for_window holly-hollow 30 || fail "the game window did not open"
  sleep 1.5
}

start_xvfb
restart
press_close_button
expect_left "close button on the title"

restart
hold_key Return 0.3
sleep 1
screenshot menu
menu_shown menu || fail "the menu did not show"
press_close_button
expect_left "close button in the menu"

start_game_in_level() {
  restart
  hold_key Return 0.3
  sleep 1
  click 330 404
  sleep 3
  screenshot "$1"
  expect_world "$1"
}

start_game_in_level in-game
press_close_button
expect_left "close button in the game"

start_game_in_level alt-f4
xdotool keydown alt
sleep 0.1
hold_key F4 0.3
xdotool keyup alt
expect_left "Alt+F4 in the game"
echo "PASS"
