#!/bin/bash
# When the 640 x 480 mode cannot be set the game says so, adds the library's
# report line and ends with the failure status 1, before any other start-up
# step (no sound messages follow).
#
# Xvfb sets every mode we tried (8, 15, 16, 24 and 30-bit screens, every
# visual class, screens as small as 320 x 200: the library converts colours
# and opens a window larger than the screen), so the failure is provoked
# through the library's own configuration: a copy of the game whose
# allegro.cfg names the DGA 2 graphics driver, which Xvfb lacks, started with
# --fullscreen. (The library reads gfx_card for the whole screen only; the
# game's default window always gets the X11 window driver.)
. "$(dirname "$0")/lib.sh" "$@"

mkdir -p "$WORK/bin"
cp "$GAME" "$WORK/bin/holly-hollow"
printf '[graphics]\ngfx_card = DGA2\n' >"$WORK/bin/allegro.cfg"
printf '#!/bin/sh\nexec "%s" --fullscreen\n' "$WORK/bin/holly-hollow" >"$WORK/bin/run-fullscreen"
chmod +x "$WORK/bin/run-fullscreen"
GAME="$WORK/bin/run-fullscreen"

start_xvfb
start_game
first=$(next_message 15)
[ "$first" = "ERROR:  Failure to init video mode!  Terminating program." ] ||
  fail "unexpected first message: $first"
second=$(next_message 5)
case "$second" in
  "REPORT:  "*) echo "report: $second" ;;
  *) fail "unexpected second message: $second" ;;
esac
status=$(wait_exit 10)
[ "$status" = "1" ] || fail "exit status $status, wanted 1"
echo "PASS"
