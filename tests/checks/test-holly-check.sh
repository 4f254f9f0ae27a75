#!/bin/bash
# The built holly-check as a level author meets it: the shipped levels check
# clean (status 0), a broken level prints its exact finding (status 1), and
# a wrong command line gives the usage (status 2).
# Usage: test-holly-check.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
CHECK=$BUILD_DIR/holly-check
WORK=$(mktemp -d /tmp/holly-check.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$CHECK" ] || fail "$CHECK is not built"

cd "$SOURCE_DIR"
for level in Data/Levels/level*.txt; do
  case $level in *map.txt) continue ;; esac
  out=$("$CHECK" "$level") || fail "$level does not check clean: $out"
  [ -z "$out" ] || fail "$level prints findings: $out"
done

# A copy of the data tree with a broken level: the slide flag of the first
# block misspelt, and the first character moved to row 0, above the map.
mkdir -p "$WORK/Data/Levels"
ln -s "$SOURCE_DIR/Data/GFX" "$WORK/Data/GFX"
cp Data/Levels/level2map.txt "$WORK/Data/Levels/"
sed -e '7s/ true$/ ture/' -e '17s/^WALL_LEFT 19 17 /WALL_LEFT 19 0 /' Data/Levels/level2.txt \
  >"$WORK/Data/Levels/level2.txt"
cd "$WORK"
out=$("$CHECK" Data/Levels/level2.txt)
status=$?
[ $status -eq 1 ] || fail "broken level: status $status, expected 1"
expected="Data/Levels/level2.txt:7:13: error: slide flag 'ture' is neither true nor false: the block does not slide
Data/Levels/level2.txt:17:1: error: character stands outside the map (cell 18,0)"
[ "$out" = "$expected" ] || fail "broken level printed:
$out"

# Files that are no level: each ends with its finding and status 1, never a
# signal, a hang or a read without end, and the checker goes on to the next
# file. The level whose map path is /dev/zero, a folder and a FIFO is
# checked too.
mkdir -p "$WORK/folder"
mkfifo "$WORK/fifo"
head -4 "$SOURCE_DIR/Data/Levels/level2.txt" >"$WORK/zeromap.txt"
echo "/dev/zero 0 0" >>"$WORK/zeromap.txt"
out=$(timeout 20 "$CHECK" "$WORK/folder" /dev/zero "$WORK/fifo" /dev/null "$WORK/zeromap.txt" \
      Data/Levels/level2.txt 2>&1)
status=$?
[ $status -eq 1 ] || fail "devices: status $status, expected 1 (124: a hang), output: $out"
expected="$WORK/folder:1:1: error: cannot open the level file $WORK/folder: not a regular file
/dev/zero:1:1: error: cannot open the level file /dev/zero: not a regular file
$WORK/fifo:1:1: error: cannot open the level file $WORK/fifo: not a regular file
/dev/null:1:1: error: cannot open the level file /dev/null: not a regular file
$WORK/zeromap.txt:5:1: error: cannot open the map file /dev/zero: not a regular file
Data/Levels/level2.txt:7:13: error: slide flag 'ture' is neither true nor false: the block does not slide
Data/Levels/level2.txt:17:1: error: character stands outside the map (cell 18,0)"
[ "$out" = "$expected" ] || fail "devices printed:
$out"

# A level path longer than 80 characters plays in the game: it checks clean.
deep=$WORK/a-folder-with-a-long-name-to-make-the-level-path-longer-than-eighty/characters
mkdir -p "$deep"
cp "$SOURCE_DIR/Data/Levels/level2.txt" "$deep/level2.txt"
cd "$SOURCE_DIR"
out=$("$CHECK" "$deep/level2.txt") || fail "a long level path does not check clean: $out"
cd "$WORK"

"$CHECK" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no argument: status is not 2"
"$CHECK" --frobnicate Data/Levels/level2.txt >/dev/null 2>&1
[ $? -eq 2 ] || fail "unknown option: status is not 2"
echo "PASS"
