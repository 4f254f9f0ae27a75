#!/bin/bash
# A play recorded in a real window replays headless to the same end: the
# elf's and every character's and block's places and states, and the last
# picture, as the recording game printed them when its game loop ended.
. "$(dirname "$0")/lib.sh" "$@"

start_xvfb
# The game with --record, started as start_game does, so the clean-up ends it.
start_game_with -- --record "$WORK/play.rec"
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5
hold_key Return 0.3
sleep 0.5
click 330 404
sleep 2
# Walk: east, south, a diagonal, then stand a while so the characters move.
hold_key Right 1.2
hold_key Down 0.6
xdotool keydown Up keydown Left
sleep 0.4
xdotool keyup Left keyup Up
sleep 1.5
hold_key Escape 0.5
status=$(wait_exit 15)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"

[ -s "$WORK/play.rec" ] || fail "no recording written"
head -n 1 "$WORK/play.rec" | grep -q '^# holly-hollow recording 1$' || fail "the recording has no header"
grep -q ' down RIGHT$' "$WORK/play.rec" || fail "the walk east is not in the recording"
tail -n 1 "$WORK/play.rec" | grep -Eq '^[0-9]+ end$' || fail "the recording has no end line"
recorded=$(grep '^end ' "$WORK/game.out" | tail -n 1)
[ -n "$recorded" ] || fail "the recording game printed no end state"

(cd "$SOURCE_DIR" && timeout 120 "$GAME" --replay "$WORK/play.rec" --headless --trace-every 100000) \
  >"$WORK/replay.out" 2>&1 || fail "the replay failed: $(tail -n 3 "$WORK/replay.out")"
replayed=$(grep '^end ' "$WORK/replay.out" | tail -n 1)
echo "recorded: $(echo "$recorded" | cut -c1-90)..."
echo "replayed: $(echo "$replayed" | cut -c1-90)..."
[ "$recorded" = "$replayed" ] || fail "the replay ended elsewhere:
  recorded: $recorded
  replayed: $replayed"
# The elf did walk.
echo "$recorded" | grep -q ' elf 576 592 ' && fail "the elf never moved"
echo "PASS"
