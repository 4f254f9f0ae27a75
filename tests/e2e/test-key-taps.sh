#!/bin/bash
# Short key taps in a real window: every tap reaches the game. Fifteen taps of
# Down of 80 ms in the menu are all in the recording, and an Escape pressed
# and let go at once in play ends the game and the program (as a held one
# does), with a recording that replays headless to the same end.
. "$(dirname "$0")/lib.sh" "$@"

start_xvfb
start_game_with -- --record "$WORK/play.rec"
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5
hold_key Return 0.3
sleep 1
# The menu: fifteen taps of Down, 80 ms each, then the highlight back up to
# "New Game" the same way, and Enter.
for i in $(seq 15); do
  hold_key Down 0.08
  sleep 0.08
done
# The recording is flushed every half second: the last taps reach the file
# within a second.
sleep 1
downs=$(grep -c ' down DOWN$' "$WORK/play.rec")
[ "$downs" = "15" ] || fail "15 taps of Down in the menu, $downs recorded"
click 330 404
sleep 2
hold_key Right 0.8
sleep 0.3
# Escape pressed and let go with no time between: one X event each.
xdotool key Escape
status=$(wait_exit 15)
[ "$status" = "0" ] || fail "a tap of Escape in play: exit status $status, wanted 0 (the program ends)"
grep -q ' down ESC$' "$WORK/play.rec" || fail "the Escape is not in the recording"
recorded=$(grep '^end ' "$WORK/game.out")
[ "$(echo "$recorded" | wc -l)" = "1" ] || fail "the game ended more than once: $recorded"

(cd "$SOURCE_DIR" && timeout 120 "$GAME" --replay "$WORK/play.rec" --headless --trace-every 100000) \
  >"$WORK/replay.out" 2>&1 || fail "the replay failed: $(tail -n 3 "$WORK/replay.out")"
replayed=$(grep '^end ' "$WORK/replay.out")
echo "recorded: $(echo "$recorded" | cut -c1-90)..."
echo "replayed: $(echo "$replayed" | cut -c1-90)..."
[ "$recorded" = "$replayed" ] || fail "the replay ended elsewhere:
  recorded: $recorded
  replayed: $replayed"
echo "PASS"
