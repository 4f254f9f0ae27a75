#!/bin/bash
# The campaign's end in a real window: a campaign whose list names only the
# Frozen Cloister, played along its recorded route to the keeper; Enter after
# the quest brings the closing picture (a night sky, the gold greeting and
# the run's totals in white) in place of the world, and the totals the game
# reports are those of the play: never caught, one friend, the time from New
# Game to that Enter.
. "$(dirname "$0")/lib.sh" "$@"

[ -s "$SOURCE_DIR/Data/Levels/level4.txt" ] || { echo "SKIP: no level data"; exit 0; }

# A data tree with the shipped pictures, songs and sounds and a one-level list.
TREE="$WORK/tree"
mkdir -p "$TREE/Data/Levels"
for folder in GFX Music Sounds; do
  ln -s "$SOURCE_DIR/Data/$folder" "$TREE/Data/$folder"
done
cp "$SOURCE_DIR"/Data/Levels/level4*.txt "$TREE/Data/Levels/"
printf 'level4.txt\n' >"$TREE/Data/Levels/campaign.txt"

# The level's recorded route up to its quest, then Enter 1.5 s after its
# last step, and the closing picture left standing. A replay runs its game
# clock as fast as the passes go, so the recording ends only at the clock's
# far end (--until keeps the replay going that far, past the minute after
# its last input where a replay otherwise stops): the test stops the game
# itself.
sed -n '/^[0-9]/p' "$SOURCE_DIR/tests/fixtures/replays/level4-cloister.txt" | grep -v ' end$' >"$WORK/play.rec.body"
enter=$(( $(tail -n 1 "$WORK/play.rec.body" | cut -d' ' -f1) + 1500 ))
{
  echo '# holly-hollow recording 1'
  cat "$WORK/play.rec.body"
  echo "$enter down ENTER"
  echo "$((enter + 200)) up ENTER"
  echo '2147483647 end'
} >"$WORK/play.rec"

start_xvfb
GAME_FOLDER="$TREE" start_game_with -- --replay "$WORK/play.rec" --until 2147483647 --trace-every 100000
wait_for_window holly-hollow 30 || fail "the game window did not open"

totals=""
for _ in $(seq 1 300); do
  totals=$(grep '^campaign-end ' "$WORK/game.out")
  [ -n "$totals" ] && break
  game_ended && break
  sleep 0.1
done
[ -n "$totals" ] || fail "the campaign did not end"
echo "$totals"
sleep 1.5
screenshot closing

# The sky's top row is the night's darkest blue; the greeting is gold, the
# totals (rows 130 to 197) white, over the whole picture's width.
[ "$(pixel closing 2 0)" = "10,10,60" ] || fail "no night sky at the top: $(pixel closing 2 0)"
gold=$(colour_count closing 640x32+0+30 255,215,0)
white=$(colour_count closing 640x68+0+130 255,255,255)
echo "greeting $gold gold pixels, totals $white white pixels"
[ "$gold" -gt 3000 ] || fail "no greeting in gold"
[ "$white" -gt 2000 ] || fail "no totals in white"

# The totals are the play's: caught never, one friend, and the time from
# New Game (chosen at 100) to the Enter after the quest.
set -- $totals
[ "$5" = "0" ] || fail "times caught $5, wanted 0"
[ "$7" = "1" ] || fail "friends talked to $7, wanted 1"
[ "$3" = "$((enter - 100))" ] || fail "time $3 ms, wanted $((enter - 100))"

# The closing picture stands until Escape (here the quit signal, which
# holds it); then the game ends as Escape ends it.
game_ended && fail "the game ended at the closing picture by itself"
kill -TERM "$GAME_PID"
status=$(wait_exit 20)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
