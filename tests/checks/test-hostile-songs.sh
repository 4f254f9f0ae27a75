#!/bin/bash
# Songs the game cannot play, headless: a table of broken songs and files
# that are no song, each put in place of both songs. The replay of a short
# play must go on to its end with status 0, each song said once as a line of
# its own on standard error, and the trace on standard output unchanged.
# Usage: test-hostile-songs.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
GAME=$BUILD_DIR/holly-hollow
WORK=$(mktemp -d /tmp/holly-songs.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export DISPLAY=

REPLAY=$SOURCE_DIR/tests/fixtures/replays/talk-and-close.txt
(cd "$SOURCE_DIR" && timeout 60 "$GAME" --replay "$REPLAY" --headless --trace-every 1000) \
  >"$WORK/expected.out" 2>"$WORK/expected.err" || fail "the replay with the shipped songs failed"
[ -s "$WORK/expected.err" ] && fail "the shipped songs gave messages: $(cat "$WORK/expected.err")"

# song NAME: writes a broken song of that kind to stdout.
song() {
  /usr/bin/python3 - "$1" <<'PY'
import sys
def chunk(i, b): return i + len(b).to_bytes(4, "big") + b
def head(f, n, d): return chunk(b"MThd", f.to_bytes(2, "big") + n.to_bytes(2, "big") + d.to_bytes(2, "big"))
end = b"\x00\xff\x2f\x00"
notes = b"\x00\x90\x3c\x60\x60\x80\x3c\x00"
kinds = {
    "division-0": head(0, 1, 0) + chunk(b"MTrk", notes + end),
    "meta-0FFFFFFF": head(0, 1, 96) + chunk(b"MTrk", b"\x00\xff\x01\x8f\xff\xff\x7f" + end),
    "sysex-0FFFFFFF": head(0, 1, 96) + chunk(b"MTrk", b"\x00\xf0\x8f\xff\xff\x7f" + end),
    "zero-length-track": head(0, 1, 96) + chunk(b"MTrk", b""),
    "no-end-of-track": head(0, 1, 96) + chunk(b"MTrk", notes),
    "endless-length": head(0, 1, 96) + chunk(b"MTrk", b"\x00\xff\x01" + b"\xff" * 64),
    "track-past-the-file": head(0, 1, 96) + b"MTrk\x00\x10\x00\x00" + notes + end,
    "not-midi": b"RIFF" + bytes(40),
}
sys.stdout.buffer.write(kinds[sys.argv[1]])
PY
}

cases="division-0 meta-0FFFFFFF sysex-0FFFFFFF zero-length-track no-end-of-track endless-length
       track-past-the-file not-midi fifo folder dev-zero empty"
for kind in $cases; do
  rm -rf "$WORK/game"
  mkdir -p "$WORK/game/Data/Music"
  ln -s "$SOURCE_DIR/Data/GFX" "$WORK/game/Data/GFX"
  ln -s "$SOURCE_DIR/Data/Levels" "$WORK/game/Data/Levels"
  for name in sleighrd.mid CarolOfTheBells1.mid; do
    file=$WORK/game/Data/Music/$name
    case $kind in
      fifo) mkfifo "$file" ;;
      folder) mkdir "$file" ;;
      dev-zero) ln -s /dev/zero "$file" ;;
      empty) : >"$file" ;;
      *) song "$kind" >"$file" ;;
    esac
  done
  (cd "$WORK/game" && timeout 60 "$GAME" --replay "$REPLAY" --headless --trace-every 1000) \
    >"$WORK/out" 2>"$WORK/err"
  status=$?
  [ $status -eq 0 ] || fail "$kind: status $status (124: it hung), wanted 0: $(cat "$WORK/err")"
  cmp -s "$WORK/out" "$WORK/expected.out" || fail "$kind: the trace changed"
  lines=$(grep -c '^holly-hollow: cannot play the song ./Data/Music/[A-Za-z1]*\.mid' "$WORK/err")
  [ "$lines" -eq 2 ] && [ "$(wc -l <"$WORK/err")" -eq 2 ] && [ "$(tail -c 1 "$WORK/err" | od -An -c | tr -d ' ')" = '\n' ] ||
    fail "$kind: wanted two whole lines naming the songs, got: $(cat "$WORK/err")"
  echo "ok: $kind: $(head -n 1 "$WORK/err")"
done
echo "PASS"
