#!/bin/bash
# The sound effects are heard. ALSA writes everything the game plays into a
# file (as in test-music.sh). The game runs on a copy of the data whose game
# song is one silent bar and whose campaign starts with the Archers' Gallery, so
# the level itself is silent: walking to the first crate adds no sound, and
# the push does. The capture is cut at the moments of the play (the null
# device is not paced, so the cuts come from the file's size) and measured
# with sox.
. "$(dirname "$0")/lib.sh" "$@"

for tool in sox xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
level_data_present || fail "the level's data files are missing"

# The data: everything shipped, but a silent game song and a campaign of the
# gallery alone.
DATA_TOP=$WORK/game
mkdir -p "$DATA_TOP/Data/Music" "$DATA_TOP/Data/Levels"
for folder in GFX Sounds; do ln -s "$SOURCE_DIR/Data/$folder" "$DATA_TOP/Data/$folder"; done
cp "$SOURCE_DIR/Data/Music/sleighrd.mid" "$DATA_TOP/Data/Music/"
printf 'MThd\0\0\0\6\0\0\0\1\1\340MTrk\0\0\0\5\217\0\377\57\0' >"$DATA_TOP/Data/Music/CarolOfTheBells1.mid"
cp "$SOURCE_DIR"/Data/Levels/level3*.txt "$DATA_TOP/Data/Levels/"
printf '# the gallery alone\nlevel3.txt\n' >"$DATA_TOP/Data/Levels/campaign.txt"

CAPTURE="$WORK/capture.raw"
cat >"$WORK/alsa.conf" <<EOF2
pcm.!default { type file; slave { pcm { type null } }; file "$CAPTURE"; format "raw" }
EOF2
size() { stat -c %s "$CAPTURE" 2>/dev/null || echo 0; }
rms() {
  from=$(( $1 / 4 * 4 )); to=$(( $2 / 4 * 4 ))
  [ "$to" -gt "$from" ] || { echo 0; return; }
  tail -c +$((from + 1)) "$CAPTURE" | head -c $((to - from)) >"$WORK/part.raw"
  sox -t raw -r 44100 -e unsigned-integer -b 16 -c 2 -L "$WORK/part.raw" -n stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

start_xvfb
SOURCE_DIR=$DATA_TOP start_game ALSA_CONFIG_PATH="$WORK/alsa.conf"
wait_for_window holly-hollow 30 || fail "the game window did not open"
no_message_within 2 || fail "a message box showed: $(next_message 1)"
sleep 1
for _ in $(seq 1 5); do
  hold_key Return 0.3
  sleep 1
  screenshot menu
  menu_shown menu && break
done
menu_shown menu || fail "the menu did not show"
click 330 404
sleep 3
screenshot start
menu_shown start && fail "the menu is still shown after New Game"

# To the first crate: west, north through the door, east along the crates.
quiet_from=$(size)
hold_key Left 3.2
hold_key Up 1.4
hold_key Right 2
quiet_to=$(size)
xdotool keydown Right
sleep 0.1
xdotool keydown space
sleep 0.3
xdotool keyup space
sleep 0.15
xdotool keyup Right
sleep 1
pushed_to=$(size)
screenshot pushed

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"

quiet=$(rms "$quiet_from" "$quiet_to")
push=$(rms "$quiet_to" "$pushed_to")
echo "walking: RMS $quiet; the push: RMS $push"
above 0.002 "$quiet" || fail "the walk to the crate is not silent: RMS $quiet"
above "$push" 0.005 || fail "the push is not heard: RMS $push"
echo "PASS"
