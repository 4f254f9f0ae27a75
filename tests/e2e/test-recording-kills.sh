#!/bin/bash
# A recording survives the ways a game ends that are not Escape. A table of
# signals at several moments: SIGINT, SIGTERM and SIGHUP end the game as
# Escape does (exit status 0, the recording ends with its end line, no
# shared-memory segment of the display left behind, and it replays headless
# to the same end); SIGKILL keeps what was played up to the last half
# second. Then a filesystem that fills up while the game records: the game
# says so naming the file and ends with status 1.
. "$(dirname "$0")/lib.sh" "$@"

# start_recording FILE: the game recording into FILE, as start_game runs it.
start_recording() {
  start_game_with -- --record "$1"
  wait_for_window holly-hollow 30 || fail "the game window did not open"
  # Without a sound device the game may first say so in two message boxes.
  for _ in 1 2; do poll_message 2 >/dev/null || break; done
  sleep 1
}

to_menu() { hold_key Return 0.3; sleep 0.8; }
to_game() { to_menu; click 330 404; sleep 1.5; }

# shm_left PID: the System V shared-memory segments PID made that remain.
shm_left() { ipcs -m -p | awk -v pid="$1" '$3 == pid' | wc -l; }

start_xvfb
cases=(
  "INT|title"
  "TERM|menu"
  "INT|game"
  "TERM|walking"
  "HUP|walking"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r signal moment <<<"$entry"
  rec="$WORK/$signal-$moment.rec"
  start_recording "$rec"
  pid=$GAME_PID
  case $moment in
    menu) to_menu ;;
    game) to_game ;;
    walking) to_game; xdotool keydown Right; sleep 0.7 ;;
  esac
  kill -s "$signal" "$pid"
  status=$(wait_exit 10)
  xdotool keyup Right
  [ "$status" = "0" ] || fail "$signal on the $moment: exit status $status, wanted 0"
  [ "$(shm_left "$pid")" = "0" ] || fail "$signal on the $moment: shared memory left behind"
  head -n 1 "$rec" | grep -q '^# holly-hollow recording 1$' || fail "$signal on the $moment: no header"
  tail -n 1 "$rec" | grep -Eq '^[0-9]+ end$' || fail "$signal on the $moment: no end line"
  recorded=$(grep '^end ' "$WORK/game.out" | tail -n 1)
  (cd "$SOURCE_DIR" && timeout 60 "$GAME" --replay "$rec" --headless --trace-every 100000) \
    >"$WORK/replay.out" 2>&1 || fail "$signal on the $moment: the replay failed or hung: $(tail -n 3 "$WORK/replay.out")"
  replayed=$(grep '^end ' "$WORK/replay.out" | tail -n 1)
  [ "$recorded" = "$replayed" ] || fail "$signal on the $moment: the replay ended elsewhere:
  recorded: $recorded
  replayed: $replayed"
  echo "ok: SIG$signal on the $moment: status 0, recording whole ($(wc -l <"$rec") lines), replays the same"
done

# SIGKILL cannot be caught: what was played until the last flush is kept.
rec="$WORK/kill.rec"
start_recording "$rec"
to_game
xdotool keydown Right
sleep 1.5
pid=$GAME_PID
kill -KILL "$pid"
wait_exit 10 >/dev/null
xdotool keyup Right
# A killed game cannot give back the display's shared memory: the test does.
ipcs -m -p | awk -v pid="$pid" '$3 == pid { print $1 }' | xargs -r -n 1 ipcrm -m
grep -q ' down RIGHT$' "$rec" || fail "SIGKILL: the walk pressed 1.5 s before is lost: $(cat "$rec")"
(cd "$SOURCE_DIR" && timeout 60 "$GAME" --replay "$rec" --headless --trace-every 100000) \
  >"$WORK/replay.out" 2>&1 || fail "SIGKILL: the cut recording does not replay: $(tail -n 3 "$WORK/replay.out")"
echo "ok: SIGKILL while walking: $(wc -l <"$rec") lines kept, they replay"

# A filesystem that fills up while the game records (needs a tmpfs mount,
# so only where the test may mount one).
full="$WORK/full"
mkdir -p "$full"
if mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
  trap 'umount "$full" 2>/dev/null; cleanup' EXIT
  # The filesystem counts whole pages: fill all but one, which the first
  # lines fit in and the pointer's wandering below overflows.
  dd if=/dev/zero of="$full/filler" bs=4k count=15 2>/dev/null
  start_recording "$full/play.rec"
  to_game
  for i in $(seq 1 300); do xdotool mousemove $((100 + i % 200)) $((100 + i % 150)); sleep 0.01; done
  sleep 1
  hold_key Escape 0.5
  status=$(wait_exit 15)
  umount "$full"
  [ "$status" = "1" ] || fail "full filesystem: exit status $status, wanted 1"
  grep -q "^holly-hollow: cannot write the recording $full/play.rec: No space left on device$" \
    "$WORK/game.out" || fail "full filesystem: no message naming the file"
  echo "ok: full filesystem: said naming the file, exit status 1"
else
  echo "skipped: full filesystem (cannot mount a tmpfs here)"
fi
echo "PASS"
