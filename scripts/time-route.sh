#!/bin/bash
# Times a level played along its route in a real window: the key holds of
# a recorded play (tests/fixtures/replays) sent with xdotool at their
# times, in a fresh Xvfb, from the click on "New Game" until the quest's
# banner shows. Usage: time-route.sh BUILD_DIR SOURCE_DIR REPLAY [LEVEL_FILE]
. "$(dirname "$0")/../tests/e2e/lib.sh" "$1" "$2"
. "$(dirname "$0")/../tests/e2e/screens-lib.sh"
REPLAY=$3; LEVEL=${4:-}
if [ -n "$LEVEL" ]; then
  printf '#!/bin/sh\nexec %s --level %s\n' "$GAME" "$LEVEL" >"$WORK/game.sh"; chmod +x "$WORK/game.sh"; GAME="$WORK/game.sh"
fi
start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "no window"
sleep 1.5
for _ in 1 2 3 4 5; do hold_key Return 0.3; sleep 1; screenshot menu; menu_shown menu && break; done
click 330 404
sleep 0.2
start=$(date +%s.%N)
# the replay's events from stamp 300 on, at their times after the click (stamp 130)
grep -v '^#' "$REPLAY" | awk '$1 >= 300 && $2 != "end" && $2 != "pointer" {print}' >"$WORK/events"
keyname() { case $1 in LEFT) echo Left;; RIGHT) echo Right;; UP) echo Up;; DOWN) echo Down;; SPACE) echo space;; ENTER) echo Return;; esac; }
while read -r stamp what key; do
  due=$(awk -v s="$start" -v t="$stamp" 'BEGIN { printf "%.3f", s + (t - 130) / 1000 }')
  now=$(date +%s.%N)
  wait=$(awk -v d="$due" -v n="$now" 'BEGIN { w = d - n; print (w > 0 ? w : 0) }')
  sleep "$wait"
  if [ "$what" = down ]; then xdotool keydown "$(keyname "$key")"; else xdotool keyup "$(keyname "$key")"; fi
done <"$WORK/events"
for i in $(seq 1 40); do
  screenshot goal
  gold=$(colour_count goal 520x140+60+40 255,215,0)
  if [ "$gold" -gt 500 ]; then
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" -v r="$(basename "$REPLAY")" 'BEGIN { printf "%s: quest done %.1f s after New Game\n", r, e - s }'
    hold_key Escape 0.5; wait_exit 10 >/dev/null; exit 0
  fi
  sleep 0.25
done
fail "$(basename "$REPLAY"): no quest banner"
