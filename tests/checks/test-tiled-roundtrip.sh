#!/bin/bash
# The Tiled extension, headless: every shipped level opened in Tiled and
# saved again as a level is byte-identical (level file and map file, lanterns
# included; a level without lanterns too), also
# when opened by a path relative to the game's folder and kept as a .tmx in
# an unrelated folder (the .tmx must still find its tile picture); a
# level changed through Tiled's own format (a block moved, a tile changed in
# the .tmx) saves as a level that holly-check passes and the game loads; a
# level saved under a new name gets a map of its own,
# and a change that puts a character in a wall is caught by holly-check.
# Usage: test-tiled-roundtrip.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
WORK=$(mktemp -d /tmp/holly-tiled.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v tiled >/dev/null || fail "tiled is not installed (scripts/install-deps.sh test)"
[ -x "$BUILD_DIR/holly-check" ] || fail "$BUILD_DIR/holly-check is not built"

# Tiled loads extensions from $HOME/.config/tiled/extensions.
export HOME=$WORK/home
export XDG_RUNTIME_DIR=$WORK/run
export QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME/.config/tiled/extensions" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$SOURCE_DIR/tools/tiled/holly-hollow.js" "$HOME/.config/tiled/extensions/"

# A data tree of our own to save into; the pictures are the shipped ones.
OUT=$WORK/out
mkdir -p "$OUT/Data/Levels"
ln -s "$SOURCE_DIR/Data/GFX" "$OUT/Data/GFX"

tiled_export() {  # FORMAT IN OUT
  timeout 120 tiled --export-map "$1" "$2" "$3" >"$WORK/tiled.log" 2>&1 \
    || { cat "$WORK/tiled.log"; fail "tiled --export-map $1 $2 $3"; }
}

levels=0
for level in "$SOURCE_DIR"/Data/Levels/level*.txt; do
  case $level in *map.txt) continue ;; esac
  name=$(basename "$level" .txt)
  tiled_export tmx "$level" "$WORK/$name.tmx"
  tiled_export holly "$WORK/$name.tmx" "$OUT/Data/Levels/$name.txt"
  cmp "$level" "$OUT/Data/Levels/$name.txt" || fail "$name.txt changed on the way through Tiled"
  cmp "$SOURCE_DIR/Data/Levels/${name}map.txt" "$OUT/Data/Levels/${name}map.txt" \
    || fail "${name}map.txt changed on the way through Tiled"
  levels=$((levels + 1))
done
[ $levels -ge 2 ] || fail "expected at least two shipped levels, found $levels"
grep -q '^CHECKPOINT ' "$SOURCE_DIR/Data/Levels/level2.txt" || fail "level2.txt names no lantern"

# A level written before lanterns (no CHECKPOINT records) goes through as it was.
mkdir -p "$WORK/old/Data/Levels" "$WORK/oldout/Data/Levels"
ln -s "$SOURCE_DIR/Data/GFX" "$WORK/old/Data/GFX"
ln -s "$SOURCE_DIR/Data/GFX" "$WORK/oldout/Data/GFX"
grep -v '^CHECKPOINT ' "$SOURCE_DIR/Data/Levels/level2.txt" >"$WORK/old/Data/Levels/level2.txt"
cp "$SOURCE_DIR/Data/Levels/level2map.txt" "$WORK/old/Data/Levels/"
tiled_export tmx "$WORK/old/Data/Levels/level2.txt" "$WORK/old.tmx"
tiled_export holly "$WORK/old.tmx" "$WORK/oldout/Data/Levels/level2.txt"
cmp "$WORK/old/Data/Levels/level2.txt" "$WORK/oldout/Data/Levels/level2.txt" ||
  fail "a level without lanterns changed on the way through Tiled"

# Opened by a relative path from the game's folder, kept in an unrelated
# folder, and saved back from yet another working folder.
mkdir -p "$WORK/elsewhere/deeper" "$WORK/again/Data/Levels"
ln -s "$SOURCE_DIR/Data/GFX" "$WORK/again/Data/GFX"
(cd "$SOURCE_DIR" && tiled_export tmx Data/Levels/level1.txt "$WORK/elsewhere/deeper/level1.tmx") || exit 1
(cd / && tiled_export holly "$WORK/elsewhere/deeper/level1.tmx" "$WORK/again/Data/Levels/level1.txt") || exit 1
cmp "$SOURCE_DIR/Data/Levels/level1.txt" "$WORK/again/Data/Levels/level1.txt" ||
  fail "level1.txt changed on the way through a .tmx kept in another folder"
cmp "$SOURCE_DIR/Data/Levels/level1map.txt" "$WORK/again/Data/Levels/level1map.txt" ||
  fail "level1map.txt changed on the way through a .tmx kept in another folder"

# A map file is a .txt too, but no level: Tiled refuses to open it.
if timeout 120 tiled --export-map tmx "$SOURCE_DIR/Data/Levels/level1map.txt" "$WORK/map.tmx" \
    >"$WORK/tiled.log" 2>&1; then
  fail "Tiled opened a map file as a level"
fi

# Changed in Tiled's format: the crate at cell 30,16 of Frost Mill moves
# one cell left and the snow at cell 2,1 becomes a snowman (code 36, gid 37).
/usr/bin/python3 - "$WORK/level2.tmx" "$WORK/changed.tmx" <<'PY' || fail "editing the .tmx"
import re, sys
text = open(sys.argv[1]).read()
moved = re.sub(r'(<object id="\d+" name="crate" type="block" gid="\d+") x="960" y="544"',
               r'\1 x="928" y="544"', text, count=1)
assert moved != text, "crate not found"
data = re.search(r'<data encoding="csv">\n(.*?)\n</data>', moved, re.S)
rows = data.group(1).split("\n")
cells = rows[1].split(",")
cells[2] = "37"
rows[1] = ",".join(cells)
changed = moved[:data.start(1)] + "\n".join(rows) + moved[data.end(1):]
open(sys.argv[2], "w").write(changed)
PY
tiled_export holly "$WORK/changed.tmx" "$OUT/Data/Levels/level2.txt"
grep -qx "29 16 44 25 false" "$OUT/Data/Levels/level2.txt" || fail "the moved crate is not in the saved level"
[ "$(sed -n 2p "$OUT/Data/Levels/level2map.txt" | cut -d' ' -f3)" = 36 ] || fail "the changed tile is not in the saved map"
cd "$OUT"
out=$("$BUILD_DIR/holly-check" Data/Levels/level2.txt) || fail "the level changed in Tiled does not check clean: $out"
[ -z "$out" ] || fail "the level changed in Tiled prints findings: $out"

# Saved under a new name, a level gets a map of its own named after it, and
# the map of the level it was copied from is left as it was: the original
# Frost Mill saved as a copy leaves the changed Frost Mill's map alone.
before=$(md5sum <"$OUT/Data/Levels/level2map.txt")
tiled_export holly "$WORK/level2.tmx" "$OUT/Data/Levels/frost-copy.txt"
[ "$(sed -n 5p "$OUT/Data/Levels/frost-copy.txt")" = ".//Data//Levels//frost-copymap.txt" ] \
  || fail "the copy's map path: $(sed -n 5p "$OUT/Data/Levels/frost-copy.txt")"
cmp "$SOURCE_DIR/Data/Levels/level2map.txt" "$OUT/Data/Levels/frost-copymap.txt" \
  || fail "the copy's own map is not Frost Mill's map"
[ "$(md5sum <"$OUT/Data/Levels/level2map.txt")" = "$before" ] || fail "saving a copy changed Frost Mill's map"
tiled_export holly "$WORK/level2.tmx" "$OUT/Data/Levels/level3.txt"
[ "$(sed -n 5p "$OUT/Data/Levels/level3.txt")" = ".//Data//Levels//level3map.txt" ] \
  || fail "level3's map path: $(sed -n 5p "$OUT/Data/Levels/level3.txt")"
[ "$(md5sum <"$OUT/Data/Levels/level2map.txt")" = "$before" ] || fail "saving level3 changed Frost Mill's map"
(cd "$OUT" && "$BUILD_DIR/holly-check" Data/Levels/level3.txt) >"$WORK/check.out" \
  || fail "the copy saved as level3 does not check clean: $(cat "$WORK/check.out")"
rm "$OUT/Data/Levels/frost-copy.txt" "$OUT/Data/Levels/frost-copymap.txt" "$OUT/Data/Levels/level3"*

# The first character moved into the fir at cell 4,2 is caught.
sed 's/\(<object id="[0-9]*" name="WALL_LEFT" type="character"\) x="576" y="544"/\1 x="128" y="64"/' \
  "$WORK/level2.tmx" >"$WORK/wall.tmx"
cmp -s "$WORK/level2.tmx" "$WORK/wall.tmx" && fail "the first character was not found in the .tmx"
tiled_export holly "$WORK/wall.tmx" "$OUT/Data/Levels/level2.txt"
out=$("$BUILD_DIR/holly-check" Data/Levels/level2.txt)
[ $? -eq 1 ] || fail "holly-check passed a character in a wall"
[ "$out" = "Data/Levels/level2.txt:17:1: error: character stands inside a wall (cell 4,2 holds tile code 4)" ] \
  || fail "holly-check printed: $out"
echo "PASS: $levels levels round-trip through Tiled byte for byte"
