#!/usr/bin/python3
"""Writes the Tiled map (.tmx) Frost Mill was laid out from: the village
square, the hedge lane and the gift yard as they were first drawn in Tiled,
and east of the yard the mill and its frozen pond. Stone weirs cut the pond
into four basins, walked in turn from the south-west up to the mill race;
ice blocks lie on them, and an ice block slides until something stops it.
In the first basin an archer looks up a column that the block by the
pond's door covers once slid east to a rock; the block in the door to the
second basin is pushed on through it; in the second an archer looks along
a row that a wall shuts east of his reach, and its block covers the
crossing once pushed north from below; the third basin's block below
the door to the last is slid east off the way, since pushed north it
shuts that door until a catch
starts the level again; in the last, the mill's archer looks down the
race, and the block slid west to the hedge and then up the race to him
is the cover to leave by. Tiled saves
it as a level through the project's extension (docs/levels.md, "Frost
Mill"):
    /usr/bin/python3 tools/level/mill-tmx.py .
    QT_QPA_PLATFORM=offscreen tiled --export-map holly level2.tmx Data/Levels/level2.txt"""
import os
import runpy
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
# The sibling script's functions, read from its file (its name holds a dash).
gallery_tmx = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, "gallery-tmx.py")))
tmx = gallery_tmx.tmx

FIR, SNOW, GRASS, ICE_FLOOR, PATH = 4, 0, 1, 2, 3
FENCE, WALL, LOG_WALL, WINDOW, DOOR, ROOF, LAMP = 10, 14, 18, 20, 24, 28, 30
GIFTS, SNOWMAN, ROCK, TREE, SLED, WELL, BARREL = 35, 36, 37, 38, 39, 40, 49
SIGN, BENCH, CHIMNEY, HEDGE, LOGS = 50, 54, 55, 56, 57
ICE = 47

# Frost Mill as first drawn in Tiled: the village square, the hedge lane
# with its archer, the gift yard with its two imps, the rams' meadow.
OLD_MAP = [
    "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4",
    "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 4 0 0 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 56 0 0 35 0 0 0 0 0 0 0 0 0 35 0 0 4",
    "4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 56 0 0 0 0 0 0 0 38 0 0 0 0 0 0 0 4",
    "4 0 0 28 28 28 55 28 0 0 0 0 0 0 37 0 0 0 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 28 28 28 28 28 0 0 0 0 0 0 0 0 0 0 0 0 0 0 56 0 0 30 0 0 0 0 0 0 0 30 0 0 0 0 4",
    "4 0 0 18 20 24 20 18 0 0 0 0 4 0 0 0 0 0 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 56 0 0 54 0 0 0 0 35 0 0 0 0 54 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 10 10 10 10 10 10 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 10 1 1 1 36 10 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 10 1 1 1 1 10 0 0 0 0 56 0 0 30 0 0 0 0 0 0 0 30 0 0 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 10 1 1 1 1 10 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 10 10 0 10 10 10 0 0 0 0 56 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 56 56 56 56 56 56 56 56 56 0 56 56 56 56 56 56 56 4",
    "4 0 0 2 2 2 2 2 2 2 2 0 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 2 2 2 2 2 2 2 2 2 2 3 0 0 0 0 0 0 0 0 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 4",
    "4 0 2 2 2 2 2 2 2 2 2 2 3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 50 0 0 0 0 4",
    "4 0 0 2 2 2 2 2 2 2 2 0 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 0 0 0 0 0 4",
    "4 0 0 0 2 2 2 2 2 2 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0 37 0 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 0 0 0 0 4 0 0 0 0 0 0 0 4",
    "4 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 0 0 3 0 0 0 0 0 0 0 4 0 0 0 0 0 0 0 0 0 0 0 4",
    "4 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 3 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 56 4",
    "4 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 1 4",
    "4 1 1 1 1 1 37 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 37 1 1 1 1 1 1 1 1 4",
    "4 1 1 1 1 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 4",
    "4 1 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 37 1 1 37 1 1 1 1 4",
    "4 1 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 37 1 1 1 1 1 1 1 1 1 4",
    "4 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 35 1 1 4",
    "4 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 4",
    "4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4",
]

# The lane's blocks (cell, tile, delay, slides) and characters (keyword,
# cell, talk, delays, message) as first drawn; the yard's friend no longer
# ends the quest but sends the elf on to the mill.
OLD_BLOCKS = [(22, 14, ICE, 20, True, "ice block"), (14, 12, 45, 25, False, "gift"),
              (9, 16, ICE, 20, True, "ice block"), (30, 16, 44, 25, False, "crate")]
OLD_CHARACTERS = [
    ("WALL_LEFT", 18, 17, 1, 40, 250, "Welcome_to_Frost_Mill!_The_gifts_lie_in_the_yard_behind_the_north-east_hedge."),
    ("WALL_RIGHT", 20, 13, 1, 40, 250, "An_archer_watches_the_hedge_lane._Push_the_ice_block_in:_it_slides_to_him."),
    ("BOUNCE_HORIZONTAL", 5, 15, 1, 35, 150, "Wheee!_Push_the_ice_block_on_the_pond_and_watch_it_go!"),
    ("FROZEN", 13, 9, 1, 40, 200, "You_found_my_snowman_garden!_Crates_and_gifts_move_one_cell_per_push."),
    ("WALL_LEFT", 19, 20, 1, 40, 250, "South_lies_the_rams'_meadow._Never_stand_in_a_ram's_row_or_column!"),
    ("FROZEN", 36, 7, 1, 40, 200,
     "You_slipped_past_the_archer!_But_the_hunters_took_the_gifts_on_to_the_mill._Go_out_by_the_gap_in_the_east_firs."),
    ("WALL_RIGHT", 34, 27, 1, 40, 250, "The_rams_never_caught_you?_Merry_Christmas!"),
    ("BOUNCE_VERTICAL", 27, 4, 0, 45, 180, "Hey!"),
    ("BOUNCE_VERTICAL", 33, 8, 0, 45, 180, "Hey!"),
    ("ARCHER", 37, 14, 0, 50, 250, "Spotted!"),
    # Moved from (4, 25), where the elf on the path could not see it.
    ("RAM", 11, 25, 0, 30, 200, "Baa!"),
    ("RAM", 30, 23, 0, 30, 200, "Baa!"),
]

WIDTH, HEIGHT = 96, 42
MILL = 39  # the mill's part starts at this column; its columns below count from here


def old_part(grid):
    for (r, row) in enumerate(OLD_MAP):
        grid[r][:len(OLD_MAP[0].split())] = [int(code) for code in row.split()]
    # The gap in the firs east of the gift yard, out to the mill, and a
    # signpost by it.
    grid[10][38] = PATH
    grid[9][37] = SIGN
    # The meadow's west ram stands within sight of the path down from the
    # hedge gap, and the rock that stops its charge short of the path with
    # it (first drawn at column 10).
    grid[25][10] = GRASS
    grid[25][16] = ROCK


def mill_part(grid):
    """Everything east of the gift yard; (i, r) is column MILL + i, row r."""
    def put(i, r, code):
        grid[r][MILL + i] = code

    def fill(i0, i1, r0, r1, code):
        for r in range(r0, r1 + 1):
            for i in range(i0, i1 + 1):
                put(i, r, code)

    fill(0, 55, 1, 40, SNOW)
    # The west bank: a path from the gap down to the pond's door.
    fill(0, 1, 10, 10, PATH)
    fill(1, 1, 10, 36, PATH)
    fill(2, 3, 36, 36, PATH)
    # The mill yard lies north of the pond, walled from the bank by a hedge.
    fill(3, 3, 1, 35, HEDGE)
    fill(3, 3, 37, 39, HEDGE)
    # The pond: hedges round it, four basins of ice between stone weirs.
    fill(3, 52, 15, 15, HEDGE)
    fill(3, 52, 39, 39, HEDGE)
    fill(52, 52, 15, 39, HEDGE)
    fill(4, 51, 16, 38, ICE_FLOOR)
    for weir in (21, 27, 33):
        fill(4, 51, weir, weir, WALL)
    for (i, r) in [(51, 33), (4, 27), (50, 21)]:
        put(i, r, ICE_FLOOR)
    # The first basin's archer stands in a gap of the south hedge.
    put(31, 39, ICE_FLOOR)
    put(31, 40, FIR)
    # The second basin's archer stands in a gap of the west hedge, a fir
    # behind him on the bank.
    put(3, 30, ICE_FLOOR)
    put(2, 30, FIR)
    rocks = [
        (32, 36),            # the first basin's block stops in its archer's column
        (9, 29),             # the second basin's block, pushed north, stops in its archer's row
        (8, 32),             # the elf walking west below that block stops behind it
        (51, 30),            # the block pushed through the second basin's door stops short of it
        (50, 19),            # over the door to the last basin: the wrong push shuts it
        (31, 17), (30, 20),  # where the elf stands to push the last basin's block
    ]
    scattered = [(10, 38), (25, 37), (33, 37), (44, 38), (12, 29), (38, 28), (45, 28), (12, 24), (22, 23), (30, 25),
                 (42, 24), (14, 16), (40, 16), (45, 17), (20, 20)]
    # The second basin's archer looks along row 30; a wall east of his
    # reach shuts the row, so the elf crosses it within his sight.
    fill(12, 50, 30, 30, WALL)
    for (i, r) in rocks + scattered:
        put(i, r, ROCK)
    # The mill race, frozen, runs north from the last basin's west end to
    # the sluice house where the mill's archer stands; the path leaves it
    # eastwards. The last basin's block slid west stops against the hedge
    # in the race's column.
    fill(4, 4, 11, 15, ICE_FLOOR)
    fill(5, 5, 9, 14, WALL)
    put(4, 9, WALL)
    fill(4, 5, 8, 8, ROOF)
    put(5, 12, PATH)
    fill(6, 41, 12, 12, PATH)
    fill(41, 41, 6, 11, PATH)
    # The mill.
    fill(35, 47, 2, 3, ROOF)
    put(38, 2, CHIMNEY)
    put(44, 2, CHIMNEY)
    for (i, code) in zip(range(35, 48), [LOG_WALL, WINDOW, LOG_WALL, LOG_WALL, WINDOW, LOG_WALL, DOOR, LOG_WALL,
                                         WINDOW, LOG_WALL, LOG_WALL, WINDOW, LOG_WALL]):
        put(i, 4, code)
    fill(44, 52, 7, 10, GRASS)
    fill(8, 51, 14, 14, FENCE)
    for (i, r, code) in [(48, 4, LOGS), (49, 4, LOGS), (33, 4, LOGS), (34, 5, BARREL), (47, 5, BARREL),
                         (48, 5, BARREL), (30, 6, SLED), (24, 8, WELL), (39, 7, LAMP), (43, 7, LAMP), (43, 5, GIFTS),
                         (44, 5, GIFTS), (45, 6, GIFTS), (16, 6, SNOWMAN), (28, 3, TREE), (10, 3, FIR), (14, 2, FIR),
                         (20, 4, FIR), (52, 9, FIR), (54, 12, FIR), (50, 2, FIR), (12, 10, FIR), (9, 11, SIGN),
                         (20, 11, BENCH), (26, 10, LAMP), (33, 10, FIR), (47, 12, SNOWMAN), (53, 3, FIR),
                         (9, 5, LAMP), (18, 9, FIR), (30, 13, LOGS),
                         # the west bank and the south bank
                         (0, 2, FIR), (2, 5, FIR), (1, 3, SNOWMAN), (0, 20, FIR), (2, 28, FIR), (2, 13, LAMP),
                         (0, 24, FIR), (2, 31, LAMP), (0, 39, FIR), (10, 40, FIR), (30, 40, FIR), (45, 40, FIR),
                         (20, 40, SNOWMAN), (2, 18, FIR), (2, 10, FIR), (1, 37, LAMP), (42, 12, LAMP)]:
        put(i, r, code)
    # The wood along the pond's east side.
    fill(53, 55, 15, 40, FIR)
    for r in range(16, 40, 3):
        put(53 + r % 2, r, SNOW)


def cell(i, r):
    return (MILL + i, r)


def level2():
    grid = [[FIR] * WIDTH for _ in range(HEIGHT)]
    old_part(grid)
    mill_part(grid)
    pond_blocks = [(4, 36), (51, 33), (9, 31), (50, 22), (30, 18)]
    blocks = OLD_BLOCKS + [cell(i, r) + (ICE, 20, True, "ice block") for (i, r) in pond_blocks]
    characters = OLD_CHARACTERS + [
        ("WALL_RIGHT",) + cell(0, 35) + (1, 40, 250,
         "The_mill_pond_is_a_maze_of_weirs._Ice_slides_until_it_hits_something:_see_where_it_stops_before_you_push."),
        ("ARCHER",) + cell(31, 39) + (0, 50, 250, "Spotted!_Hide_behind_the_ice."),
        ("ARCHER",) + cell(3, 30) + (0, 50, 250, "Spotted!_Hide_behind_the_ice."),
        ("ARCHER",) + cell(4, 10) + (0, 50, 250, "Spotted!_Nobody_comes_up_my_race."),
        ("FROZEN",) + cell(41, 5) + (2, 40, 200, "Over_the_mill_pond!_The_mill's_gifts_are_found._Take_them_home!"),
    ]
    # The lanterns: the hedge lane, the gift yard, the pond's door, the
    # second basin and the mill race.
    checkpoints = [(40, 20), (40, 33), (86, 32), (43, 25), (86, 20)]
    return tmx("Frost_Mill", None, grid, blocks, characters, "level2map.txt", checkpoints)


if __name__ == "__main__":
    open(f"{sys.argv[1]}/level2.tmx", "w").write(level2())
