#!/bin/bash
# How much of a core the game takes in a real window: on the title, in the
# menu, and in the game with the elf walking, each over HOLLY_CPU_SECONDS
# (default 30) of the game process's own CPU time from /proc (other programs
# on the machine do not count). Prints the figures; fails only far above the
# targets (at most 5 % on the title and in the menu, 10 % walking), since a
# busy machine can stretch them.
. "$(dirname "$0")/lib.sh" "$@"
seconds=${HOLLY_CPU_SECONDS:-30}
ticks=$(getconf CLK_TCK)

# cpu_ticks: the game's utime + stime so far, in clock ticks.
cpu_ticks() {
  # The command name may hold blanks; the fields after its ')' are fixed.
  sed 's/.*) //' "/proc/$GAME_PID/stat" | awk '{ print $12 + $13 }'
}

# share_over SECONDS: the game's CPU time over that much wall time, as a
# percentage of one core.
share_over() {
  before=$(cpu_ticks); start=$(date +%s.%N)
  sleep "$1"
  after=$(cpu_ticks); end=$(date +%s.%N)
  awk -v t="$((after - before))" -v hz="$ticks" -v s="$start" -v e="$end" \
    'BEGIN { printf "%.1f", 100 * t / hz / (e - s) }'
}

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 15 || fail "the game window did not open"
sleep 1.5
title=$(share_over "$seconds")
echo "title: $title % of a core over $seconds s"

hold_key Return 0.3
sleep 1
xdotool mousemove 600 300
sleep 0.5
menu=$(share_over "$seconds")
echo "menu: $menu % of a core over $seconds s"

click 330 404
sleep 2
# Walk east and west along the village path for the whole time.
(
  end=$((SECONDS + seconds + 1))
  while [ "$SECONDS" -lt "$end" ]; do
    xdotool keydown Right; sleep 1.5; xdotool keyup Right
    xdotool keydown Left; sleep 1.5; xdotool keyup Left
  done
) &
walker=$!
walking=$(share_over "$seconds")
wait "$walker"
echo "game, elf walking: $walking % of a core over $seconds s"

hold_key Escape 0.5
status=$(wait_exit 15)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
awk -v t="$title" -v m="$menu" -v w="$walking" 'BEGIN { exit !(t < 25 && m < 25 && w < 50) }' ||
  fail "far above the targets: title $title %, menu $menu %, walking $walking %"
echo "PASS"
