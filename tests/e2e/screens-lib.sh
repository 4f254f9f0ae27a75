# Colour checks on screenshots shared by the screen tests. Source after lib.sh.
# "magentaish" is MAGENTA itself, or the blue (0, 29, 255) that the packed
# MAGENTA 0xFF00FF becomes when written unconverted into a 16-bit bitmap.

# count_where NAME WxH+X+Y CONDITION: pixels of a screenshot region whose
# colour (r, g, b in 0..255) meets an awk condition.
count_where() {
  convert "$WORK/$1.png" -crop "$2" +repage -depth 8 -format %c histogram:info:- |
    awk -v cond="$3" '
      { line = $0; n = line; sub(/:.*/, "", n); gsub(/ /, "", n)
        sub(/^[^(]*\(/, "", line); sub(/\).*/, "", line); split(line, c, ",")
        r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
        ok = 0
        if (cond == "blue") ok = (b > 200 && r < 60 && g < 60)
        else if (cond == "red") ok = (r > 200 && g < 60 && b < 60)
        else if (cond == "black") ok = (r < 16 && g < 16 && b < 16)
        else if (cond == "minimap") ok = (r < 16 && g > 80 && g < 120 && b < 16) || (r < 16 && g < 16 && b > 240) ||
                                         (r > 240 && g > 240 && b > 240) || (r > 150 && r < 180 && g > 30 && g < 55 && b > 30 && b < 55) ||
                                         (r < 16 && g > 240 && b < 16)
        else if (cond == "white") ok = (r > 240 && g > 240 && b > 240)
        else if (cond == "cornflower") ok = (r > 90 && r < 110 && g > 139 && g < 159 && b > 227 && b < 247)
        else if (cond == "magentaish") ok = (r < 16 && g >= 20 && g <= 40 && b > 240) || (r > 240 && g < 16 && b > 240)
        if (ok) total += n }
      END { print total + 0 }'
}

# expect_label NAME ROW COLOUR: the label whose text starts at that row is
# drawn in that colour (blue or red) and in no other of the two.
expect_label() {
  other=blue; [ "$3" = blue ] && other=red
  want=$(count_where "$1" 76x8+315+"$2" "$3")
  unwanted=$(count_where "$1" 76x8+315+"$2" "$other")
  [ "$want" -gt 40 ] && [ "$unwanted" -eq 0 ] ||
    fail "$1: label at row $2 has $want $3 and $unwanted $other pixels"
}

# expect_world NAME: the screenshot shows the game world, the panel below it
# and the minimap in the panel, and nothing opaque over the world.
expect_world() {
  panel_dark=$(count_where "$1" 640x80+0+400 black)
  [ "$panel_dark" -lt 2000 ] || fail "$1: the panel is missing ($panel_dark black pixels below row 400)"
  # A wide level's minimap keeps its proportions and fills only the slot's
  # width: Frost Mill's 96 x 42 cells take 96 x 42 of its pixels.
  minimap=$(count_where "$1" 96x66+492+406 minimap)
  [ "$minimap" -gt 3500 ] || fail "$1: the minimap is missing ($minimap minimap pixels in its 96 x 66 slot)"
  world_dark=$(count_where "$1" 640x400+0+0 black)
  [ "$world_dark" -lt 128000 ] || fail "$1: the world view is mostly black ($world_dark pixels)"
  covered=$(count_where "$1" 640x400+0+0 magentaish)
  [ "$covered" -lt 2000 ] || fail "$1: the world is covered ($covered pixels of the transparent colour)"
}

# start_new_game: starts the game in a fresh X server and goes from the title
# through the menu's "New Game" into the world (screenshot "start"). On a busy
# machine the title may not see the first Enter: Enter is pressed until the
# menu shows, then "New Game" clicked until the world shows.
start_new_game() {
  start_xvfb
  start_game
  dismiss_sound_messages
  wait_for_window holly-hollow 30 || fail "the game window did not open"
  sleep 1.5
  for _ in $(seq 1 5); do
    hold_key Return 0.3
    sleep 1
    screenshot menu
    menu_shown menu && break
  done
  menu_shown menu || fail "the menu did not show"
  for _ in $(seq 1 5); do
    click 330 404
    sleep 3
    screenshot start
    [ "$(count_where start 640x80+0+400 black)" -lt 2000 ] && break
  done
  expect_world start
}
