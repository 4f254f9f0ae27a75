#!/bin/bash
# What each folder of the game may include (HACKING.md): app sits on top and
# may use every room; game uses world, ui and support; world and ui use
# support; support uses only itself. The tools and the fuzzers build on the
# library like the game does, so they never reach into app either.
#
# Inside game, the Game object with its loop, its step and its trace sits at
# the top of the room (src/game itself) and may use every part of it; below it
# the parts keep their own walls: level (loading and checking, no pictures
# needed), campaign (the list of levels and the save), play (the passes),
# draw (the frame) and screens (the menu and Options). Play reads the level
# and the campaign; drawing reads the level; the level and the campaign use
# nothing else of the game but the Game record. Prints every include that
# crosses a wall the wrong way.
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
    # The parts of the game: what a file in src/game/PART may include of game/.
    inner["."] = " . level campaign play draw screens "
    inner["level"] = " . level "
    inner["campaign"] = " . campaign "
    inner["play"] = " . play level campaign "
    inner["draw"] = " . draw level "
    inner["screens"] = " . screens "
  }
  {
    file = $1; text = $0; sub(/^[^:]*:[^:]*:/, "", text)
    target = text; sub(/^#include "/, "", target); sub(/\/.*/, "", target)
    split(file, part, "/")
    if (part[1] == "src") {
      if (index(allowed[part[2]], " " target " ") == 0)
        print file ":" $2 ": " part[2] " may not include " target "/: " text
      else if (part[2] == "game" && target == "game") {
        from = (4 in part) ? part[3] : "."
        inc = text; sub(/^#include "game\//, "", inc); sub(/"$/, "", inc)
        to = (index(inc, "/") > 0) ? inc : "./"; sub(/\/.*/, "", to)
        if (!(from in inner))
          print file ":" $2 ": src/game/" from " is no part of the game the walls know"
        else if (index(inner[from], " " to " ") == 0)
          print file ":" $2 ": game/" from " may not include game/" to "/: " text
      }
    } else if (target == "app" && file != "tests/unit/TitleScreenTest.cpp" &&
               file != "tests/unit/CommandLineTest.cpp") {
      print file ":" $2 ": only src/app includes app/: " text
    }
  }')
[ -z "$bad" ] || { echo "$bad"; echo "FAIL: includes cross the rooms' walls"; exit 1; }
echo "OK: every include keeps to its room's walls"
