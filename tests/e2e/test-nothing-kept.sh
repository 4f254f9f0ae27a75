#!/bin/bash
# A player with no home folder at all (HOME unset, no XDG folders, and an
# account the password database does not know: a service or a container's
# user) plays on, and is told once, on standard error and in a line on the
# menu, that progress and settings will not be kept. Skipped unless the test
# runs as root (it starts the game as an unknown user with setpriv).
. "$(dirname "$0")/lib.sh" "$@"

[ "$(id -u)" = 0 ] || { echo "SKIP: needs root to start the game as an unknown user"; exit 0; }
command -v setpriv >/dev/null || { echo "SKIP: no setpriv"; exit 0; }
NOBODYS_UID=4242
getent passwd "$NOBODYS_UID" >/dev/null && { echo "SKIP: uid $NOBODYS_UID has an account here"; exit 0; }

REAL_GAME=$GAME
printf '#!/bin/sh\nexec setpriv --reuid %s --regid %s --clear-groups env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME "%s"\n' \
  "$NOBODYS_UID" "$NOBODYS_UID" "$REAL_GAME" >"$WORK/run"
chmod +x "$WORK/run"
GAME="$WORK/run"

start_xvfb
start_game
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1.5
for _ in $(seq 1 5); do
  hold_key Return 0.3
  sleep 1
  screenshot menu
  [ "$(colour_count menu 100x80+305+395 0,0,255)" -gt 50 ] && break
done
notice=$(colour_count menu 640x20+0+365 255,255,224)
echo "the menu's notice has $notice pixels"
[ "$notice" -gt 100 ] || fail "the menu did not say nothing will be kept"
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status"
lines=$(grep -c "no home folder.*progress and settings will not be kept" "$WORK/game.out")
[ "$lines" = "1" ] || fail "standard error said it $lines times: $(cat "$WORK/game.out")"
echo "PASS"
