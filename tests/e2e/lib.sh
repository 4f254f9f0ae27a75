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
# The game keeps its progress and settings under the XDG folders: a test's
# own, so no test reads the player's settings or writes over their save.
export XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
GAME_PID=""
XVFB_PID=""
# Every screenshot is kept for a person to look at: in a folder named after
# the test, below HOLLY_SHOTS or else the build folder's e2e-shots.
SHOTS="${HOLLY_SHOTS:-$BUILD_DIR/e2e-shots}/$(basename "$0" .sh)"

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
    # Let the wrapper note the status before the scratch folder goes.
    for _ in $(seq 1 20); do
      [ -s "$WORK/game.status" ] && break
      sleep 0.05
    done
  fi
  pkill -P "$$" xmessage 2>/dev/null
  # Programs a test started beside the game (and their X servers).
  for pid in ${EXTRA_PIDS:-}; do
    kill "$pid" 2>/dev/null
  done
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# start_xvfb [depth] [WxH]: an X server (640 x 480 unless told) on a free
# display; sets DISPLAY.
start_xvfb() {
  depth=${1:-24}
  size=${2:-640x480}
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.out" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n 1 "$WORK/display")"
  export DISPLAY
  # The server answers before the game is started; if it died instead, its
  # own words say why.
  for _ in $(seq 1 100); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "Xvfb on $DISPLAY does not answer: $(tail -n 5 "$WORK/xvfb.out" | tr '\n' ' ')"
}

# start_game [VAR=value ...]: starts the game from the source folder (which
# holds Data) with extra environment; output goes to $WORK/game.out. GAME_PID
# is the game's own process; a small wrapper around it writes its exit status
# to $WORK/game.status, so wait_exit works in a command substitution too.
start_game() {
  start_game_env "$@"
}

# start_game_env [env arguments ...]: as start_game, but the arguments go to
# env as they stand, so "-u NAME" removes a variable from the environment.
start_game_env() {
  start_game_with "$@" --
}

# start_game_with [VAR=value ...] -- [game option ...]: starts the game from
# the source folder (or GAME_FOLDER) as start_game does, with those variables
# and options.
start_game_with() {
  local vars=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    vars+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  rm -f "$WORK/game.pid" "$WORK/game.status"
  (
    cd "${GAME_FOLDER:-$SOURCE_DIR}" || exit 1
    env "${vars[@]}" "$GAME" "$@" >"$WORK/game.out" 2>&1 </dev/null &
    echo $! >"$WORK/game.pid.new" && mv "$WORK/game.pid.new" "$WORK/game.pid"
    wait $!
    echo $? >"$WORK/game.status.new" && mv "$WORK/game.status.new" "$WORK/game.status"
  ) &
  for _ in $(seq 1 200); do
    [ -s "$WORK/game.pid" ] && break
    sleep 0.01
  done
  [ -s "$WORK/game.pid" ] || fail "the game did not start"
  GAME_PID=$(cat "$WORK/game.pid")
}

# wait_for_window NAME [seconds]: waits until a window with that name (its
# title, or the instance part of its class, such as the game's holly-hollow)
# shows.
wait_for_window() {
  name=$1; limit=${2:-10}
  for _ in $(seq 1 $((limit * 10))); do
    xdotool search --name "^$name\$" >/dev/null 2>&1 && return 0
    xdotool search --classname "^$name\$" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# xmessage_on_display: the pid of the newest xmessage showing on this test's
# own X server (other tests may run their own servers at the same time).
xmessage_on_display() {
  for candidate in $(pgrep -x xmessage | sort -rn); do
    if tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY"; then
      echo "$candidate"
      return 0
    fi
  done
}

# next_message [seconds]: waits for the game's next message box (xmessage),
# prints its text and dismisses it with Return. Fails when none comes.
next_message() {
  limit=${1:-10}
  for _ in $(seq 1 $((limit * 10))); do
    window=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
      pid=$(xmessage_on_display)
      [ -n "$pid" ] || { sleep 0.1; continue; }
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

# wait_exit [seconds]: waits for the game to end; prints its exit status, or
# "running" when it has not ended in time.
wait_exit() {
  limit=${1:-10}
  for _ in $(seq 1 $((limit * 10))); do
    if [ -s "$WORK/game.status" ]; then
      cat "$WORK/game.status"
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  echo "running"
}

# dismiss_sound_messages: without a sound device the game once showed two
# message boxes before it went on silently; now it writes one line on
# standard error and shows none, so there is nothing to dismiss. Kept for
# the tests that start the game without sound.
dismiss_sound_messages() {
  return 0
}

# poll_message [seconds]: like next_message, but when no message box shows in
# that time it prints nothing and returns 1 instead of failing.
poll_message() {
  limit=${1:-1}
  for _ in $(seq 1 $((limit * 10))); do
    window=$(xdotool search --name '^xmessage$' 2>/dev/null | head -n 1)
    if [ -n "$window" ]; then
      next_message 1
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# is_nonfatal_message TEXT: true for the messages after which the game goes
# on (a missing song). Every other message the game shows ends it.
is_nonfatal_message() {
  case "$1" in
    "ERROR:  Failed to open CarolOfTheBells1.mid.  Continuing game...") return 0 ;;
    "Failed to load midi song: sleighrd.mid") return 0 ;;
  esac
  return 1
}

# menu_shown NAME: true when screenshot NAME shows the main menu's labels
# (blue, or red under the pointer) at the bottom of the screen.
menu_shown() {
  labels=$(( $(colour_count "$1" 100x60+305+395 0,0,255) + $(colour_count "$1" 100x60+305+395 255,0,0) ))
  [ "$labels" -gt 50 ]
}

# level_data_present: true when the files a level load needs are in Data.
level_data_present() {
  for file in Data/Levels/level1.txt Data/GFX/tilemap.pcx Data/GFX/elf.pcx Data/GFX/wood.pcx; do
    [ -s "$SOURCE_DIR/$file" ] || return 1
  done
  return 0
}

# game_ended: true once the game started by start_game has ended.
game_ended() {
  [ -s "$WORK/game.status" ]
}

# use_copy build|installed: which copy of the game the next start_game runs.
# "build" is the build folder's, started from the source folder; "installed"
# is the game installed with cmake --install under a scratch prefix (once a
# test), started from / (a folder that holds no Data), as a player runs it.
use_copy() {
  case "$1" in
    build)
      GAME="$BUILD_DIR/holly-hollow"
      unset GAME_FOLDER
      ;;
    installed)
      if [ ! -x "$WORK/prefix/bin/holly-hollow" ]; then
        cmake --install "$BUILD_DIR" --prefix "$WORK/prefix" >"$WORK/install.out" 2>&1 ||
          fail "cmake --install failed: $(tail -n 5 "$WORK/install.out")"
      fi
      GAME="$WORK/prefix/bin/holly-hollow"
      GAME_FOLDER=/
      ;;
    *) fail "use_copy: no copy '$1'" ;;
  esac
  COPY=$1
}

# start_window_manager: openbox on this test's X server, as a desktop has
# one; returns once it has named itself on the root window (the EWMH's
# _NET_SUPPORTING_WM_CHECK). Its settings are a scratch folder's own.
start_window_manager() {
  command -v openbox >/dev/null || fail "openbox is missing (scripts/install-deps.sh test installs it)"
  # On a busy machine openbox can miss a display that has just opened: it is
  # started again (up to three times) when it gave up.
  for _ in 1 2 3; do
    XDG_CONFIG_HOME="$WORK/wm-config" openbox --sm-disable >"$WORK/openbox.out" 2>&1 &
    local wm=$!
    EXTRA_PIDS="${EXTRA_PIDS:-} $wm"
    for _ in $(seq 1 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$wm" 2>/dev/null && break
    sleep 1
  done
  fail "openbox did not start: $(tail -n 3 "$WORK/openbox.out" | tr '\n' ' ')"
}

# alt_enter: Alt+Enter, held long enough for the polling game.
alt_enter() {
  xdotool keydown alt
  sleep 0.1
  xdotool keydown Return
  sleep 0.25
  xdotool keyup Return
  sleep 0.05
  xdotool keyup alt
}
