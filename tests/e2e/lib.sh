# Helpers for tests of the real program in a real X window. Source it with
# the build folder and the source folder as $1 and $2:
#   . "$(dirname "$0")/lib.sh" "$@"
# Every test gets its own Xvfb, its own scratch folder ($WORK) and a clean-up
# on exit that ends the game before its X server.

set -u
BUILD_DIR=$(cd "$1" && pwd)
SOURCE_DIR=$(cd "$2" && pwd)
GAME="$BUILD_DIR/holly-hollow"
WORK=$(mktemp -d /tmp/holly-e2e.XXXXXX)
GAME_PID=""
XVFB_PID=""
# Screenshots are kept here when HOLLY_SHOTS names a folder.
SHOTS=${HOLLY_SHOTS:-}

fail() {
  echo "FAIL: $*" >&2
  [ -f "$WORK/game.out" ] && { echo "--- game output:" >&2; tail -n 20 "$WORK/game.out" >&2; }
  exit 1
}

cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null
    sleep 0.3
    kill -9 "$GAME_PID" 2>/dev/null
  fi
  pkill -P "$$" xmessage 2>/dev/null
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# start_xvfb [depth]: a 640 x 480 X server on a free display; sets DISPLAY.
start_xvfb() {
  depth=${1:-24}
  Xvfb -displayfd 3 -screen 0 "640x480x$depth" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.out" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$WORK/display")"
  export DISPLAY
}

# start_game [VAR=value ...]: starts the game from the source folder (which
# holds Data) with extra environment; output goes to $WORK/game.out.
start_game() {
  (cd "$SOURCE_DIR" && exec env "$@" "$GAME") >"$WORK/game.out" 2>&1 &
  GAME_PID=$!
}

# wait_for_window NAME [seconds]: waits until a window with that name shows.
wait_for_window() {
  name=$1; limit=${2:-10}
  for _ in $(seq 1 $((limit * 10))); do
    xdotool search --name "^$name\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# next_message [seconds]: waits for the game's next message box (xmessage),
# prints its text and dismisses it with Return. Fails when none comes.
next_message() {
  limit=${1:-10}
  for _ in $(seq 1 $((limit * 10))); do
    window=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
      pid=$(pgrep -n -x xmessage)
      text=$(tr '\0' '\n' <"/proc/$pid/cmdline" | tail -n +7)
      sleep 0.2
      xdotool key --window "$window" Return 2>/dev/null
      for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      printf '%s\n' "$text"
      return 0
    fi
    sleep 0.1
  done
  fail "no message box within $limit s"
}

# no_message_within SECONDS: true when no message box shows in that time.
no_message_within() {
  for _ in $(seq 1 $(($1 * 10))); do
    xdotool search --name '^xmessage$' >/dev/null 2>&1 && return 1
    sleep 0.1
  done
  return 0
}

# hold_key KEY [seconds]: presses a key long enough for the polling game.
hold_key() {
  xdotool keydown "$1"
  sleep "${2:-0.15}"
  xdotool keyup "$1"
}

# click X Y: moves the pointer there and holds the left button briefly.
click() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

# screenshot NAME: the whole screen as $WORK/NAME.png (and in $SHOTS).
screenshot() {
  import -window root "$WORK/$1.png" || fail "screenshot failed"
  [ -n "$SHOTS" ] && mkdir -p "$SHOTS" && cp "$WORK/$1.png" "$SHOTS/$1.png"
  return 0
}

# pixel NAME X Y: the colour at (X, Y) of a screenshot as "R,G,B".
pixel() {
  convert "$WORK/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:; echo
}

# colour_count NAME WxH+X+Y R,G,B: how many pixels of a region have a colour.
colour_count() {
  convert "$WORK/$1.png" -crop "$2" +repage -format %c histogram:info:- |
    awk -v want="($3)" '{ gsub(/ /, ""); if (index($0, want) > 0) { split($0, a, ":"); n += a[1] } } END { print n + 0 }'
}

# wait_exit [seconds]: waits for the game to end; prints its exit status.
wait_exit() {
  limit=${1:-10}
  for _ in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      status=$?
      GAME_PID=""
      echo "$status"
      return 0
    fi
    sleep 0.1
  done
  echo "running"
}

# dismiss_sound_messages: without a sound device the game shows two messages
# about sound before it goes on silently; checks and dismisses them.
dismiss_sound_messages() {
  first=$(next_message 15)
  [ "$first" = "ERROR:  Failure to install sound.  Attempting to run without sound." ] ||
    fail "unexpected first message: $first"
  second=$(next_message 5)
  case "$second" in
    "REPORT:  "*) ;;
    *) fail "unexpected second message: $second" ;;
  esac
}
