#!/bin/bash
# The level played through from the start to the quest's end in the real
# program, the way a player would: each leg held until a wall, a rock or a
# block stops the elf (the level is laid out so that every leg has such a
# stop). Talk to the greeter, push the ice block along the archer's row,
# walk round to the bottom lane, push the crate along it out of the lane
# archer's sight, talk to the hoard's keeper: the reward shows, and Enter
# goes back to the menu. Screenshots: start, greeting, ice-pushed,
# bottom-lane, goal, menu-after.
. "$(dirname "$0")/lib.sh" "$@"
. "$(dirname "$0")/screens-lib.sh"

level_data_present || { echo "SKIP: no level data"; exit 0; }

box_fill() { count_where "$1" 630x90+5+305 cornflower; }

# press_space_facing ARROW: Space pressed and let go with an arrow held
# (held long enough for a game that a busy machine keeps waiting).
press_space_facing() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keydown space
  sleep 0.3
  xdotool keyup space
  sleep 0.15
  xdotool keyup "$1"
}

# elf_below_door NAME: the elf's red cap and stripes show in the cell below
# the yard's door (column 58 of the bottom lane; the view stopped following
# the elf at the lane's east end, so the cell is at screen x 461..492).
elf_below_door() {
  [ "$(count_where "$1" 32x70+461+300 red)" -gt 20 ]
}

still_playing() {
  screenshot "$1"
  [ "$(box_fill "$1")" -lt 1000 ] || fail "$1: a message box is open (caught?)"
  expect_world "$1"
}

start_new_game

# The greeter above the start names the goal.
press_space_facing Up
sleep 0.5
screenshot greeting
[ "$(box_fill greeting)" -gt 30000 ] || fail "the greeter said nothing"
[ "$(count_where greeting 600x32+8+316 white)" -gt 300 ] || fail "the greeting box holds no text"
hold_key Return 0.15
sleep 0.5

# Each leg is held well past the time it takes: the walk goes at one step
# per drawn frame at most, and the stop ends it anyway.
hold_key Right 12         # along the start row to the hedge
hold_key Down 3           # down beside the ice block
press_space_facing Right  # it slides east up to the archer
sleep 6
screenshot ice-pushed
hold_key Right 10         # along the archer's row behind the ice
hold_key Down 10          # down the lane to the yard fence
hold_key Left 10          # west to the hedge
hold_key Down 10          # down to the bottom lane
still_playing bottom-lane
for push in $(seq 1 10); do
  hold_key Right 2.5      # up to the crate
  press_space_facing Right
  sleep 1
done
hold_key Right 2.5        # below the yard's door
# A push the game did not see leaves the crate a cell short: push again.
for _ in 1 2 3; do
  still_playing at-the-door
  elf_below_door at-the-door && break
  press_space_facing Right
  sleep 1
  hold_key Right 2.5
done
elf_below_door at-the-door || fail "the elf did not get below the yard's door"
hold_key Up 1.5
press_space_facing Up     # the hoard's keeper
sleep 1
screenshot goal
# The reward banner (dark red with gold) and the keeper's words.
gold=$(convert "$WORK/goal.png" -crop 520x140+60+40 +repage -depth 8 -format %c histogram:info:- |
  awk '{ line = $0; n = line; sub(/:.*/, "", n); gsub(/ /, "", n); sub(/^[^(]*\(/, "", line); sub(/\).*/, "", line);
         split(line, c, ","); if (c[1] > 230 && c[2] > 190 && c[2] < 230 && c[3] < 40) t += n } END { print t + 0 }')
[ "$gold" -gt 500 ] || fail "no reward banner ($gold gold pixels)"
[ "$(box_fill goal)" -gt 30000 ] || fail "the keeper said nothing"

# Enter goes on to the campaign's next level, Frost Mill: a fresh elf in a
# new world, introduced by its name across the top of the view.
hold_key Return 0.2
sleep 1.5
screenshot next-level
menu_shown next-level && fail "Enter after the village's quest led back to the menu"
expect_world next-level
[ "$(colour_count next-level 560x89+40+24 72,61,139)" -gt 20000 ] || fail "no name card for the next level"
[ "$(colour_count next-level 560x60+40+50 255,215,0)" -gt 500 ] || fail "the next level's name is not written on its card"
[ "$(box_fill next-level)" -lt 1000 ] || fail "the keeper's message stayed open in the next level"
sleep 4
screenshot next-level-later
[ "$(colour_count next-level-later 560x89+40+24 72,61,139)" -lt 2000 ] || fail "the name card did not go away"

hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
