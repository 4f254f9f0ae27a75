#!/bin/bash
# Pause in a real window: P pauses (a "Paused" box over the world, which
# stands still), P goes on; the window losing the focus pauses too, and a
# click goes on. The play is recorded, and its replay (headless) ends where
# the recording game ended. Screenshots: paused, paused-later, focus-lost.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }

# The "Paused" box: dark slate blue in the middle of the world view.
box_shown() {
  [ "$(colour_count "$1" 200x40+220+170 72,61,139)" -gt 4000 ]
}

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

# P in mid-walk: the box shows, and the world stands still behind it.
xdotool keydown Right
sleep 0.6
hold_key p 0.2
xdotool keyup Right
sleep 0.5
screenshot paused
box_shown paused || fail "P showed no Paused box"
sleep 1.5
screenshot paused-later
[ "$(compare -metric AE "$WORK/paused.png" "$WORK/paused-later.png" null: 2>&1)" = "0" ] ||
  fail "the world moved while paused"
hold_key p 0.2
sleep 1
screenshot going-on
box_shown going-on && fail "P did not go on"

# The focus goes to another window: the game pauses; a click goes on.
xmessage -geometry +10+10 "another window" &
other=$!
for _ in $(seq 1 50); do
  window=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no other window"
xdotool windowfocus "$window"
sleep 0.8
kill "$other" 2>/dev/null
wait "$other" 2>/dev/null
sleep 0.5
screenshot focus-lost
box_shown focus-lost || fail "losing the focus did not pause the game"
click 320 240
sleep 1
screenshot after-click
box_shown after-click && fail "a click did not go on"
hold_key Left 0.5
sleep 0.5
hold_key Escape 0.5
status=$(wait_exit 15)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"

grep -q ' pause$' "$WORK/play.rec" || fail "the recording marks no pause"
grep -q ' focus-lost$' "$WORK/play.rec" || fail "the recording has no focus loss"
recorded=$(grep '^end ' "$WORK/game.out" | tail -n 1)
[ -n "$recorded" ] || fail "the recording game printed no end state"
(cd "$SOURCE_DIR" && timeout 120 "$GAME" --replay "$WORK/play.rec" --headless --trace-every 100000) \
  >"$WORK/replay.out" 2>&1 || fail "the replay failed: $(tail -n 3 "$WORK/replay.out")"
replayed=$(grep '^end ' "$WORK/replay.out" | tail -n 1)
[ "$recorded" = "$replayed" ] || fail "the paused play replayed to another end:
  recorded: $recorded
  replayed: $replayed"
echo "PASS"
