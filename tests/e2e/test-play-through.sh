#!/bin/bash
# The quest's screens in the real program: the greeter's words over the
# world, the reward banner with the keeper's words, and Enter back to the
# menu. The long walk between them (the ice block, the lanes, the crate) is
# replayed without a window by the unit test
# ShippedLevelReplay.TheQuestIsPlayedThroughAndEnterLeadsBackToTheMenu
# (tests/fixtures/replays/quest-through.txt); here the village is played
# with the hoard's keeper moved beside the start, so both ends of the quest
# are a step away. Screenshots: start, greeting, greeting-closed, goal,
# menu-after.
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

still_playing() {
  screenshot "$1"
  [ "$(box_fill "$1")" -lt 1000 ] || fail "$1: a message box is open (caught?)"
  expect_world "$1"
}

# The village as it ships, but for its last character: the hoard's keeper
# stands left of the elf's start (cell 16, 18), the greeter above it.
QUEST="$WORK/quest"
mkdir -p "$QUEST"
cp -r "$SOURCE_DIR/Data" "$QUEST/Data"
/usr/bin/python3 - "$QUEST/Data/Levels/level1.txt" <<'PY'
import sys
path = sys.argv[1]
tokens = open(path).read().split()
blocks = int(tokens[13])
first = 14 + 5 * blocks + 1
moved = 0
for at in range(first, len(tokens) - 6, 7):
    if tokens[at + 3] == '2':
        tokens[at + 1], tokens[at + 2] = '17', '18'
        moved += 1
open(path, 'w').write('\n'.join(tokens) + '\n')
sys.exit(0 if moved == 1 else 1)
PY
[ $? -eq 0 ] || fail "no keeper to move in level1.txt"
SOURCE_DIR="$QUEST" start_new_game

# The greeter above the start names the goal; Enter closes the box.
press_space_facing Up
sleep 0.5
screenshot greeting
[ "$(box_fill greeting)" -gt 30000 ] || fail "the greeter said nothing"
[ "$(count_where greeting 600x32+8+316 white)" -gt 300 ] || fail "the greeting box holds no text"
hold_key Return 0.15
sleep 0.5
still_playing greeting-closed

# The hoard's keeper, left of the start.
press_space_facing Left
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
