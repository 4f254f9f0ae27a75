#!/bin/bash
# A level named with --level that cannot be read is reported on standard
# error at start-up, with status 1, before any window opens (no display is
# given here, so a window could not even be tried): a missing file, a
# folder, and a file the player may not read.
. "$(dirname "$0")/lib.sh" "$@"

mkdir "$WORK/a-folder"
echo "unreadable" >"$WORK/secret.txt"
chmod 000 "$WORK/secret.txt"
REAL_GAME=$GAME
for level in "$WORK/missing.txt" "$WORK/a-folder" "$WORK/secret.txt"; do
  if [ "$level" = "$WORK/secret.txt" ] && [ "$(id -u)" -eq 0 ]; then
    echo "note: root reads every file; skipping the unreadable one"
    continue
  fi
  printf '#!/bin/sh\nexec "%s" --level "%s"\n' "$REAL_GAME" "$level" >"$WORK/run"
  chmod +x "$WORK/run"
  GAME="$WORK/run"
  start_game_env -u DISPLAY
  status=$(wait_exit 10)
  [ "$status" = "1" ] || fail "$level: exit status $status, wanted 1"
  said=$(cat "$WORK/game.out")
  case "$said" in
    "holly-hollow: cannot read the level file '$level': "*) echo "$said" ;;
    *) fail "$level: said '$said'" ;;
  esac
done

# A readable level passes this check and goes on to start the library.
printf '#!/bin/sh\nexec "%s" --level "%s"\n' "$REAL_GAME" "$SOURCE_DIR/Data/Levels/level1.txt" >"$WORK/run"
start_game_env -u DISPLAY
status=$(wait_exit 10)
grep -q "cannot read the level file" "$WORK/game.out" && fail "a readable level was refused"
grep -q "^ERROR:  Failed to initialize allegro library" "$WORK/game.out" || fail "the readable level did not reach start-up"
echo "PASS"
