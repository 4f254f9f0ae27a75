#!/bin/bash
# The installed game runs from any folder: installed with cmake --install
# into a scratch prefix, and unpacked from the Debian package with
# dpkg-deb -x, each started from an unrelated folder. Each copy shows its
# title, menu and world, plays its songs (captured through ALSA, as in
# test-music.sh) with the patch list installed beside its data, and leaves
# with status 0 on Escape; then it plays the village to its goal (the
# recorded play, in its window) and keeps the progress in the player's data
# folder.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

for tool in sox cpack dpkg-deb; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done

CAPTURE="$WORK/capture.raw"
printf 'pcm.!default { type file; slave { pcm { type null } }; file "%s"; format "raw" }\n' \
  "$CAPTURE" >"$WORK/alsa.conf"
mkdir -p "$WORK/elsewhere"

size() { stat -c %s "$CAPTURE" 2>/dev/null || echo 0; }

# rms FROM TO: RMS amplitude of the capture between two byte offsets.
rms() {
  from=$(( $1 / 4 * 4 )); to=$(( $2 / 4 * 4 ))
  [ "$to" -gt "$from" ] || { echo 0; return; }
  tail -c +$((from + 1)) "$CAPTURE" | head -c $((to - from)) >"$WORK/part.raw"
  sox -t raw -r 44100 -e unsigned-integer -b 16 -c 2 -L "$WORK/part.raw" -n stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'
}
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# play_installed COPY EXECUTABLE: one whole run of an installed copy, from
# a folder that holds no Data.
play_installed() {
  copy=$1; executable=$2
  [ -x "$executable" ] || fail "$copy: no executable at $executable"
  data=$(dirname "$executable")/../share/holly-hollow
  [ -s "$data/freepats-gus.cfg" ] || fail "$copy: no patch list beside the installed data"
  [ -e "$(dirname "$executable")/allegro.cfg" ] && fail "$copy: an allegro.cfg lies in the executable's folder"
  rm -f "$CAPTURE"
  printf '#!/bin/sh\ncd "%s" && exec "%s" "$@"\n' "$WORK/elsewhere" "$executable" >"$WORK/run-$copy"
  chmod +x "$WORK/run-$copy"
  GAME="$WORK/run-$copy"

  start_xvfb
  start_game ALSA_CONFIG_PATH="$WORK/alsa.conf"
  wait_for_window holly-hollow 30 || fail "$copy: the game window did not open"
  no_message_within 2 || fail "$copy: a message box showed: $(next_message 1)"
  sleep 1
  screenshot "$copy-title"
  dark=$(count_where "$copy-title" 640x480+0+0 black)
  [ "$dark" -lt 200000 ] || fail "$copy: the title picture is not shown ($dark black pixels)"
  title_end=$(size)

  hold_key Return 0.3
  shown=no
  for _ in $(seq 1 20); do
    game_ended && fail "$copy: the game ended in the menu"
    screenshot "$copy-menu"
    if menu_shown "$copy-menu"; then shown=yes; break; fi
    sleep 0.3
  done
  [ "$shown" = yes ] || fail "$copy: the menu did not show"
  sleep 0.5
  click 330 404
  game_start=$(size)
  sleep 3
  screenshot "$copy-world"
  expect_world "$copy-world"
  game_end=$(size)

  hold_key Escape 0.5
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$copy: exit status $status, wanted 0"
  grep -q "ERROR:\|Failed" "$WORK/game.out" && fail "$copy: the game printed an error: $(grep "ERROR:\|Failed" "$WORK/game.out")"

  title=$(rms 0 "$title_end")
  game=$(rms "$game_start" "$game_end")
  echo "$copy: title RMS $title, game RMS $game"
  above "$title" 0.01 || fail "$copy: the title is silent (RMS $title)"
  above "$game" 0.01 || fail "$copy: the game is silent (RMS $game)"

  save="$XDG_DATA_HOME/holly-hollow/progress"
  rm -f "$save"
  start_game_with ALSA_CONFIG_PATH="$WORK/alsa.conf" -- \
    --replay "$SOURCE_DIR/tests/fixtures/replays/village-to-goal.txt" --trace-every 100000
  status=$(wait_exit 120)
  [ "$status" = "0" ] || fail "$copy: the replay to the village's goal ended with $status"
  grep -Eq '^level *= *level2.txt$' "$save" 2>/dev/null ||
    fail "$copy: the village's goal kept no progress: $(cat "$save" 2>&1) $(cat "$WORK/game.out")"

  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# cmake --install into a scratch prefix.
cmake --install "$BUILD_DIR" --prefix "$WORK/prefix" >"$WORK/install.out" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$WORK/install.out")"
play_installed prefix "$WORK/prefix/bin/holly-hollow"

# The Debian package, unpacked without installing it.
cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.out" 2>&1 ||
  fail "cpack failed: $(tail -n 5 "$WORK/cpack.out")"
deb=$(ls "$WORK"/package/holly-hollow_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"
dpkg-deb -x "$deb" "$WORK/unpacked" || fail "dpkg-deb -x failed"
play_installed package "$WORK/unpacked/usr/games/holly-hollow"
echo "PASS"
