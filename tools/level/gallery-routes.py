#!/usr/bin/python3
"""Writes the recorded plays of the two gallery levels that
tools/level/gallery-tmx.py lays out, and of a campaign of both, into
tests/fixtures/replays: the same legs for every window, as many times as the
level has windows, each file keeping its comment. Run from the game's top
folder with the number of windows of each level:
    /usr/bin/python3 tools/level/gallery-routes.py . 6 7"""
import sys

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
        legs += [(t, "down DOWN"), (t + 400, "up DOWN"), (t + 500, "down RIGHT"), (t + 1320, "up RIGHT"),
                 (t + 1500, "down UP"), (t + 1900, "up UP"), (t + 2000, "down RIGHT"), (t + 2700, "up RIGHT")]
        legs += push(t + 2800)
        t += 3400
    legs += [(t, "# Past the last window to the keeper."), (t, "down DOWN"), (t + 400, "up DOWN"), (t + 500, "down RIGHT"), (t + 2100, "up RIGHT")]
    legs += push(t + 2200)
    return legs


def cloister_legs(windows):
    """Frozen Cloister: east to the first ice block, push it once; then for
    each window: down, east past it, up, east to the next block, push."""
    legs = IN + [(4100, "# East up to the first ice block; it slides under the first window."),
                 (4100, "down RIGHT"), (5200, "up RIGHT")] + push(5300)
    t = 5900
    for window in range(windows - 1):
        if window == 0:
            legs.append((t, "# Each time: down, east past the covered window, up, on to the next block."))
        legs += [(t, "down DOWN"), (t + 400, "up DOWN"), (t + 500, "down RIGHT"), (t + 1320, "up RIGHT"),
                 (t + 1500, "down UP"), (t + 1900, "up UP"), (t + 2000, "down RIGHT"), (t + 2400, "up RIGHT")]
        legs += push(t + 2500)
        t += 3100
    legs += [(t, "# Past the last window to the keeper."), (t, "down DOWN"), (t + 400, "up DOWN"), (t + 500, "down RIGHT"), (t + 2500, "up RIGHT")]
    legs += push(t + 2600)
    return legs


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
    shift = enter + 70
    last = last_step + shift + 1500
    events = MENU + g + [(enter, "# The quest done: Enter, on to the Frozen Cloister."), (enter, "down ENTER"),
                         (enter + 200, "up ENTER")] + [(t + shift, w) for (t, w) in c]
    events += [(last, "# Its quest done: Enter to the closing picture."), (last, "down ENTER"), (last + 200, "up ENTER")]
    write(f"{folder}/campaign-galleries.txt", comment_of(f"{folder}/campaign-galleries.txt"), events, last + 1000)
    print(f"gallery ends {steps[-1][0]}, cloister {last_step}, campaign's last Enter {last}")
