#!/bin/bash
# What each folder of the game may include (HACKING.md): app sits on top and
# may use every room; game uses world, ui and support; world and ui use
# support; support uses only itself. The tools and the fuzzers build on the
# library like the game does, so they never reach into app either. Prints
# every include that crosses a wall the wrong way.
# Usage: test-rooms.sh BUILD_DIR SOURCE_DIR
set -u
cd "$2" || exit 1

# Every include of a room's header, as "file:line:text", judged in one pass.
bad=$(grep -rnE '^#include "[a-z]+/' src tools tests | awk -F: '
  BEGIN {
    allowed["app"] = " app game world ui support "
    allowed["game"] = " game world ui support "
    allowed["world"] = " world support "
    allowed["ui"] = " ui support "
    allowed["support"] = " support "
  }
  {
    file = $1; text = $0; sub(/^[^:]*:[^:]*:/, "", text)
    target = text; sub(/^#include "/, "", target); sub(/\/.*/, "", target)
    split(file, part, "/")
    if (part[1] == "src") {
      if (index(allowed[part[2]], " " target " ") == 0)
        print file ":" $2 ": " part[2] " may not include " target "/: " text
    } else if (target == "app" && file != "tests/unit/TitleScreenTest.cpp" &&
               file != "tests/unit/CommandLineTest.cpp") {
      print file ":" $2 ": only src/app includes app/: " text
    }
  }')
[ -z "$bad" ] || { echo "$bad"; echo "FAIL: includes cross the rooms' walls"; exit 1; }
echo "OK: every include keeps to its room's walls"
