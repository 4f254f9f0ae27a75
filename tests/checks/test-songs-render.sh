#!/bin/bash
# Renders both songs with timidity (through the freepats patches the game
# itself uses, when installed) and checks with sox that each one sounds for
# its whole intended length and is not silent anywhere.
# Usage: test-songs-render.sh BUILD_DIR SOURCE_DIR
set -u
SOURCE_DIR=$(cd "$2" && pwd)
WORK=$(mktemp -d /tmp/holly-songs.XXXXXX)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in timidity sox; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done
patches=()
[ -r /etc/timidity/freepats.cfg ] && patches=(-c /etc/timidity/freepats.cfg)

# name, intended length in seconds
songs=("sleighrd 65.45" "CarolOfTheBells1 68.57")
for entry in "${songs[@]}"; do
  set -- $entry
  name=$1; intended=$2
  midi="$SOURCE_DIR/Data/Music/$name.mid"
  [ -s "$midi" ] || fail "$midi is missing"
  timidity "${patches[@]}" -Ow -o "$WORK/$name.wav" "$midi" >"$WORK/$name.log" 2>&1 ||
    fail "timidity could not render $name"
  grep -qi "not a midi file\|error" "$WORK/$name.log" && fail "timidity: $(cat "$WORK/$name.log")"

  length=$(soxi -D "$WORK/$name.wav") || fail "no WAV for $name"
  # timidity adds the release of the last notes after the final bar line.
  awk -v l="$length" -v i="$intended" 'BEGIN { exit !(l >= i - 0.5 && l <= i + 8) }' ||
    fail "$name lasts $length s, intended $intended s"

  # Loud enough as a whole, and no stretch of ten seconds falls silent.
  rms=$(sox "$WORK/$name.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  awk -v r="$rms" 'BEGIN { exit !(r > 0.02) }' || fail "$name is too quiet: RMS $rms"
  start=0
  while awk -v s="$start" -v i="$intended" 'BEGIN { exit !(s + 10 <= i) }'; do
    part=$(sox "$WORK/$name.wav" -n trim "$start" 10 stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
    awk -v r="$part" 'BEGIN { exit !(r > 0.01) }' || fail "$name is silent from $start s: RMS $part"
    start=$((start + 10))
  done
  echo "$name: $length s, RMS $rms"
done
echo "PASS"
