#!/bin/bash
# Takes docs/tiled-frost-mill.png: the second level open in Tiled (with the
# game's extension) in a virtual X display, a character selected so that
# its properties show. Needs tiled, xvfb, xdotool and imagemagick.
# Usage: scripts/tiled-screenshot.sh [OUTPUT.png]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-$top/docs/tiled-frost-mill.png}
work=$(mktemp -d /tmp/holly-shot.XXXXXX)
mkdir -p "$work/home/.config/tiled/extensions" "$work/run"
chmod 700 "$work/run"
cp "$top/tools/tiled/holly-hollow.js" "$work/home/.config/tiled/extensions/"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=:$(cat "$work/display")
cd "$top"
HOME=$work/home XDG_RUNTIME_DIR=$work/run tiled Data/Levels/level2.txt >/dev/null 2>&1 &
tiled=$!
trap 'kill $tiled 2>/dev/null; sleep 1; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 5
window=$(xdotool search --name "level2.txt" | head -1)
xdotool windowsize "$window" 1280 800
xdotool windowmove "$window" 0 0
sleep 1
# Zoom to 100 %, close the project panel, pick the characters layer and
# select the character at the mouth of the hedge lane.
xdotool mousemove 700 400 click 1
sleep 0.3
xdotool keydown ctrl; xdotool key --delay 100 0; xdotool keyup ctrl
sleep 0.5
xdotool mousemove 252 31 click 1
sleep 0.5
xdotool mousemove 1084 166 click 1
sleep 0.3
xdotool mousemove 600 450; xdotool key --delay 100 s
sleep 0.3
xdotool mousemove 485 268 mousedown 1; sleep 0.1; xdotool mouseup 1
sleep 0.7
xdotool mousemove 990 20
sleep 0.3
import -window root "$output"
echo "wrote $output"
