#!/bin/bash
# The songs, the sound effects and the level are generated: running the tools again gives
# byte-identical files to the ones in Data.
# Usage: test-data-regenerate.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
WORK=$(mktemp -d /tmp/holly-regenerate.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in make-songs make-level make-sounds; do
  [ -x "$BUILD_DIR/$tool" ] || fail "$BUILD_DIR/$tool is not built"
done
mkdir -p "$WORK/songs" "$WORK/level" "$WORK/sounds"
"$BUILD_DIR/make-songs" "$WORK/songs" >/dev/null || fail "make-songs failed"
"$BUILD_DIR/make-level" "$WORK/level" >/dev/null || fail "make-level failed"
"$BUILD_DIR/make-sounds" "$WORK/sounds" >/dev/null || fail "make-sounds failed"

for song in sleighrd.mid CarolOfTheBells1.mid; do
  cmp "$WORK/songs/$song" "$SOURCE_DIR/Data/Music/$song" || fail "Data/Music/$song is not what make-songs writes"
done
for file in level1.txt level1map.txt; do
  cmp "$WORK/level/$file" "$SOURCE_DIR/Data/Levels/$file" || fail "Data/Levels/$file is not what make-level writes"
done
for sound in "$SOURCE_DIR"/Data/Sounds/*.wav; do
  name=$(basename "$sound")
  cmp "$WORK/sounds/$name" "$sound" || fail "Data/Sounds/$name is not what make-sounds writes"
done
[ "$(ls "$WORK/sounds" | wc -l)" = "$(ls "$SOURCE_DIR/Data/Sounds" | wc -l)" ] ||
  fail "make-sounds writes other effects than Data/Sounds holds"
# A second run writes the same bytes again.
"$BUILD_DIR/make-songs" "$WORK/level" >/dev/null
cmp "$WORK/songs/sleighrd.mid" "$WORK/level/sleighrd.mid" || fail "make-songs is not deterministic"
echo "PASS"
