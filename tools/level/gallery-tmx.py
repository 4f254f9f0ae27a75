#!/usr/bin/python3
"""Writes the Tiled maps (.tmx) the third and fourth levels were laid out
from: a gallery of archers behind windows, where blocks pushed under the
windows are the elf's cover. Tiled saves each as a level through the
project's extension (docs/levels.md, "Gallery levels")."""
import sys

FIR, SNOW, PATH, WALL, HEDGE, ROCK, LAMP, GIFTS, SNOWMAN, FENCE = 4, 0, 3, 14, 56, 37, 30, 35, 36, 10
CRATE, ICE = 44, 47


def gallery(width, windows, blocks, stoppers, decor):
    height = 24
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


def tmx(name, size_name, grid, blocks, characters, map_file):
    height, width = len(grid), len(grid[0])
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
           f'width="{width}" height="{height}" tilewidth="32" tileheight="32" infinite="0" '
           f'nextlayerid="4" nextobjectid="{len(blocks) + len(characters) + 1}">',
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
    out += [' </objectgroup>', '</map>', '']
    return '\n'.join(out)


def level3():
    windows = [12, 20, 28, 36, 44, 52]
    decor = [(3, 3, FIR), (8, 5, FIR), (15, 2, SNOWMAN), (25, 4, FIR), (31, 6, GIFTS), (20, 7, LAMP),
             (10, 17, LAMP), (14, 20, FIR), (22, 17, FIR), (27, 21, FIR), (30, 18, GIFTS), (3, 20, FIR),
             (8, 21, SNOWMAN), (33, 17, FIR), (40, 3, FIR), (47, 6, SNOWMAN), (54, 4, FIR), (42, 19, FIR),
             (49, 21, LAMP), (55, 17, FIR)]
    grid = gallery(60, windows, [], [], decor)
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
        ("WALL_LEFT", 57, 14, 2, 40, 250, "You_crossed_the_gallery_unseen!_The_archers'_loot_goes_home_with_you."),
    ]
    return tmx("Archers'_Gallery", None, grid, blocks, characters, "level3map.txt")


def level4():
    windows = [10, 18, 26, 34, 42, 50, 58]
    stoppers = [c + 1 for c in windows]
    decor = [(4, 4, FIR), (12, 6, FIR), (20, 3, SNOWMAN), (30, 5, FIR), (38, 7, GIFTS), (16, 8, LAMP),
             (10, 19, FIR), (24, 17, FIR), (28, 21, FIR), (36, 18, GIFTS), (3, 19, FIR), (9, 22, FIR),
             (40, 20, FIR), (32, 16, LAMP), (46, 4, FIR), (53, 6, SNOWMAN), (60, 3, FIR), (47, 18, FIR),
             (55, 21, FIR), (62, 17, GIFTS)]
    grid = gallery(67, windows, [], stoppers, decor)
    blocks = [(c - 3, 13, ICE, 20, True, "ice block") for c in windows]
    characters = [
        ("WALL_LEFT", 17, 17, 1, 40, 250, "The_cloister's_archers_are_awake._Its_door_is_at_the_west_end."),
        ("FROZEN", 22, 20, 1, 40, 200, "Ice_blocks_slide_until_they_hit_something._The_rocks_stop_them_under_the_windows."),
        ("BOUNCE_HORIZONTAL", 30, 19, 1, 35, 150, "Wheee!_Push_an_ice_block_once_and_let_it_go!"),
        ("ARCHER", 10, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("ARCHER", 18, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("ARCHER", 26, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("ARCHER", 34, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("ARCHER", 42, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("ARCHER", 50, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("ARCHER", 58, 11, 0, 50, 250, "Spotted!_Slide_an_ice_block_under_me."),
        ("WALL_LEFT", 64, 14, 2, 40, 250, "The_last_gifts_of_the_hollow!_Every_present_is_home._Merry_Christmas!"),
    ]
    return tmx("Frozen_Cloister", None, grid, blocks, characters, "level4map.txt")


if __name__ == "__main__":
    folder = sys.argv[1]
    open(f"{folder}/level3.tmx", "w").write(level3())
    open(f"{folder}/level4.tmx", "w").write(level4())
