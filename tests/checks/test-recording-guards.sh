#!/bin/bash
# Recording and replay files, headless (no window): a table of recordings
# that end on the title screen (the program must end, never spin); a table
# of places a recording may not go (a file the game reads, the player's save
# and settings and their temporary files) or cannot be
# written (/dev/full), each refused by name with status 1 before any window
# opens, the file untouched; and replay files that are no regular file.
# Usage: test-recording-guards.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
GAME=$BUILD_DIR/holly-hollow
WORK=$(mktemp -d /tmp/holly-rec-guards.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$SOURCE_DIR"
export DISPLAY=

# Recordings with nothing to replay: refused with a line saying why, status
# 1, before any window opens.
nothing_to_replay=(
  "empty|"
  "comments only|# holly-hollow recording 1\n# nothing else\n\n"
  "cut mid-line|0 down ENT"
)
for entry in "${nothing_to_replay[@]}"; do
  name=${entry%%|*}
  printf "${entry#*|}" >"$WORK/title.rec"
  timeout 20 "$GAME" --replay "$WORK/title.rec" --headless >"$WORK/out" 2>&1
  status=$?
  [ $status -eq 1 ] || fail "replay '$name' with nothing to replay: status $status, wanted 1"
  grep -q "^holly-hollow: $WORK/title.rec: no input to replay" "$WORK/out" ||
    fail "replay '$name' with nothing to replay: no line saying so: $(cat "$WORK/out")"
done
echo "ok: ${#nothing_to_replay[@]} recordings with nothing to replay refused"

# Replays that end before the title is left.
ends_on_title=(
  "Escape at once|0 down ESC\n"
  "Escape and its end|0 down ESC\n5 up ESC\n9 end\n"
  "end at once|0 end\n"
  "pointer only|3 pointer 20 20 0\n"
  "cut after a change|0 down ESC\n5 up ES"
)
for entry in "${ends_on_title[@]}"; do
  name=${entry%%|*}
  printf "${entry#*|}" >"$WORK/title.rec"
  timeout 20 "$GAME" --replay "$WORK/title.rec" --headless >"$WORK/out" 2>&1
  status=$?
  [ $status -eq 0 ] || fail "replay '$name' ending on the title: status $status (124: it never ended)"
done
echo "ok: ${#ends_on_title[@]} replays ending on the title end the program"
grep -q "^holly-hollow: warning: $WORK/title.rec:2: the recording is cut here; replaying up to line 1$" \
  "$WORK/out" || fail "the cut recording gave no warning: $(cat "$WORK/out")"

# Files the game reads, which a recording must never replace.
cp Data/Levels/level2.txt "$WORK/level.txt"
ln -s "$WORK/level.txt" "$WORK/level-link.txt"
ln "$WORK/level.txt" "$WORK/level-hard.txt"
cp -r Data "$WORK/Data"
# The player's own files, in scratch folders of the script's own.
export XDG_DATA_HOME="$WORK/xdg-data" XDG_CONFIG_HOME="$WORK/xdg-config"
KEPT_SAVE="$XDG_DATA_HOME/holly-hollow/progress"
KEPT_SETTINGS="$XDG_CONFIG_HOME/holly-hollow/settings"
mkdir -p "$(dirname "$KEPT_SAVE")" "$(dirname "$KEPT_SETTINGS")"
printf '[progress]\nlevel = level4.txt\n' >"$KEPT_SAVE"
printf '[display]\nscale = 2\n' >"$KEPT_SETTINGS"
refused=(
  "the level played|--level $WORK/level.txt --record $WORK/level.txt|$WORK/level.txt"
  "a link to the level|--level $WORK/level.txt --record $WORK/level-link.txt|$WORK/level.txt"
  "a hard link to the level|--level $WORK/level.txt --record $WORK/level-hard.txt|$WORK/level.txt"
  "the level by another path|--level $WORK/level.txt --record $WORK/../$(basename "$WORK")/level.txt|$WORK/level.txt"
  "the village level|--record Data/Levels/level1.txt|Data/Levels/level1.txt"
  "the village's map|--record ./Data/Levels/level1map.txt|Data/Levels/level1map.txt"
  "the map of the level played|--level $WORK/level.txt --record Data/Levels/level2map.txt|Data/Levels/level2map.txt"
  "a picture|--record Data/GFX/elf.pcx|Data/GFX/elf.pcx"
  "a song|--record Data/Music/sleighrd.mid|Data/Music/sleighrd.mid"
  "a full device|--record /dev/full|/dev/full"
  "the save|--record $KEPT_SAVE|$KEPT_SAVE"
  "the save by another path|--record $XDG_DATA_HOME/../xdg-data/holly-hollow/progress|$KEPT_SAVE"
  "the save's temporary file|--record $KEPT_SAVE.Y4n8M8|$KEPT_SAVE"
  "the settings|--record $KEPT_SETTINGS|$KEPT_SETTINGS"
  "the settings' temporary file|--record $KEPT_SETTINGS.X63FPh|$KEPT_SETTINGS"
)
for entry in "${refused[@]}"; do
  IFS='|' read -r name args protected <<<"$entry"
  sum() { if [ -f "$1" ]; then md5sum <"$1"; fi; }
  before=$(sum "$protected")
  # shellcheck disable=SC2086
  timeout 20 "$GAME" $args >"$WORK/out" 2>&1
  status=$?
  [ $status -eq 1 ] || fail "recording over $name: status $status, wanted 1"
  [ "$(sum "$protected")" = "$before" ] || fail "recording over $name changed it"
  grep -q "^holly-hollow: .*recording .*$(basename "$protected")" "$WORK/out" ||
    fail "recording over $name: the message names no file: $(cat "$WORK/out")"
done
echo "ok: ${#refused[@]} recordings over files the game reads or keeps refused, the files untouched"

# Replay files that are no regular file are refused by name, never waited on.
mkfifo "$WORK/fifo"
mkdir "$WORK/folder"
for device in "$WORK/fifo" "$WORK/folder" /dev/zero /dev/null; do
  timeout 20 "$GAME" --replay "$device" --headless >"$WORK/out" 2>&1
  status=$?
  [ $status -eq 1 ] || fail "replay of $device: status $status, wanted 1 (124: it waited)"
  grep -q "^holly-hollow: cannot read the recording $device: not a regular file$" "$WORK/out" ||
    fail "replay of $device: $(cat "$WORK/out")"
done
echo "ok: replays of a FIFO, a folder, /dev/zero and /dev/null refused by name"
echo "PASS"
