#!/bin/bash
# Started where no data can be found (an empty working folder, and no
# installed copy beside the executable), the game says so on standard
# error, naming both places it looked in, and ends with status 1 before it
# opens a window or a message box. --help and --version still work there.
. "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$WORK/lonely/bin" "$WORK/empty"
cp "$GAME" "$WORK/lonely/bin/holly-hollow"
printf '#!/bin/sh\ncd "%s" && exec "%s"\n' "$WORK/empty" "$WORK/lonely/bin/holly-hollow" >"$WORK/run-lonely"
chmod +x "$WORK/run-lonely"
GAME="$WORK/run-lonely"

start_xvfb
start_game
status=$(wait_exit 10)
[ "$status" = "1" ] || fail "exit status $status, wanted 1"
cat "$WORK/game.out"
grep -qF "$WORK/empty/Data" "$WORK/game.out" || fail "the message does not name the working folder's Data"
grep -qF "$WORK/lonely/share/holly-hollow/Data" "$WORK/game.out" ||
  fail "the message does not name the installed data folder"
windows=$(xdotool search --name '.' 2>/dev/null | wc -l)
[ "$windows" -eq 0 ] || fail "$windows windows were opened"

# --help and --version need neither data nor a display.
for option in --help --version; do
  (cd "$WORK/empty" && env -u DISPLAY "$WORK/lonely/bin/holly-hollow" "$option" >"$WORK/option.out" 2>&1) ||
    fail "$option failed: $(cat "$WORK/option.out")"
done
grep -q "^holly-hollow [0-9]" "$WORK/option.out" || fail "--version printed: $(cat "$WORK/option.out")"
echo "PASS"
