#!/usr/bin/python3
"""Writes the recorded plays of the two gallery levels that
tools/level/gallery-tmx.py lays out, and of a campaign of both, into
tests/fixtures/replays: the same legs for every window, as many times as the
level has windows, each file keeping its comment. Run from the game's top
folder with the number of windows of each level:
    /usr/bin/python3 tools/level/gallery-routes.py . 6 7"""
import math
import os
import subprocess
import sys
import tempfile

GAME = "build/holly-hollow"

MENU = [(0, "down ENTER"), (30, "up ENTER"), (100, "pointer 330 400 1"), (130, "pointer 330 400 0")]
IN = [(300, "# West along the path to the map's edge, north through the door."), (300, "down LEFT"), (2900, "up LEFT"), (3000, "down UP"), (4000, "up UP")]


def push(t):
    return [(t, "down RIGHT"), (t + 100, "down SPACE"), (t + 200, "up SPACE"), (t + 300, "up RIGHT")]


def gallery_legs(windows):
    """Archers' Gallery: east to the first crate, push it; then for each
    window: down, east past it, up, east to the next crate, push."""
    legs = IN + [(4100, "# East along the crate row to the first crate; push it under the window."),
                 (4100, "down RIGHT"), (5600, "up RIGHT")] + push(5700)
    t = 6300
    for window in range(windows - 1):
        if window == 0:
            legs.append((t, "# Each time: down, east past the covered window, up, on to the next crate."))
        legs += [(t, "down DOWN"), (t + 400, "up DOWN"), (t + 500, "down RIGHT"), (t + 500 + hold_for(6), "up RIGHT"),
                 (t + 1500, "down UP"), (t + 1900, "up UP"), (t + 2000, "down RIGHT"), (t + 2700, "up RIGHT")]
        legs += push(t + 2800)
        t += 3400
    legs += [(t, "# Past the last window to the gallery's east end."), (t, "down DOWN"), (t + 400, "up DOWN"),
             (t + 500, "down RIGHT"), (t + 2300, "up RIGHT")]
    events, t = rams_yard(MENU + legs, t + 2400)
    return events[len(MENU):]


STEP_MS = 21.33  # the elf steps 5 pixels a little over every 20 ms


def hold_for(cells):
    """How long to hold an arrow for the resting elf to walk `cells` whole
    cells: a step goes on into the next cell when the arrow is still held as
    the elf reaches a cell's middle (after 5 pixels every 21 ms), so the
    key comes up 70 ms after the last middle it must walk on from."""
    if cells <= 1:
        return 60
    return 21 * (math.ceil(32 / 5 * (cells - 1)) - 1) + 70


def walk(t, legs):
    """Key holds one after another from t: (key, cells walked), a
    pause of 100 ms after each; ("#", text) is a comment, ("SPACE", key) a
    push or a word facing `key`, ("wait", ms) a pause. Returns the events
    and the time after the last."""
    events = []
    for (key, what) in legs:
        if key == "#":
            events.append((t, "# " + what))
        elif key == "wait":
            t += what
        elif key == "SPACE":
            # The arrow let go with Space: the elf does not follow a block
            # it pushed, so where it stands does not hang on how soon the
            # block moves off.
            events += [(t, f"down {what}"), (t + 100, "down SPACE"), (t + 200, "up SPACE"), (t + 200, f"up {what}")]
            t += 400
        else:
            held = round(what * STEP_MS * 32 / 5)
            events += [(t, f"down {key}"), (t + held, f"up {key}")]
            t += held + 100
    return events, t


def elf_at(level, events, t):
    """Where the elf stands at time t of a play of `events` (those before
    t), played headless through the game: its x and y."""
    with tempfile.NamedTemporaryFile("w", suffix=".rec", delete=False) as rec:
        rec.write("# holly-hollow recording 1\n")
        for (stamp, what) in events:
            if not what.startswith("#") and stamp < t:
                rec.write(f"{stamp} {what}\n")
        rec.write(f"{t} end\n")
    text = open(rec.name).read()
    if (level, text) in SEEN:
        os.unlink(rec.name)
        return SEEN[(level, text)]
    trace = subprocess.run([GAME, "--level", level, "--replay", rec.name, "--headless", "--trace-every", "1000000"],
                           capture_output=True, text=True).stdout.split("\n")
    os.replace(rec.name, "/tmp/holly-route-last.rec")
    last = [line for line in trace if line.startswith("end ")][-1].split()
    if last[9] != "1":
        raise Caught(f"the elf is caught by {t}: {last[:10]}")
    SEEN[(level, text)] = (int(last[6]), int(last[7]))
    return SEEN[(level, text)]


SEEN = {}


class Caught(Exception):
    pass


def aimed(level, events, t, legs):
    """Legs walked to cells, each hold timed from where the elf really
    stands, played through the game: (key, column or row to stand in the
    middle of), ("#", text), ("wait", ms), ("SPACE", key); a key with
    ("wall", ms) walks that long into whatever stops it."""
    for leg in legs:
        key, what = leg
        if key in ("#", "wait", "SPACE") or isinstance(what, tuple):
            held = what[1] if isinstance(what, tuple) else what
            more, t = walk(t, [(key, held / (STEP_MS * 32 / 5)) if isinstance(what, tuple) else leg])
            events = events + more
            continue
        for waited in range(16):
            try:
                events, t = aimed_leg(level, events, t, key, what)
                break
            except Caught:
                # Someone walks across the way: wait a little for them to pass.
                t += 250
        else:
            sys.exit(f"the elf is caught on the way to {key} {what} at {t}")
    return events, t


def aimed_leg(level, events, t, key, what):
    """One key held from t until the elf rests in the middle of cell
    column or row `what`, timed from where it stands, then 100 ms more."""
    x, y = elf_at(level, events, t)
    now = (x - 16) / 32 if key in ("LEFT", "RIGHT") else y / 32
    goal = what + 0.5
    cells = round(abs(goal - now))
    if cells == 0:
        return events, t
    for _ in range(4):
        held = hold_for(cells)
        trial = events + [(t, f"down {key}"), (t + held, f"up {key}")]
        x, y = elf_at(level, trial, t + held + 250)
        reached = (x - 16) / 32 if key in ("LEFT", "RIGHT") else y / 32
        miss = reached - goal if key in ("RIGHT", "DOWN") else goal - reached
        if abs(miss) < 0.2:
            break
        cells = max(1, cells - round(miss))
    return trial, t + held + 250


def rams_yard(events, t):
    """The rams' yard of the Archers' Gallery, from the gallery's east end
    to the keeper at the yard's west end."""
    return aimed("Data/Levels/level3.txt", events, t, [
        ("#", "South down the lane into the yard; passing row 28, the first and third gates' rams charge east."),
        ("DOWN", 29), ("LEFT", 46),
        ("#", "Through the first gate; south, and the second gate's ram charges east into the rock."),
        ("DOWN", 35),
        ("#", "North and west across its column far off: it runs north out of the way."),
        ("UP", 29), ("LEFT", 37), ("DOWN", 33),
        ("#", "West through the second gate: the third gate's ram, at the hedge, charges south behind the elf."),
        ("LEFT", 33), ("UP", 27), ("LEFT", 24),
        ("#", "Through the third gate, south, and west to the hedge: the last ram charges south past the elf stepping east."),
        ("DOWN", 35), ("LEFT", 15), ("RIGHT", 16), ("wait", 700),
        ("#", "North to the rock, west through the last gate while the ram comes back north."),
        ("UP", ("wall", 1000)), ("LEFT", 13),
        ("#", "West to the gap and south into the lower yard: its gates' rams charge west, into rocks and hedges."),
        ("LEFT", 7), ("DOWN", 50),
        ("#", "East below the ram at the rock: it charges south past the elf; north to the first gate."),
        ("RIGHT", 17), ("UP", 45),
        ("#", "Through it and east below the second gate's ram, which charges south; north and through that gate."),
        ("RIGHT", 29), ("UP", 41), ("RIGHT", 40),
        ("#", "South to the last gate and through it; north to the path and east to the keeper."),
        ("DOWN", 48), ("RIGHT", 43), ("UP", 47), ("RIGHT", 54),
        ("#", "A word with the keeper."), ("SPACE", "RIGHT")])


def cloister_legs(windows):
    """Frozen Cloister: east to the first ice block, push it once; then for
    each window: down, east past it, up, east to the next block, push."""
    legs = IN + [(4100, "# East up to the first ice block; it slides under the first window."),
                 (4100, "down RIGHT"), (5200, "up RIGHT")] + push(5300)
    t = 5900
    for window in range(windows - 1):
        if window == 0:
            legs.append((t, "# Each time: down, east past the covered window, up, on to the next block."))
        legs += [(t, "down DOWN"), (t + 400, "up DOWN"), (t + 500, "down RIGHT"), (t + 500 + hold_for(6), "up RIGHT"),
                 (t + 1500, "down UP"), (t + 1900, "up UP"), (t + 2000, "down RIGHT"), (t + 2400, "up RIGHT")]
        legs += push(t + 2500)
        t += 3100
    # A second's pause at the start, so that a campaign's trace shows the elf
    # still at its start in the cloister's first traced frame.
    legs = [(stamp + 1000, what) for (stamp, what) in legs]
    t += 1000
    legs += [(t, "# Past the last window to the cloister's east end."), (t, "down DOWN"), (t + 400, "up DOWN"),
             (t + 500, "down RIGHT"), (t + 2500, "up RIGHT")]
    events, t = lower_hall(MENU + legs, t + 2600)
    return events[len(MENU):]


def lower_hall(events, t):
    """The Frozen Cloister's lower hall and wood, from the cloister's east
    end to the keeper in the wood."""
    return aimed("Data/Levels/level4.txt", events, t, [
        ("#", "South down the lane to the lower hall; into the pond east of the first archer's column."),
        ("DOWN", 28), ("LEFT", 63), ("DOWN", 33),
        ("#", "The first block west to the rock, into the archer's column, then north up to him."),
        ("SPACE", "LEFT"), ("DOWN", 34), ("LEFT", 58), ("SPACE", "UP"),
        ("#", "The second: south to a rock, west to a rock, north."),
        ("DOWN", 34), ("LEFT", 54), ("UP", 30), ("LEFT", 53), ("SPACE", "DOWN"), ("RIGHT", 54), ("DOWN", 34), ("SPACE", "LEFT"),
        ("LEFT", 51), ("DOWN", 35), ("LEFT", 50), ("SPACE", "UP"),
        ("#", "The third: north to the window wall, then west along the gallery to the rock."),
        ("DOWN", 35), ("LEFT", 45), ("UP", 34), ("SPACE", "UP"), ("RIGHT", 46), ("UP", 28), ("SPACE", "LEFT"),
        ("#", "The fourth: west to the rock, then north."),
        ("DOWN", 29), ("LEFT", 39), ("DOWN", 33), ("SPACE", "LEFT"), ("DOWN", 34), ("LEFT", 34), ("SPACE", "UP"),
        ("#", "The fifth: south, west, north."),
        ("DOWN", 34), ("LEFT", 30), ("UP", 30), ("LEFT", 29), ("SPACE", "DOWN"), ("RIGHT", 30), ("DOWN", 34), ("SPACE", "LEFT"),
        ("LEFT", 27), ("DOWN", 35), ("LEFT", 26), ("SPACE", "UP"),
        ("#", "The sixth: north, then west along the gallery."),
        ("DOWN", 35), ("LEFT", 21), ("UP", 34), ("SPACE", "UP"), ("RIGHT", 22), ("UP", 28), ("SPACE", "LEFT"),
        ("#", "West along the gallery and out into the wood; east along its path to the keeper."),
        ("DOWN", 29), ("LEFT", 2), ("DOWN", 42), ("RIGHT", 34), ("wait", 900), ("RIGHT", 46), ("wait", 600), ("RIGHT", 62),
        ("#", "South out of the wood onto the lake: the first block south into the first archers' row."),
        ("DOWN", 50), ("LEFT", 57), ("SPACE", "DOWN"),
        ("#", "Across that row east of it; the second block south into the next row, and across."),
        ("RIGHT", 59), ("DOWN", 55), ("LEFT", 51), ("UP", 54), ("LEFT", 50), ("SPACE", "DOWN"), ("RIGHT", 52),
        ("#", "The third block east to a rock, then south into its row, and across."),
        ("DOWN", 60), ("LEFT", 44), ("UP", 59), ("SPACE", "RIGHT"), ("DOWN", 60), ("RIGHT", 53), ("UP", 58),
        ("RIGHT", 54), ("SPACE", "DOWN"), ("RIGHT", 56),
        ("#", "The last block east and south the same way; across, and to the keeper."),
        ("DOWN", 64), ("LEFT", 39), ("UP", 63), ("SPACE", "RIGHT"), ("UP", 62), ("RIGHT", 47), ("SPACE", "DOWN"),
        ("UP", 62), ("RIGHT", 52), ("DOWN", 66), ("RIGHT", 62), ("DOWN", 67), ("SPACE", "DOWN")])


def write(path, comment, events, end):
    with open(path, "w") as out:
        out.write("# holly-hollow recording 1\n")
        for line in comment:
            out.write(f"# {line}\n")
        for (t, what) in events + [(end, "end")]:
            out.write(f"{what}\n" if what.startswith("#") else f"{t} {what}\n")


def comment_of(path):
    """The comment at the top of a recording, below its first line."""
    lines = []
    for line in list(open(path))[1:]:
        if not line.startswith("#"):
            break
        lines.append(line[2:].rstrip("\n"))
    return lines


if __name__ == "__main__":
    folder = sys.argv[1] + "/tests/fixtures/replays"
    w3, w4 = int(sys.argv[2]), int(sys.argv[3])
    g, c = gallery_legs(w3), cloister_legs(w4)
    steps = [event for event in g if not event[1].startswith("#")]
    last_step = [event for event in c if not event[1].startswith("#")][-1][0]
    write(f"{folder}/level3-gallery.txt", comment_of(f"{folder}/level3-gallery.txt"), MENU + g, steps[-1][0] + 1400)
    write(f"{folder}/level4-cloister.txt", comment_of(f"{folder}/level4-cloister.txt"), MENU + c, last_step + 1400)
    enter = steps[-1][0] + 400
    # the cloister loads on the frame after the Enter, 16 ms on, where alone it
    # loads at 112: the same play, frame for frame, as its walkers move alike
    shift = enter + 16 - 112
    last = last_step + shift + 1500
    events = MENU + g + [(enter, "# The quest done: Enter, on to the Frozen Cloister."), (enter, "down ENTER"),
                         (enter + 200, "up ENTER")] + [(t + shift, w) for (t, w) in c]
    events += [(last, "# Its quest done: Enter to the closing picture."), (last, "down ENTER"), (last + 200, "up ENTER")]
    write(f"{folder}/campaign-galleries.txt", comment_of(f"{folder}/campaign-galleries.txt"), events, last + 1000)
    print(f"gallery ends {steps[-1][0]}, cloister {last_step}, campaign's last Enter {last}")
