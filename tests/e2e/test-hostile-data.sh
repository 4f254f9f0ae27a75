#!/bin/bash
# Hostile data files against the real program: each case is a copy of Data
# in a scratch folder with one file changed, and the game is started there.
# A file the game cannot use must end it with a message naming the file
# (read from the message box) and exit status 1, never a signal and never a
# silent black world; a title picture it cannot use leaves the title dark
# and the game goes on. One case with the data untouched checks the harness.
# A refusal reads the same with or without a window, so one case of each
# kind runs in a window (the dark title, a message box, the world shown) and
# the rest of the table runs headless: a replay that passes the title with
# Enter and clicks "New Game", where the message comes as one line on
# standard error ("holly-hollow: ...") and no box opens.
# HOLLY_HOSTILE_CASES="elf-40000 map-empty" runs only the cases named.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

DATA_SOURCE="$SOURCE_DIR/Data"
level_data_present || fail "the level data is missing from $DATA_SOURCE"
PY=/usr/bin/python3
LEVEL=".//Data//Levels//level1.txt"
# The map the level names: the 13th token of the level file.
MAP=$(tr -s ' \t\r\n' '\n\n\n\n' <"$DATA_SOURCE/Levels/level1.txt" | grep -v '^$' | sed -n 13p)
[ -n "$MAP" ] || fail "no map path in level1.txt"
MAP_FILE=${MAP//\/\//\/}
MAP_FILE=${MAP_FILE#./}

# header_pcx FILE WIDTH HEIGHT: a true-colour PCX header claiming that size,
# followed by 4 KB of pixel runs.
header_pcx() {
  "$PY" - "$1" "$2" "$3" <<'EOF'
import struct, sys
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
header = bytearray(128)
header[0:4] = bytes([10, 5, 1, 8])
struct.pack_into('<4H', header, 4, 0, 0, width - 1, height - 1)
header[65] = 3
struct.pack_into('<H', header, 66, width & 0xFFFF)
open(path, 'wb').write(bytes(header) + b'\xff\x40' * 2048)
EOF
}

# flat_pcx FILE WIDTH HEIGHT: a whole picture of that size, one colour.
flat_pcx() {
  "$PY" -c "from PIL import Image; import sys; Image.new('RGB', (int(sys.argv[2]), int(sys.argv[3])), (40, 90, 160)).save(sys.argv[1])" "$1" "$2" "$3"
}

# absurd_counts FILE: the character count of a level file made 100000000.
absurd_counts() {
  "$PY" - "$1" <<'EOF'
import sys
path = sys.argv[1]
tokens = open(path).read().split()
blocks = int(tokens[13])
tokens[14 + 5 * blocks] = '100000000'
open(path, 'w').write('\n'.join(tokens) + '\n')
EOF
}

# change CASE: alters the scratch copy of Data for one case.
change() {
  data="$CASE_DIR/Data"
  case "$1" in
    untouched) ;;
    title-40000) header_pcx "$data/GFX/title.pcx" 40000 40000 ;;
    title-100-bytes) head -c 100 "$DATA_SOURCE/GFX/title.pcx" >"$data/GFX/title.pcx" ;;
    elf-40000) header_pcx "$data/GFX/elf.pcx" 40000 40000 ;;
    wood-40000) header_pcx "$data/GFX/wood.pcx" 40000 40000 ;;
    tilemap-40000) header_pcx "$data/GFX/tilemap.pcx" 40000 40000 ;;
    elf-16x16) flat_pcx "$data/GFX/elf.pcx" 16 16 ;;
    wood-10x10) flat_pcx "$data/GFX/wood.pcx" 10 10 ;;
    elf-half) head -c $(($(stat -c %s "$DATA_SOURCE/GFX/elf.pcx") / 2)) "$DATA_SOURCE/GFX/elf.pcx" >"$data/GFX/elf.pcx" ;;
    tilemap-half)
      head -c $(($(stat -c %s "$DATA_SOURCE/GFX/tilemap.pcx") / 2)) "$DATA_SOURCE/GFX/tilemap.pcx" \
        >"$data/GFX/tilemap.pcx" ;;
    # A NUL in place of the first run count: every run after it shifts.
    elf-nul) { head -c 128 "$DATA_SOURCE/GFX/elf.pcx"; printf '\0'; tail -c +130 "$DATA_SOURCE/GFX/elf.pcx"; } \
      >"$data/GFX/elf.pcx" ;;
    level-empty) : >"$data/Levels/level1.txt" ;;
    level-word-in-header) sed -i '1s/^\([^ ]*\) [0-9]*/\1 x7/' "$data/Levels/level1.txt" ;;
    level-is-map) cp "$data/Levels/level1map.txt" "$data/Levels/level1.txt" ;;
    level-200mb) truncate -s 200M "$data/Levels/level1.txt" ;;
    level-binary) cp "$DATA_SOURCE/GFX/elf.pcx" "$data/Levels/level1.txt" ;;
    level-folder) rm "$data/Levels/level1.txt" && mkdir "$data/Levels/level1.txt" ;;
    level-absurd-counts) absurd_counts "$data/Levels/level1.txt" ;;
    map-empty) : >"$CASE_DIR/$MAP_FILE" ;;
    map-binary) cp "$DATA_SOURCE/Music/sleighrd.mid" "$CASE_DIR/$MAP_FILE" ;;
    map-folder) rm "$CASE_DIR/$MAP_FILE" && mkdir "$CASE_DIR/$MAP_FILE" ;;
    map-dev-zero) rm "$CASE_DIR/$MAP_FILE" && ln -s /dev/zero "$CASE_DIR/$MAP_FILE" ;;
    *) fail "unknown case $1" ;;
  esac
}

# to_menu NAME: passes the title with Enter and waits for the main menu.
to_menu() {
  for try in $(seq 1 20); do
    hold_key Return 0.3
    sleep 0.3
    screenshot "$1-menu"
    menu_shown "$1-menu" && return 0
  done
  fail "$1: the main menu never showed"
}

# expect_status NAME WANTED: the game's exit status, which must not be a signal.
expect_status() {
  status=$(wait_exit 15)
  [ "$status" = "running" ] && fail "$1: the game did not end"
  [ "$status" -ge 128 ] && fail "$1: the game died of signal $((status - 128))"
  [ "$status" = "$2" ] || fail "$1: exit status $status, wanted $2"
}

# Every case: its name, how it runs (window or headless), where it ends
# ("level": after New Game, "title": the title is dark and the game goes on,
# "plays": a world is shown), and the message the player reads. (The loop's
# variable is not "name", which the helpers of lib.sh set.)
CUT_SHORT="Unusable image (the picture's data ends before its last line (cut short or damaged))"
CASES=(
  "untouched|window|plays|"
  "title-40000|window|title|"
  "title-100-bytes|headless|title|"
  "elf-40000|window|level|Unusable image (larger than 4096 pixels a side):  .//Data//GFX//elf.pcx"
  "wood-40000|headless|level|Unusable image (larger than 4096 pixels a side):  .//Data//GFX//wood.pcx"
  "tilemap-40000|headless|level|Unusable image (larger than 4096 pixels a side):  .//Data//GFX//tilemap.pcx"
  "elf-half|window|level|$CUT_SHORT:  .//Data//GFX//elf.pcx"
  "tilemap-half|headless|level|$CUT_SHORT:  .//Data//GFX//tilemap.pcx"
  "elf-nul|headless|level|$CUT_SHORT:  .//Data//GFX//elf.pcx"
  "elf-16x16|headless|level|Character sheet smaller than 384 x 640:  .//Data//GFX//elf.pcx"
  "wood-10x10|headless|level|Panel smaller than 640 x 85:  .//Data//GFX//wood.pcx"
  "level-empty|headless|level|$LEVEL:1:1: error: the file ends where a word belongs (header name)"
  "level-word-in-header|headless|level|$LEVEL:1:14: error: a number belongs here (header's first value), found 'x7'"
  "level-is-map|headless|level|$LEVEL:1:25: error: cannot open the map file 4: No such file or directory"
  "level-200mb|headless|level|$LEVEL:1:1: error: the file holds 209715200 bytes, more than the 16 MB a level file may: it is no level"
  "level-binary|headless|level|Not a text file:  $LEVEL"
  "level-folder|headless|level|./Data/Levels/campaign.txt:3: the level level1.txt cannot be read: $LEVEL: not a regular file"
  "level-absurd-counts|headless|level|Level file counts more records than it holds:  $LEVEL"
  "map-empty|headless|level|Map holds no tiles:  $MAP"
  "map-binary|headless|level|Not a text file:  $MAP"
  "map-folder|headless|level|$LEVEL:5:1: error: cannot open the map file $MAP: not a regular file"
  "map-dev-zero|headless|level|$LEVEL:5:1: error: cannot open the map file $MAP: not a regular file"
)

# The headless runs' input: Enter on the title, a click on "New Game", and
# a few seconds of the world if the level loads.
cat >"$WORK/new-game.rec" <<'REC'
0 down ENTER
30 up ENTER
100 pointer 330 404 1
130 pointer 330 404 0
2000 end
REC

# run_headless CASE STAGE WANTED: the game replays into memory bitmaps in the
# case's folder; what it prints and its exit status tell the outcome.
run_headless() {
  status=0
  (cd "$CASE_DIR" && DISPLAY= timeout 60 "$GAME" --headless --replay "$WORK/new-game.rec" \
    --trace-every 1000 >"$WORK/headless.out" 2>"$WORK/headless.err") || status=$?
  cat "$WORK/headless.err" >>"$WORK/headless.out"
  [ "$status" -ge 124 ] && fail "$1: the game did not end cleanly (status $status): $(tail -c 300 "$WORK/headless.out")"
  case "$2" in
    title)
      [ "$status" = 0 ] || fail "$1: exit status $status, wanted 0: $(tail -c 300 "$WORK/headless.out")"
      grep -q '^frame .* picture ' "$WORK/headless.out" || fail "$1: the game did not go on to the world"
      echo "$1 (headless): no title picture, the game goes on; exit 0"
      ;;
    level)
      [ "$status" = 1 ] || fail "$1: exit status $status, wanted 1"
      text=$(cat "$WORK/headless.err")
      [ "$text" = "holly-hollow: $3" ] || fail "$1: message \"$text\", wanted \"holly-hollow: $3\""
      [ "$(tail -c 1 "$WORK/headless.err" | od -An -c | tr -d ' ')" = '\n' ] || fail "$1: the message has no line end"
      echo "$1 (headless): \"$text\"; exit 1"
      ;;
  esac
}

# run_in_window CASE STAGE WANTED: the game in the test's X server, read from
# its screen and its message boxes.
run_in_window() {
  [ -n "$XVFB_PID" ] || start_xvfb
  hostile=$1
  SOURCE_DIR="$CASE_DIR" start_game
  dismiss_sound_messages
  wait_for_window holly-hollow 30 || fail "$hostile: the game window did not open"
  sleep 0.8
  case "$2" in
    title)
      screenshot "$hostile-title"
      dark=$(count_where "$hostile-title" 640x480+0+0 black)
      [ "$dark" -gt 300000 ] || fail "$hostile: the title is not dark ($dark black pixels of 307200)"
      to_menu "$hostile"
      hold_key Escape 0.5
      expect_status "$hostile" 0
      echo "$hostile: dark title ($dark black pixels), then the menu; exit 0"
      ;;
    plays)
      to_menu "$hostile"
      click 330 404
      no_message_within 3 || fail "$hostile: a message box showed: $(next_message 1)"
      screenshot "$hostile-world"
      world=$(convert "$WORK/$hostile-world.png" -crop 640x400+0+0 +repage -format %c histogram:info:- | wc -l)
      [ "$world" -gt 10 ] || fail "$hostile: the world shows only $world colours"
      hold_key Escape 0.5
      expect_status "$hostile" 0
      echo "$hostile: the world in $world colours; exit 0"
      ;;
    level)
      to_menu "$hostile"
      click 330 404
      text=$(next_message 15)
      [ "$text" = "$3" ] || fail "$hostile: message \"$text\", wanted \"$3\""
      expect_status "$hostile" 1
      echo "$hostile: \"$text\"; exit 1"
      ;;
  esac
}

for entry in "${CASES[@]}"; do
  IFS='|' read -r hostile how stage wanted <<<"$entry"
  if [ -n "${HOLLY_HOSTILE_CASES:-}" ] && [[ " $HOLLY_HOSTILE_CASES " != *" $hostile "* ]]; then
    continue
  fi
  CASE_DIR="$WORK/$hostile"
  mkdir -p "$CASE_DIR"
  cp -r "$DATA_SOURCE" "$CASE_DIR/Data"
  change "$hostile"
  if [ "$how" = headless ]; then
    run_headless "$hostile" "$stage" "$wanted"
  else
    run_in_window "$hostile" "$stage" "$wanted"
  fi
  rm -rf "$CASE_DIR"
done
echo "PASS"
