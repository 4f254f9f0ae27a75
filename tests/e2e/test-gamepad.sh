#!/bin/bash
# A real pad of each family, through the kernel's joystick device protocol:
# tests/e2e/fake-pad.c, preloaded into the game, stands in for
# /dev/input/js0 and presents an Xbox 360 pad or a DualShock 4 as their
# Linux drivers do (eight axes, the triggers resting fully out, the sticks
# a little off their middle; the buttons in each driver's order, the name
# each driver gives). The game reaches it through the library's own
# install_joystick and poll_joystick.
#
# For each pad: the other family's Start (a stick's click or a trigger
# button on this pad) leaves the title alone, Start leaves it. The menu
# opens with New Game lit, the untouched pad moves the highlight nowhere,
# and Start picks New Game. In the village the pad
# untouched for 3 s, then its right stick and both triggers pushed all the
# way, then its left stick nudged inside the dead zone, leave the elf where
# it started. Unplugged with the cross held right, the pad lets the elf
# stop; plugged in again it works. The left stick walks it right along row
# 18 to the hedge, the
# cross down to the rock and turns it right to the ice block (the walk
# test-talk-and-push-standing.sh makes by the keys); the act button pushes
# the block; Back held leaves play and the menu. The play is recorded, and
# the recording played back without a window shows the elf at its start
# until the pad first walked.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }

cc -shared -fPIC -o "$WORK/fake-pad.so" "$SOURCE_DIR/tests/e2e/fake-pad.c" -ldl -lpthread ||
  fail "cannot build fake-pad.so"

ice_tile=$(awk '$1 == 41 && $2 == 20 { print $3 }' "$SOURCE_DIR/Data/Levels/level1.txt")
[ -n "$ice_tile" ] || fail "no block at cell (41, 20) in the level file"
ice_colour=$(convert "$SOURCE_DIR/Data/GFX/tilemap.pcx" \
  -crop 32x32+$((ice_tile % 10 * 32))+$((ice_tile / 10 * 32)) +repage -depth 8 \
  -format %c histogram:info:- | grep -v '(255,0,255)' | sort -rn | head -n 1 |
  sed 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/')

# pad LINE...: tells the pad what changed (fake-pad.c lists the lines).
pad() {
  for line in "$@"; do
    timeout 5 bash -c 'printf "%s\n" "$1" >"$2"' _ "$line" "$FIFO" || fail "the pad does not listen"
  done
}

# press BUTTON [seconds]: presses a button long enough for the polling game.
press() {
  pad "button $1 1"
  sleep "${2:-0.3}"
  pad "button $1 0"
}

# hold AXIS VALUE SECONDS: holds an axis out, then lets the pad rest.
hold() {
  pad "axis $1 $2"
  sleep "$3"
  pad rest
}

# With the camera on the elf resting at (1312, 656), the middle of cell
# (40, 20), the ice block's cell (41, 20) is drawn at (320, 224).
ice_here() { colour_count "$1" 32x32+320+224 "$ice_colour"; }

# region_change A B REGION: how many pixels of a region differ between two
# screenshots.
region_change() {
  convert "$WORK/$1.png" -crop "$3" +repage "$WORK/region-a.png"
  convert "$WORK/$2.png" -crop "$3" +repage "$WORK/region-b.png"
  compare -metric AE "$WORK/region-a.png" "$WORK/region-b.png" null: 2>&1 | sed 's/ .*//'
}

# world_change A B: how many pixels of the world view below the level's
# banner differ between two screenshots. The camera follows the elf: a step
# moves the whole view, a character walking by changes a few hundred.
world_change() {
  region_change "$1" "$2" 640x280+0+120
}

# play FAMILY ACT START BACK OTHER-START: the whole round with one pad.
play() {
  family=$1 act=$2 start=$3 back=$4 other_start=$5
  echo "--- $family pad: act $act, Start $start, Back $back"
  FIFO="$WORK/$family.pad"
  mkfifo "$FIFO"
  start_game_with LD_PRELOAD="$WORK/fake-pad.so" HOLLY_FAKE_PAD="$family" HOLLY_FAKE_PAD_FIFO="$FIFO" \
    -- --record "$WORK/$family.rec"
  wait_for_window holly-hollow 30 || fail "$family: the game window did not open"
  sleep 1.5

  press "$other_start"
  sleep 1
  screenshot "$family-title-kept"
  menu_shown "$family-title-kept" && fail "$family: button $other_start left the title"

  # On a busy machine the title may not see the first press: Start is
  # pressed until the menu shows, then again until the world shows.
  for _ in $(seq 1 5); do
    press "$start"
    sleep 1
    screenshot "$family-menu"
    menu_shown "$family-menu" && break
  done
  menu_shown "$family-menu" || fail "$family: Start did not leave the title"
  # The menu opens with New Game lit. Untouched, the pad moves no highlight
  # (a pad leaning up would have run it round to Options): after a rest the
  # labels are as they opened, and Start then picks New Game.
  sleep 1.5
  screenshot "$family-menu-untouched"
  changed=$(region_change "$family-menu" "$family-menu-untouched" 640x180+0+300)
  [ "$changed" -lt 100 ] || fail "$family: the resting pad moved the menu's highlight ($changed pixels of the labels changed)"
  for _ in $(seq 1 5); do
    press "$start"
    sleep 3
    screenshot "$family-start"
    [ "$(count_where "$family-start" 640x80+0+400 black)" -lt 2000 ] && break
  done
  expect_world "$family-start"

  sleep 3
  screenshot "$family-untouched"
  pad "axis 3 32767" "axis 4 -32767" "axis 2 32767" "axis 5 32767"
  sleep 1.5
  screenshot "$family-right-stick-and-triggers"
  pad rest
  # Less than a quarter of the way out, the left stick is in its dead zone.
  pad "axis 0 7000" "axis 1 -7000"
  sleep 1.5
  screenshot "$family-left-stick-nudged"
  pad rest
  for shot in untouched right-stick-and-triggers left-stick-nudged; do
    change=$(world_change "$family-start" "$family-$shot")
    echo "$family: $change pixels of the world changed by $shot"
    [ "$change" -lt 20000 ] || fail "$family: the view moved ($change pixels changed): the elf walked ($shot)"
  done

  # Unplugged with the cross held right, the pad lets go within a second
  # (the library would keep the cross held); plugged in again, it is
  # opened afresh and walks on.
  pad "axis 6 32767"
  sleep 0.5
  pad unplug
  sleep 1.5
  screenshot "$family-unplugged"
  sleep 1
  screenshot "$family-unplugged-later"
  change=$(world_change "$family-unplugged" "$family-unplugged-later")
  [ "$change" -lt 20000 ] || fail "$family: the elf walked on with the pad unplugged ($change pixels changed)"
  pad plug
  sleep 1.5

  hold 0 32767 6
  hold 7 32767 2
  hold 6 32767 0.1
  sleep 0.5
  screenshot "$family-before-push"
  before=$(ice_here "$family-before-push")
  [ "$before" -gt 50 ] || fail "$family: the ice block is not beside the elf ($before pixels): the pad did not walk it"

  press "$act" 0.15
  sleep 1.5
  screenshot "$family-after-push"
  after=$(ice_here "$family-after-push")
  [ "$after" -lt 10 ] || fail "$family: the act button did not push the ice block ($after pixels left)"

  # Held, Back leaves play and then the menu: the game ends holding it.
  pad "button $back 1"
  status=$(wait_exit 10)
  [ "$status" = "0" ] || fail "$family: Back did not leave (exit status $status)"

  # The recording keeps the pad's changes: after Start picked New Game, the
  # pad said nothing (its right stick, triggers and nudges are no direction)
  # until the cross's right. Played back, the elf stood at its start until
  # then.
  after_start=$(awk '$2 == "pad" { if ($3 == 1 && $4 == 0) exit; if ($5 == 2) lines = ""; else lines = lines $3 " " $4 " " $5 ";" }
                     END { print lines }' "$WORK/$family.rec")
  [ "$after_start" = "0 0 0;" ] ||
    fail "$family: the pad's changes between New Game and the walk were \"$after_start\", wanted only Start let go"
  walked=$(awk '$2 == "pad" && $3 == 1 && $4 == 0 { print $1; exit }' "$WORK/$family.rec")
  [ -n "$walked" ] || fail "$family: the recording has no walk right"
  "$GAME" --replay "$WORK/$family.rec" --headless >"$WORK/$family.trace" 2>/dev/null
  stood=$(awk -v walked="$walked" '$4 < walked && $5 == "elf" { where = $6 " " $7 } END { print where }' "$WORK/$family.trace")
  [ "$stood" = "576 592" ] || fail "$family: before the pad walked, the elf was at $stood, not its start 576 592"
  echo "$family: PASS"
}

start_xvfb
#    family       act Start Back  the other family's Start
play xbox          0    7     6     9
play playstation   0    9     8     7
echo "PASS"
