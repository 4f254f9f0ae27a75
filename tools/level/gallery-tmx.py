#!/usr/bin/python3
"""Writes the Tiled maps (.tmx) the third and fourth levels were laid out
from. Each starts with a gallery of archers behind windows, where blocks
pushed under the windows are the elf's cover, and goes on south of it: the
third level into a rams' yard, whose rams rest in the gates of its hedges
and must be led into charging out of them; the fourth into a second hall
over a frozen pond, whose ice blocks reach their windows only in two or
three slides, and a wood where imps walk. Tiled saves each as a level
through the project's extension (docs/levels.md, "The gallery levels")."""
import random
import sys

FIR, SNOW, GRASS, ICE_FLOOR, PATH, WALL, HEDGE, ROCK, LAMP, GIFTS, SNOWMAN, FENCE = 4, 0, 1, 2, 3, 14, 56, 37, 30, 35, 36, 10
CRATE, ICE = 44, 47


def gallery(width, windows, blocks, stoppers, decor, height=24):
    grid = [[SNOW] * width for _ in range(height)]
    for c in range(width):
        grid[0][c] = grid[height - 1][c] = FIR
    for r in range(height):
        grid[r][0] = grid[r][width - 1] = FIR
    # The archers' hall: a back wall, the archers' booths, the window wall.
    for c in range(1, width - 1):
        grid[10][c] = WALL
        grid[11][c] = SNOW if c in windows else WALL
        grid[12][c] = SNOW if c in windows else WALL
    # The gallery: two rows of path, hedges at both ends and below, one way in.
    for r in (13, 14):
        for c in range(1, width - 1):
            grid[r][c] = PATH if c <= width - 3 else HEDGE
    for c in range(1, width - 1):
        grid[15][c] = PATH if c == 1 else HEDGE
    for c in stoppers:
        grid[13][c] = ROCK
    # The way from the start to the gallery's door.
    for c in range(1, 18):
        grid[18][c] = PATH
    for r in range(16, 18):
        grid[r][1] = PATH
    for (c, r, code) in decor:
        grid[r][c] = code
    return grid


def tmx(name, size_name, grid, blocks, characters, map_file, checkpoints=()):
    """The map; `checkpoints` are the lanterns' cells (column, row), in the
    order the level file lists them."""
    height, width = len(grid), len(grid[0])
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
           f'width="{width}" height="{height}" tilewidth="32" tileheight="32" infinite="0" '
           f'nextlayerid="5" nextobjectid="{len(blocks) + len(characters) + len(checkpoints) + 1}">',
           ' <properties>',
           '  <property name="header 1" value="Holly_Hollow 1 1"/>',
           f'  <property name="header 2" value="{name} {width} {height}"/>',
           '  <property name="header 3" value="Start 17 18"/>',
           '  <property name="header 4" value="Version 1 0"/>',
           f'  <property name="map file" value=".//Data//Levels//{map_file}"/>',
           ' </properties>',
           ' <tileset firstgid="1" name="Holly Hollow tiles" tilewidth="32" tileheight="32" tilecount="60" columns="10">',
           '  <grid orientation="orthogonal" width="0" height="0"/>',
           '  <image source="Data/GFX/tilemap.png" width="320" height="192"/>',
           ' </tileset>',
           f' <layer id="1" name="map" width="{width}" height="{height}">',
           '  <data encoding="csv">']
    rows = [','.join(str(code + 1) for code in row) for row in grid]
    out.append(',\n'.join(rows))
    out += ['</data>', ' </layer>', ' <objectgroup id="2" name="blocks">']
    oid = 1
    for (c, r, tile, delay, slides, label) in blocks:
        out += [f'  <object id="{oid}" name="{label}" type="block" gid="{tile + 1}" x="{c * 32}" y="{(r + 1) * 32}" width="32" height="32">',
                '   <properties>',
                f'    <property name="move delay" type="float" value="{delay}"/>',
                f'    <property name="slides" value="{"true" if slides else "false"}"/>',
                '   </properties>', '  </object>']
        oid += 1
    out += [' </objectgroup>', ' <objectgroup id="3" name="characters">']
    for (keyword, c, r, talk, move, anim, message) in characters:
        out += [f'  <object id="{oid}" name="{keyword}" type="character" x="{c * 32}" y="{r * 32}" width="32" height="32">',
                '   <properties>',
                f'    <property name="animation delay" type="float" value="{anim}"/>',
                f'    <property name="keyword" value="{keyword}"/>',
                f'    <property name="message" value="{message}"/>',
                f'    <property name="move delay" type="float" value="{move}"/>',
                f'    <property name="talk" type="float" value="{talk}"/>',
                '   </properties>', '  </object>']
        oid += 1
    out += [' </objectgroup>', ' <objectgroup id="4" name="checkpoints">']
    for (c, r) in checkpoints:
        out.append(f'  <object id="{oid}" name="lantern" type="checkpoint" x="{c * 32}" y="{r * 32}" width="32" height="32"/>')
        oid += 1
    out += [' </objectgroup>', '</map>', '']
    return '\n'.join(out)


def south_of_gallery(grid, door, first_row, last_row):
    """Closes the meadow with a row of firs and a hedge, and opens the
    gallery's east end into a lane running south along column `door` to
    the part of the level below, whose rows `first_row` to `last_row` are
    cleared to snow between hedges."""
    width = len(grid[0])
    for c in range(1, width - 1):
        grid[first_row - 2][c] = FIR
        grid[first_row - 1][c] = HEDGE
        grid[last_row + 1][c] = HEDGE
    for r in range(first_row, last_row + 1):
        for c in range(1, width - 1):
            grid[r][c] = SNOW
        grid[r][width - 2] = HEDGE
    for r in range(15, first_row):
        grid[r][door] = PATH
        grid[r][door - 1] = HEDGE
        grid[r][door + 1] = HEDGE


RAM_MESSAGE = "Baa!_Lead_a_ram_out_of_its_gate_before_you_pass_it."


def level3():
    """The Archers' Gallery, then the rams' yard: its upper half walked
    west, its lower half east, hedges cross both from north to south, each
    with a gate two cells high, and a ram rests in every gate. Walking through the gate's free cell lines the elf
    up with the ram next to it; lined up from afar, the ram charges out of
    the gate, past the elf that stepped aside. Rocks stop some charges
    short, so those rams need leading twice."""
    windows = [12, 20, 28, 36, 44, 52]
    decor = [(3, 3, FIR), (8, 5, FIR), (15, 2, SNOWMAN), (25, 4, FIR), (31, 6, GIFTS), (20, 7, LAMP),
             (10, 17, LAMP), (14, 20, FIR), (22, 17, FIR), (27, 21, FIR), (30, 18, GIFTS), (3, 20, FIR),
             (8, 21, SNOWMAN), (33, 17, FIR), (40, 3, FIR), (47, 6, SNOWMAN), (54, 4, FIR), (42, 19, FIR),
             (49, 21, LAMP), (55, 17, FIR)]
    grid = gallery(60, windows, [], [], decor, height=54)
    south_of_gallery(grid, 57, 25, 51)
    # The yard's two halves: the upper one walked west, the lower one east,
    # with a gap in the hedge between at the west end.
    for c in range(1, 59):
        grid[38][c] = HEDGE
    grid[38][7] = PATH
    gates = {47: (28, 29), 36: (33, 34), 25: (27, 28), 14: (30, 31),
             18: (44, 45), 30: (40, 41), 42: (48, 49)}
    for (h, rows) in gates.items():
        top, bottom = (25, 37) if h in (47, 36, 25, 14) else (39, 51)
        for r in range(top, bottom + 1):
            if r not in rows:
                grid[r][h] = HEDGE
    # Rocks that stop a charge short: those rams need leading twice. One
    # over the ram in the middle of the lower half keeps it from charging
    # north.
    for (c, r) in [(39, 34), (16, 30), (13, 44), (27, 40), (36, 44)]:
        grid[r][c] = ROCK
    yard_decor = [(53, 36, FIR), (55, 37, FIR), (51, 25, LAMP), (42, 37, FIR), (40, 25, FIR), (44, 36, GIFTS),
                  (27, 37, FIR), (32, 36, SNOWMAN), (19, 37, FIR), (22, 36, FIR), (11, 25, FIR), (2, 25, FIR),
                  (1, 26, FIR), (12, 37, FIR), (6, 30, LAMP), (2, 36, GIFTS), (3, 37, GIFTS), (9, 33, SNOWMAN),
                  (5, 27, FIR), (1, 39, FIR), (2, 51, FIR), (10, 51, FIR), (4, 47, LAMP), (23, 51, FIR),
                  (25, 39, FIR), (33, 51, SNOWMAN), (38, 39, FIR), (46, 39, FIR), (52, 40, LAMP), (57, 39, FIR),
                  (56, 51, GIFTS), (57, 50, GIFTS), (51, 51, FIR), (57, 44, FIR)]
    for (c, r, code) in yard_decor:
        grid[r][c] = code
    for r in range(30, 37):
        grid[r][4] = PATH
    for c in range(44, 55):
        grid[47][c] = PATH
    blocks = [(c - 1, 13, CRATE, 25, False, "crate") for c in windows]
    characters = [
        ("WALL_LEFT", 17, 17, 1, 40, 250, "Archers_guard_the_gallery_north_of_here._Its_door_is_at_the_west_end_of_the_hedge."),
        ("WALL_RIGHT", 2, 14, 1, 40, 250, "Push_a_crate_under_each_window,_then_walk_past_below_it._Once_only:_twice_opens_it_again!"),
        ("FROZEN", 25, 19, 1, 40, 200, "The_archers_see_down_their_windows_only._A_crate_in_between_and_they_see_nothing."),
        ("ARCHER", 12, 11, 0, 50, 250, "Spotted!_Put_a_crate_under_my_window."),
        ("ARCHER", 20, 11, 0, 50, 250, "Spotted!_Put_a_crate_under_my_window."),
        ("ARCHER", 28, 11, 0, 50, 250, "Spotted!_Put_a_crate_under_my_window."),
        ("ARCHER", 36, 11, 0, 50, 250, "Spotted!_Put_a_crate_under_my_window."),
        ("ARCHER", 44, 11, 0, 50, 250, "Spotted!_Put_a_crate_under_my_window."),
        ("ARCHER", 52, 11, 0, 50, 250, "Spotted!_Put_a_crate_under_my_window."),
        ("WALL_LEFT", 57, 13, 1, 40, 250, "The_archers'_loot_went_south._Cross_the_rams'_yard_west,_then_east_again_below_to_its_keeper."),
        ("FROZEN", 55, 26, 1, 40, 200, "A_ram_charges_whoever_lines_up_with_it,_near_or_far._Line_up_from_afar,_step_aside,_let_it_run_past."),
        ("RAM", 47, 28, 0, 20, 200, RAM_MESSAGE),
        ("RAM", 36, 34, 0, 20, 200, RAM_MESSAGE),
        ("RAM", 25, 28, 0, 20, 200, RAM_MESSAGE),
        ("RAM", 14, 30, 0, 20, 200, RAM_MESSAGE),
        ("WALL_RIGHT", 5, 34, 1, 40, 250, "Half_way!_The_gap_in_the_hedge_leads_to_the_lower_yard._The_keeper_waits_at_its_east_end."),
        ("RAM", 18, 44, 0, 20, 200, RAM_MESSAGE),
        ("RAM", 30, 40, 0, 20, 200, RAM_MESSAGE),
        ("RAM", 36, 45, 0, 20, 200, RAM_MESSAGE),
        ("RAM", 42, 48, 0, 20, 200, RAM_MESSAGE),
        ("WALL_LEFT", 55, 47, 2, 40, 250, "Past_the_archers_and_the_rams!_The_gallery's_loot_goes_home_with_you."),
    ]
    # The lanterns: the village's start, the gallery's windows, the rams'
    # yard and its lower half.
    checkpoints = [(1, 16), (32, 14), (57, 24), (7, 39)]
    return tmx("Archers'_Gallery", None, grid, blocks, characters, "level3map.txt", checkpoints)


SHOT = "Spotted!_Slide_an_ice_block_under_me."


def level4():
    """The Frozen Cloister, then its lower hall and the wood. In the lower
    hall the ice blocks rest on a frozen pond below the gallery, and an
    archer's sight runs down over the pond: a block reaches its window in a
    slide west to a rock, into the archer's column, and a slide north, or
    north to the window wall and west along the gallery to a rock. A block
    slid astray stays until a catch starts the level again. South of the
    pond, imps walk to and fro across the wood's path, and two hunt. Below
    the wood, archers on a frozen lake's west shore look east along their
    rows, and ice blocks slid south into those rows are the cover."""
    windows = [10, 18, 26, 34, 42, 50, 58]
    stoppers = [c + 1 for c in windows]
    decor = [(4, 4, FIR), (12, 6, FIR), (20, 3, SNOWMAN), (30, 5, FIR), (38, 7, GIFTS), (16, 8, LAMP),
             (10, 19, FIR), (24, 17, FIR), (28, 21, FIR), (36, 18, GIFTS), (3, 19, FIR), (9, 22, FIR),
             (40, 20, FIR), (32, 16, LAMP), (46, 4, FIR), (53, 6, SNOWMAN), (60, 3, FIR), (47, 18, FIR),
             (55, 21, FIR), (62, 17, GIFTS)]
    grid = gallery(67, windows, [], stoppers, decor, height=71)
    south_of_gallery(grid, 64, 25, 69)
    width = len(grid[0])
    # The lower hall: a back wall, the booths, the window wall, a gallery of
    # two rows, then the frozen pond down to the hedge over the wood.
    # Each window of the lower hall and how its block gets there: "west" to
    # a rock in the block's row, then north; "gallery": north to the window
    # wall, then west along the gallery to a rock; "south": south to a rock,
    # west to a rock, then north.
    puzzles = [(58, "west"), (50, "south"), (42, "gallery"), (34, "west"), (26, "south"), (18, "gallery")]
    low = [w for (w, kind) in puzzles]
    rocks, pond_blocks = [], []
    for (w, kind) in puzzles:
        if kind == "west":
            pond_blocks.append((w + 4, 33))
            rocks.append((w - 1, 33))
        elif kind == "gallery":
            pond_blocks.append((w + 3, 33))
            rocks.append((w - 1, 28))
        else:
            pond_blocks.append((w + 3, 31))
            rocks += [(w + 3, 35), (w - 1, 34)]
    for c in range(1, width - 2):
        grid[25][c] = WALL
        grid[26][c] = SNOW if c in low else WALL
        grid[27][c] = SNOW if c in low else WALL
        for r in (28, 29):
            grid[r][c] = PATH
        for r in range(30, 36):
            grid[r][c] = ICE_FLOOR
        grid[36][c] = HEDGE
    grid[25][64] = grid[26][64] = grid[27][64] = PATH
    grid[28][64] = grid[29][64] = PATH
    for r in range(30, 37):
        grid[r][64] = HEDGE
    grid[36][2] = PATH
    for (c, r) in rocks + [(10, 31), (6, 33), (13, 35)]:
        grid[r][c] = ROCK
    # The wood: firs all over, a path winding east to the keeper.
    trees = random.Random(21)
    for r in range(37, 49):
        for c in range(1, width - 2):
            grid[r][c] = FIR if trees.random() < 0.3 else SNOW
    path = [(2, r) for r in range(37, 43)] + [(c, 42) for c in range(2, 63)] + [(62, r) for r in range(43, 50)]
    for (c, r) in path:
        grid[r][c] = PATH
        for (dc, dr) in ((0, 1), (0, -1), (1, 0), (-1, 0)):
            if grid[r + dr][c + dc] == FIR and 37 <= r + dr <= 47:
                grid[r + dr][c + dc] = SNOW
    for (c, r, code) in [(59, 44, LAMP), (64, 44, SNOWMAN)]:
        grid[r][c] = code
    # The frozen lake below the wood: archers at its west shore look east
    # along their rows; an ice block slid into a row, south to a rock, is
    # the cover to cross it, some only after a slide east to a rock first.
    for c in range(1, width - 2):
        grid[49][c] = HEDGE
    grid[49][62] = PATH
    lake_rows = [53, 57, 61, 65]
    for r in range(50, 70):
        grid[r][1] = WALL
        for c in range(2, width - 2):
            grid[r][c] = ICE_FLOOR
    for c in range(1, width - 2):
        grid[69][c] = HEDGE
    for r in lake_rows:
        grid[r][1] = SNOW
    lake_rocks = [(57, 54), (50, 58), (55, 59), (54, 62), (48, 63), (47, 66), (30, 52), (20, 60), (12, 55),
                  (36, 67), (25, 64)]
    for (c, r) in lake_rocks:
        grid[r][c] = ROCK
    for (c, r, code) in [(60, 68, GIFTS), (64, 68, GIFTS), (59, 67, LAMP), (64, 66, SNOWMAN), (63, 50, FIR),
                         (64, 51, FIR)]:
        grid[r][c] = code
    blocks = [(c - 3, 13, ICE, 20, True, "ice block") for c in windows]
    blocks += [(c, r, ICE, 20, True, "ice block") for (c, r) in pond_blocks]
    blocks += [(c, r, ICE, 20, True, "ice block") for (c, r) in [(57, 51), (50, 55), (45, 59), (40, 63)]]
    characters = [
        ("WALL_LEFT", 17, 17, 1, 40, 250, "The_cloister's_archers_are_awake._Its_door_is_at_the_west_end."),
        ("FROZEN", 22, 20, 1, 40, 200, "Ice_blocks_slide_until_they_hit_something._The_rocks_stop_them_under_the_windows."),
        ("BOUNCE_HORIZONTAL", 30, 19, 1, 35, 150, "Wheee!_Push_an_ice_block_once_and_let_it_go!"),
        ("ARCHER", 10, 11, 0, 50, 250, SHOT),
        ("ARCHER", 18, 11, 0, 50, 250, SHOT),
        ("ARCHER", 26, 11, 0, 50, 250, SHOT),
        ("ARCHER", 34, 11, 0, 50, 250, SHOT),
        ("ARCHER", 42, 11, 0, 50, 250, SHOT),
        ("ARCHER", 50, 11, 0, 50, 250, SHOT),
        ("ARCHER", 58, 11, 0, 50, 250, SHOT),
        ("WALL_LEFT", 64, 13, 1, 40, 250, "The_last_gifts_are_down_in_the_wood._Mind_the_lower_hall:_its_ice_slides_the_long_way_round."),
        ("FROZEN", 62, 29, 1, 40, 200, "Down_here_no_rock_waits_under_a_window._Slide_a_block_into_an_archer's_column,_then_up_to_him."),
    ] + [("ARCHER", w, 26, 0, 50, 250, SHOT) for w in low] + [
        ("FROZEN", 3, 38, 1, 40, 200, "Imps_walk_to_and_fro_across_the_wood's_path,_and_two_hunters_come_for_you._Cross_behind_an_imp_walking_away!"),
        ("BOUNCE_VERTICAL", 12, 40, 0, 30, 180, "Gotcha!_The_wood_is_ours!"),
        ("BOUNCE_VERTICAL", 24, 44, 0, 30, 180, "Gotcha!_The_wood_is_ours!"),
        ("BOUNCE_VERTICAL", 37, 40, 0, 30, 180, "Gotcha!_The_wood_is_ours!"),
        ("BOUNCE_VERTICAL", 49, 44, 0, 30, 180, "Gotcha!_The_wood_is_ours!"),
        ("HUNT", 30, 46, 0, 45, 180, "Gotcha!_Hunted_down!"),
        ("HUNT", 55, 38, 0, 45, 180, "Gotcha!_Hunted_down!"),
        ("WALL_LEFT", 64, 47, 1, 40, 250, "The_keeper_is_across_the_lake._Its_archers_look_east_along_their_rows:_cross_each_behind_an_ice_block."),
    ] + [("ARCHER", 1, r, 0, 50, 250, "Spotted!_Slide_an_ice_block_into_my_row.") for r in lake_rows] + [
        ("WALL_LEFT", 62, 68, 2, 40, 250, "The_last_gifts_of_the_hollow!_Every_present_is_home._Merry_Christmas!"),
    ]
    for (keyword, c, r, talk, move, anim, message) in characters:
        if 37 <= r <= 48:
            grid[r][c] = SNOW
    # The lanterns: the start, the gallery, the lower hall, the wood and
    # the frozen lake.
    checkpoints = [(1, 16), (31, 14), (64, 24), (2, 37), (62, 49)]
    return tmx("Frozen_Cloister", None, grid, blocks, characters, "level4map.txt", checkpoints)


if __name__ == "__main__":
    folder = sys.argv[1]
    open(f"{folder}/level3.tmx", "w").write(level3())
    open(f"{folder}/level4.tmx", "w").write(level4())
