#!/bin/bash
# The X server dies under a recording game, ten times at different moments
# (the title, the menu, play, the elf walking): every time the game ends with
# one line saying the display was lost and exit status 1, never a signal,
# and its recording ends with its end line and replays headless.
. "$(dirname "$0")/lib.sh" "$@"

moments=(title menu game walking walking game menu walking title walking)
for round in "${!moments[@]}"; do
  moment=${moments[$round]}
  start_xvfb
  rec="$WORK/lost-$round.rec"
  start_game_with -- --record "$rec"
  wait_for_window holly-hollow 30 || fail "round $round: the game window did not open"
  sleep 1
  case $moment in
    menu) hold_key Return 0.3; sleep 0.8 ;;
    game) hold_key Return 0.3; sleep 0.8; click 330 404; sleep 1.5 ;;
    walking) hold_key Return 0.3; sleep 0.8; click 330 404; sleep 1.5; xdotool keydown Right; sleep 0.5 ;;
  esac
  kill -9 "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
  status=$(wait_exit 15)
  [ "$status" = "running" ] && fail "round $round ($moment): the game did not end"
  [ "$status" -ge 128 ] && fail "round $round ($moment): the game died of signal $((status - 128))"
  [ "$status" = "1" ] || fail "round $round ($moment): exit status $status, wanted 1"
  grep -q '^holly-hollow: the X display was lost; the game ends$' "$WORK/game.out" ||
    fail "round $round ($moment): no line saying the display was lost"
  grep -Eq 'ERROR: AddressSanitizer|runtime error|Segmentation|Aborted' "$WORK/game.out" &&
    fail "round $round ($moment): $(grep -E 'Sanitizer|runtime error' "$WORK/game.out" | head -n 2)"
  tail -n 1 "$rec" | grep -Eq '^[0-9]+ end$' || fail "round $round ($moment): the recording has no end line"
  (cd "$SOURCE_DIR" && timeout 120 "$GAME" --replay "$rec" --headless --trace-every 100000) \
    >"$WORK/replay.out" 2>&1 || fail "round $round ($moment): the recording does not replay"
  echo "round $round ($moment): exit 1, the line said, the recording whole"
done
echo "PASS"
