#!/usr/bin/python3
"""Writes the recorded play of Frost Mill (tests/fixtures/replays/
level2-frost-mill.txt), keeping its comment: the hedge lane's legs as they
were first written by hand, then the way to the mill over its frozen pond,
given as cells to reach and timed from where the elf really stands by
playing the route so far headless (tools/level/gallery-routes.py). Run
from the game's top folder with the game built:
    /usr/bin/python3 tools/level/mill-route.py ."""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("gallery_routes", os.path.join(HERE, "gallery-routes.py"))
routes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(routes)

LEVEL = "Data/Levels/level2.txt"

LANE = [
    (300, "# Four rows up into the lane, east to the ice block; it slides to the archer."),
    (300, "down UP"), (846, "up UP"), (900, "down RIGHT"), (2400, "up RIGHT"),
    (2500, "down RIGHT"), (2600, "down SPACE"), (2800, "up SPACE"), (2950, "up RIGHT"),
    (5600, "# Along the lane behind the ice to the gap in the yard's hedge."),
    (5600, "down RIGHT"), (6755, "up RIGHT"),
]

POND = [
    ("#", "North into the gift yard, east below the imps' beat and out by the gap in the firs."),
    ("UP", 11), ("RIGHT", 37), ("UP", 10), ("RIGHT", 40),
    ("#", "Down the west bank to the pond's door; its ice block slides east into the first archer's column."),
    ("DOWN", 36), ("RIGHT", 42), ("SPACE", "RIGHT"),
    ("#", "Across the first basin north of the block; the block in the second basin's door goes on north through it."),
    ("RIGHT", 43), ("UP", 35), ("wait", 600), ("RIGHT", 89), ("RIGHT", ("wall", 300)), ("UP", 34), ("SPACE", "UP"),
    ("#", "The second basin's block from the west: east to a rock, then north into the archer's row; past behind it."),
    ("UP", 32), ("LEFT", 50), ("LEFT", ("wall", 500)), ("UP", 31), ("SPACE", "RIGHT"), ("DOWN", 32), ("RIGHT", 65),
    ("wait", 500), ("SPACE", "UP"), ("RIGHT", 67), ("UP", 28), ("LEFT", 45), ("LEFT", ("wall", 400)), ("UP", 26),
    ("#", "East along the third basin and up against its block; east off the way to the door, not north into it."),
    ("RIGHT", 80), ("UP", 22), ("RIGHT", ("wall", 1400)), ("SPACE", "RIGHT"), ("RIGHT", 89), ("UP", 20),
    ("#", "The last basin's block west to the hedge below the race, then up the race to the mill's archer."),
    ("LEFT", 70), ("UP", 18), ("SPACE", "LEFT"), ("DOWN", 19), ("LEFT", 45), ("wait", 600), ("LEFT", ("wall", 400)),
    ("SPACE", "UP"),
    ("#", "Up the race behind it, east along the mill yard's path and a word with the miller at the door."),
    ("UP", 12), ("RIGHT", 80), ("UP", 6), ("SPACE", "UP"),
]

if __name__ == "__main__":
    path = f"{sys.argv[1]}/tests/fixtures/replays/level2-frost-mill.txt"
    events, t = routes.aimed(LEVEL, routes.MENU + LANE, 6900, POND)
    steps = [event for event in events if not event[1].startswith("#")]
    routes.write(path, routes.comment_of(path), events, steps[-1][0] + 1400)
    print(f"the word with the miller at {steps[-1][0]}")
