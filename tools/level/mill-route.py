#!/usr/bin/python3
"""Writes the recorded play of Frost Mill (tests/fixtures/replays/
level2-frost-mill.txt), and a play that shuts a door of its pond and
tries again (level2-door-shut-retry.txt), keeping their comments: the way
up the hedge lane and over the frozen mill pond, given as cells to reach
and timed from where the elf really stands by playing the route so far
headless (tools/level/gallery-routes.py); the elf rests in a cell's middle
after every leg. Run from the game's top folder with the game built:
    /usr/bin/python3 tools/level/mill-route.py ."""
import os
import runpy
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
# The sibling script's functions, read from its file (its name holds a dash).
routes = types.SimpleNamespace(**runpy.run_path(os.path.join(HERE, "gallery-routes.py")))

LEVEL = "Data/Levels/level2.txt"

LANE = [
    ("#", "Four rows up into the lane, east to the ice block; it slides to the archer."),
    ("UP", 14), ("RIGHT", ("wall", 1500)), ("PUSH", "RIGHT"), ("wait", 2500),
    ("#", "Along the lane behind the ice to the gap in the yard's hedge."),
    ("RIGHT", 30),
]

# Most legs walk into whatever stops them (a wall, a rock, a block): there
# the elf stands in the same place whatever the timing of the keys, so a
# play in a real window, whose key holds are a little longer or shorter,
# does not drift off the route; ("wall", ms) holds the key that long.
POND = [
    ("#", "North into the gift yard, east below the imps' beat to the signpost and out by the gap in the firs."),
    ("UP", 11), ("RIGHT", ("wall", 1400)), ("UP", ("wall", 400)), ("RIGHT", ("wall", 700)),
    ("#", "Down the west bank to the pond's door; its ice block slides east into the first archer's column."),
    ("DOWN", ("wall", 4000)), ("RIGHT", ("wall", 600)), ("PUSH", "RIGHT"),
    ("#", "Across the first basin north of the block; the block in the second basin's door goes on north through it."),
    ("RIGHT", 43), ("UP", ("wall", 600)), ("wait", 600), ("RIGHT", ("wall", 6800)), ("PUSH", "UP"),
    ("#", "West below the second basin's block to a rock, and the block north into the archer's row; across behind it."),
    ("UP", ("wall", 900)), ("LEFT", ("wall", 6200)), ("PUSH", "UP"), ("RIGHT", 49),
    ("UP", ("wall", 900)), ("LEFT", ("wall", 1500)),
    ("#", "Up into the third basin and east along it up against its block: east off the way to the door, not north into it."),
    ("UP", ("wall", 1150)), ("RIGHT", ("wall", 6600)), ("PUSH", "RIGHT"), ("RIGHT", ("wall", 400)),
    ("UP", ("wall", 600)),
    ("#", "The last basin's block west to the hedge below the race, then up the race to the mill's archer."),
    ("LEFT", ("wall", 3000)), ("UP", ("wall", 600)), ("PUSH", "LEFT"), ("LEFT", ("wall", 4600)),
    ("DOWN", ("wall", 600)), ("LEFT", ("wall", 400)), ("UP", ("wall", 400)), ("PUSH", "UP"),
    ("#", "Up the race behind it, east along the mill yard's path to its lamp and a word with the miller at the door."),
    ("UP", ("wall", 1800)), ("RIGHT", ("wall", 5500)), ("UP", ("wall", 1150)), ("SPACE", "UP"),
]


def play(events, t, legs):
    """The legs, aimed as tools/level/gallery-routes.py aims them; ("PUSH",
    key) faces the block with the arrow and lets go of it before Space, so
    the elf stands while the block slides off and does not follow it on a
    key let go a little late."""
    for (key, what) in legs:
        if key == "PUSH":
            events = events + [(t, f"down {what}"), (t + 100, f"up {what}"), (t + 150, "down SPACE"),
                               (t + 250, "up SPACE")]
            t += 400
        else:
            events, t = routes.aimed(LEVEL, events, t, [(key, what)])
    return events, t


STRAY = [
    ("#", "Round below the third basin's block and north into the door: it stops against the rock beyond."),
    ("DOWN", 23), ("RIGHT", 89), ("PUSH", "UP"), ("wait", 1500), ("LEFT", 88), ("DOWN", 26),
    ("LEFT", ("wall", 6500)), ("DOWN", ("wall", 300)),
    ("#", "Down into the second basin by its archer: caught."),
    ("DOWN", ("wall", 410)), ("wait", 3000),
]


def door_shut_retry(key="ENTER", comment="# Enter: again at the last lantern reached, the door open as it kept it."):
    """The route to the third basin, its block pushed the wrong way, a catch
    and Enter (level2-door-shut-retry.txt) or Backspace
    (level2-door-shut-restart.txt)."""
    upto = POND.index(("PUSH", "RIGHT"), POND.index(("RIGHT", ("wall", 6600))))
    events, t = play(routes.MENU, 300, LANE + POND[:upto])
    events, t = play(events, t, STRAY)
    events += [(t, comment), (t, "down " + key), (t + 200, "up " + key)]
    return events, t + 3000


if __name__ == "__main__":
    path = f"{sys.argv[1]}/tests/fixtures/replays/level2-frost-mill.txt"
    events, t = play(routes.MENU, 300, LANE + POND)
    steps = [event for event in events if not event[1].startswith("#")]
    routes.write(path, routes.comment_of(path), events, steps[-1][0] + 1400)
    print(f"the word with the miller at {steps[-1][0]}")
    path = f"{sys.argv[1]}/tests/fixtures/replays/level2-door-shut-retry.txt"
    events, end = door_shut_retry()
    routes.write(path, routes.comment_of(path), events, end)
    path = f"{sys.argv[1]}/tests/fixtures/replays/level2-door-shut-restart.txt"
    events, end = door_shut_retry("BACKSPACE", "# Backspace: the level again, every block where it began.")
    routes.write(path, routes.comment_of(path), events, end)
