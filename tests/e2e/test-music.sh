#!/bin/bash
# ctest: timing
# The music really plays. ALSA is pointed at a configuration whose default
# device writes everything into a file (over a null device), so the game
# finds a sound card: it starts without a message, and Allegro's software
# MIDI synthesiser plays the songs with the freepats patches named by the
# allegro.cfg the build wrote beside the executable. The capture is cut at
# the moments the screens change and measured with sox:
#   - the title song sounds, with its bright tambourine "sleigh bells";
#   - the menu is silent (the title song has stopped);
#   - after "New Game" the game song sounds, and it is another song: it has
#     no tambourine.
# The null device is not paced, so the capture runs ahead of real time; the
# cuts are taken from the file's size at each moment, with a margin.
. "$(dirname "$0")/lib.sh" "$@"

for tool in sox xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
[ -s "$BUILD_DIR/allegro.cfg" ] ||
  fail "no allegro.cfg beside the game (the build writes it when freepats is installed)"
level_data_present || fail "the level's data files are missing"

CAPTURE="$WORK/capture.raw"
cat >"$WORK/alsa.conf" <<EOF
pcm.!default { type file; slave { pcm { type null } }; file "$CAPTURE"; format "raw" }
EOF
BYTES_PER_SECOND=$((44100 * 4))  # 16-bit stereo

size() { stat -c %s "$CAPTURE" 2>/dev/null || echo 0; }

# rms FROM TO [sox effect ...]: RMS amplitude of the capture between two
# byte offsets, after the given effect (e.g. a high-pass filter).
rms() {
  from=$(( $1 / 4 * 4 )); to=$(( $2 / 4 * 4 )); shift 2
  [ "$to" -gt "$from" ] || { echo 0; return; }
  tail -c +$((from + 1)) "$CAPTURE" | head -c $((to - from)) >"$WORK/part.raw"
  sox -t raw -r 44100 -e unsigned-integer -b 16 -c 2 -L "$WORK/part.raw" -n "$@" stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'
}

above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

start_xvfb
start_game ALSA_CONFIG_PATH="$WORK/alsa.conf"
wait_for_window holly-hollow 30 || fail "the game window did not open"
# With a sound device the start-up shows no message at all.
no_message_within 2 || fail "a message box showed: $(next_message 1)"

# The title: let its song play, then leave with Return.
sleep 2
title_end=$(size)
hold_key Return 0.3
left_title=$(size)

# The menu: wait for it and click "New Game".
shown=no
for pass in $(seq 1 20); do
  game_ended && fail "the game ended in the menu"
  screenshot "menu$pass"
  if menu_shown "menu$pass"; then shown=yes; break; fi
  sleep 0.3
done
[ "$shown" = yes ] || fail "the menu did not show"
sleep 0.5
menu_end=$(size)
click 330 404
game_start=$(size)

# The game: its song plays while the level runs.
sleep 4
screenshot game
menu_shown game && fail "the menu is still shown after New Game"
game_end=$(size)

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
grep -q "ERROR:" "$WORK/game.out" && fail "the game printed an error: $(grep ERROR: "$WORK/game.out")"

margin=$BYTES_PER_SECOND
title=$(rms 0 "$title_end")
title_bells=$(rms 0 "$title_end" sinc 7000)
menu=$(rms $((left_title + margin)) "$menu_end")
game=$(rms $((game_start + margin)) "$game_end")
game_bells=$(rms $((game_start + margin)) "$game_end" sinc 7000)
echo "title: RMS $title (above 7 kHz: $title_bells); menu: RMS $menu; game: RMS $game (above 7 kHz: $game_bells)"
echo "captured: title $((title_end / BYTES_PER_SECOND)) s, menu $(((menu_end - left_title) / BYTES_PER_SECOND)) s, game $(((game_end - game_start) / BYTES_PER_SECOND)) s of sound"

[ $((title_end)) -gt $((2 * margin)) ] || fail "too little sound captured during the title"
[ $((game_end - game_start)) -gt $((3 * margin)) ] || fail "too little sound captured during the game"
above "$title" 0.01 || fail "the title is silent: RMS $title"
above "$title_bells" 0.005 || fail "no sleigh bells in the title song: RMS above 7 kHz $title_bells"
if [ $((menu_end - left_title)) -gt $((2 * margin)) ]; then
  above 0.002 "$menu" || fail "the title song goes on in the menu: RMS $menu"
fi
above "$game" 0.01 || fail "the game song is silent: RMS $game"
above "$title_bells" "$(awk -v g="$game_bells" 'BEGIN { print 10 * g }')" ||
  fail "the game plays the title song again: RMS above 7 kHz $game_bells"
echo "PASS"
