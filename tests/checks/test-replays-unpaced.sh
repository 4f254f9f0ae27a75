#!/bin/bash
# Every recorded play in tests/fixtures/replays gives the same trace, byte for
# byte, replayed one pass a millisecond and with --unpaced (three passes a
# millisecond, as a loop with no pacing ran): what the game does and draws
# depends on its clock and the recorded input alone. A fixture named levelN-*
# plays Data/Levels/levelN.txt; the others start at the title.
# Usage: test-replays-unpaced.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
GAME=$BUILD_DIR/holly-hollow
WORK=$(mktemp -d /tmp/holly-unpaced.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$GAME" ] || fail "$GAME is not built"

cd "$SOURCE_DIR"
count=0
for fixture in tests/fixtures/replays/*.txt; do
  name=$(basename "$fixture" .txt)
  level=()
  case $name in
    level[0-9]-*) level=(--level "Data/Levels/${name%%-*}.txt") ;;
  esac
  "$GAME" "${level[@]}" --replay "$fixture" --headless >"$WORK/$name.paced" 2>&1 ||
    fail "$name: paced replay ended with status $?"
  "$GAME" "${level[@]}" --replay "$fixture" --headless --unpaced >"$WORK/$name.unpaced" 2>&1 ||
    fail "$name: unpaced replay ended with status $?"
  grep -q '^end ' "$WORK/$name.paced" || fail "$name: the trace has no end line"
  if ! cmp -s "$WORK/$name.paced" "$WORK/$name.unpaced"; then
    diff "$WORK/$name.paced" "$WORK/$name.unpaced" | head -4 | cut -c1-300 >&2
    fail "$name: --unpaced changes the trace"
  fi
  count=$((count + 1))
done
[ $count -gt 0 ] || fail "no fixtures found"
echo "$count fixtures: paced and unpaced traces byte-identical"
