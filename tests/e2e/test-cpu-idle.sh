#!/bin/bash
# ctest: timing
# How much of a core the game takes in a real window: on the title, in the
# menu, and in the game with the elf walking and standing still, from the
# game process's own CPU time in /proc (other programs on the machine do not
# count); beside the last two, the X server's share, which shows what the
# game sends it. Each share is
# sampled for HOLLY_CPU_MIN_SECONDS (default 5) and longer, up to
# HOLLY_CPU_SECONDS (default 30), only while it is not yet clearly below its
# limit. Prints the figures; fails only far above the targets (at most 5 % on
# the title and in the menu, 10 % walking), since a busy machine can stretch
# them. HOLLY_CPU_MIN_SECONDS=30 measures each share over the whole 30 s.
. "$(dirname "$0")/lib.sh" "$@"
seconds=${HOLLY_CPU_SECONDS:-30}
least=${HOLLY_CPU_MIN_SECONDS:-5}
[ "$least" -le "$seconds" ] || least=$seconds
ticks=$(getconf CLK_TCK)

# cpu_ticks [PID]: the game's (or PID's) utime + stime so far, in clock ticks.
cpu_ticks() {
  # The command name may hold blanks; the fields after its ')' are fixed.
  sed 's/.*) //' "/proc/${1:-$GAME_PID}/stat" | awk '{ print $12 + $13 }'
}

# share_below LIMIT: the game's CPU time as a percentage of one core, over
# at least $least seconds of wall time. Sampling goes on, a second at a
# time up to $seconds, while the share so far is above half the limit: the
# game's load on one screen is steady, so a share that far below the limit
# will not climb to it, and one nearer gets the whole time. Prints "SHARE over S s".
share_below() {
  before=$(cpu_ticks); xbefore=$(cpu_ticks "$XVFB_PID"); start=$(date +%s.%N)
  sleep "$least"
  waited=$least
  while :; do
    after=$(cpu_ticks); xafter=$(cpu_ticks "$XVFB_PID"); end=$(date +%s.%N)
    share=$(awk -v t="$((after - before))" -v hz="$ticks" -v s="$start" -v e="$end" \
      'BEGIN { printf "%.1f", 100 * t / hz / (e - s) }')
    xshare=$(awk -v t="$((xafter - xbefore))" -v hz="$ticks" -v s="$start" -v e="$end" \
      'BEGIN { printf "%.1f", 100 * t / hz / (e - s) }')
    if [ "$waited" -ge "$seconds" ] || awk -v p="$share" -v l="$1" 'BEGIN { exit !(p < l / 2) }'; then
      break
    fi
    sleep 1
    waited=$((waited + 1))
  done
  echo "$share over $waited s (X server $xshare %)"
}

start_xvfb
start_game
dismiss_sound_messages
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5
title=$(share_below 25)
echo "title: ${title/ over/ % of a core over}"
title=${title%% *}

hold_key Return 0.3
sleep 1
xdotool mousemove 600 300
sleep 0.5
menu=$(share_below 25)
echo "menu: ${menu/ over/ % of a core over}"
menu=${menu%% *}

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
# Beside the walking game, over the same seconds, the peer shows a still
# picture at the game's rate, depth and scale on an X server of its own (on
# the game's, its window would take the keys): what any program showing
# this picture must spend, taken under the same load on the machine.
peer=""
if [ -x "$BUILD_DIR/peer-present" ]; then
  Xvfb -displayfd 4 -screen 0 640x480x24 -nolisten tcp 4>"$WORK/peer-display" >/dev/null 2>&1 &
  peer_xvfb=$!
  EXTRA_PIDS="$peer_xvfb"
  for _ in $(seq 1 100); do [ -s "$WORK/peer-display" ] && break; sleep 0.05; done
  (cd "$SOURCE_DIR" && DISPLAY=":$(head -n 1 "$WORK/peer-display")" \
    "$BUILD_DIR/peer-present" "$((least > 2 ? least - 1 : 1))" >"$WORK/peer.out" 2>&1) &
  peer=$!
  EXTRA_PIDS="$EXTRA_PIDS $peer"
fi
walking=$(share_below 50)
kill "$walker" 2>/dev/null
wait "$walker" 2>/dev/null
xdotool keyup Right keyup Left
echo "game, elf walking: ${walking/ over/ % of a core over}"
walking=${walking%% *}
# Without a sound device no song is played and nothing else needs the
# library's timer: in play the game runs its own thread and the library's X
# input thread, and no timer thread wakes for a silent song.
threads=$(ls "/proc/$GAME_PID/task" | wc -l)
echo "game threads in play: $threads"
if grep -q "Attempting to run without sound" "$WORK/game.out"; then
  [ "$threads" -eq 2 ] || fail "without sound the game runs $threads threads in play, wanted 2"
fi
if [ -n "$peer" ]; then
  wait "$peer"
  kill "$peer_xvfb" 2>/dev/null
  peer_share=$(awk '/^peer:/ { print $2 }' "$WORK/peer.out")
  if [ -n "$peer_share" ]; then
    echo "peer beside it: $peer_share % of a core; game / peer $(awk -v g="$walking" -v p="$peer_share" 'BEGIN { printf "%.2f", g / p }')"
  else
    echo "peer beside it: no figure ($(head -c 200 "$WORK/peer.out"))"
  fi
fi

# Standing still: the camera rests while the village's characters go on.
sleep 1
standing=$(share_below 50)
echo "game, elf standing: ${standing/ over/ % of a core over}"
standing=${standing%% *}

hold_key Escape 0.5
status=$(wait_exit 15)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
awk -v t="$title" -v m="$menu" -v w="$walking" -v s="$standing" 'BEGIN { exit !(t < 25 && m < 25 && w < 50 && s < 50) }' ||
  fail "far above the targets: title $title %, menu $menu %, walking $walking %, standing $standing %"
echo "PASS"
