#!/bin/bash
# What each folder of the game may include (HACKING.md): app sits on top and
# may use every room; game uses world, ui and support; world and ui use
# support; support uses only itself. The tools and the fuzzers build on the
# library like the game does, so they never reach into app either. Prints
# every include that crosses a wall the wrong way.
# Usage: test-rooms.sh BUILD_DIR SOURCE_DIR
set -u
cd "$2" || exit 1

# allowed ROOM: the rooms a file in ROOM may include from.
allowed() {
  case $1 in
    app) echo "app game world ui support" ;;
    game) echo "game world ui support" ;;
    world) echo "world support" ;;
    ui) echo "ui support" ;;
    support) echo "support" ;;
  esac
}

bad=0
for room in app game world ui support; do
  ok=" $(allowed "$room") "
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"$text")
    if [[ "$ok" != *" $target "* ]]; then
      echo "$file:$line: $room may not include $target/: $text"
      bad=1
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "src/$room")
done
# Outside src, only the tests of the start-up and title screen (which test
# that room itself) may include from app.
while IFS=: read -r file line text; do
  case $file in
    tests/unit/TitleScreenTest.cpp | tests/unit/CommandLineTest.cpp) ;;
    *) echo "$file:$line: only src/app includes app/: $text"; bad=1 ;;
  esac
done < <(grep -rnE '^#include "app/' tools tests)
[ "$bad" -eq 0 ] || { echo "FAIL: includes cross the rooms' walls"; exit 1; }
echo "OK: every include keeps to its room's walls"
