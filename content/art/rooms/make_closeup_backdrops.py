#!/usr/bin/env python3
"""Draws the backdrop of every close-up and puzzle view: the room's own painting around the
thing the view looks at, twice as close and dimmed, so a board sits in its room instead of
on a bare dark ground (art/rooms/closeup/<view>.png). Each is 20 x 7.2 units of its view
(wide enough for a 2340 x 1080 phone), saved at 50 pixels to the unit and drawn at twice
that size: a soft, out-of-focus look behind the sharp board.

    python3 content/art/rooms/make_closeup_backdrops.py
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "gameplay"))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(CONTENT, "templates", "gameplay"))
sys.dont_write_bytecode = True  # no caches left in the content folder

import make_rooms  # noqa: E402
import scenery  # noqa: E402
from pngdraw import FineCanvas  # noqa: E402

OUT = os.path.join(HERE, "closeup")
ZOOM = 2.0
PAINTER_PER_UNIT = make_rooms.W / 25.6  # painter coordinates to a room unit
VIEW_W, VIEW_H = 20.0, 7.2  # view units the backdrop covers
PIXELS = 50  # saved pixels to a view unit
DIM = 0.42

# Close-ups that are not puzzle views: (room, x, y) of what they look at.
CLOSE_UPS = {"letterbox": ("yard", -2.6, -1.1)}


class Window(FineCanvas):
    """A FineCanvas showing only the painter-coordinate window from (x0, y0)."""

    def __init__(self, x0, y0, width, height, per):
        super().__init__(width, height, factor=2, scale=per)
        self.x0, self.y0 = x0, y0

    def rect(self, x0, y0, x1, y1, color):
        super().rect(x0 - self.x0, y0 - self.y0, x1 - self.x0, y1 - self.y0, color)

    def poly(self, points, color):
        super().poly([(x - self.x0, y - self.y0) for x, y in points], color)

    def ellipse(self, cx, cy, rx, ry, color):
        super().ellipse(cx - self.x0, cy - self.y0, rx, ry, color)


def random_states():
    """The random state each room's painting starts from in make_rooms.py, so a backdrop's
    books and stars are the room's own."""
    random.seed(7)
    states = {}
    for name, paint in make_rooms.ROOMS.items():
        states[name] = random.getstate()
        paint(Window(-10000, -10000, 1, 1, 1))  # everything falls outside: only the draws
    return states


def backdrop(room, x, y, states):
    w = VIEW_W / ZOOM * PAINTER_PER_UNIT
    h = VIEW_H / ZOOM * PAINTER_PER_UNIT
    cx = min(max(make_rooms.W / 2 + x * PAINTER_PER_UNIT, w / 2), make_rooms.W - w / 2)
    cy = min(max(make_rooms.H / 2 - y * PAINTER_PER_UNIT, h / 2), make_rooms.H - h / 2)
    per = round(PIXELS * VIEW_W / w)  # saved pixels per painter unit
    c = Window(cx - w / 2, cy - h / 2, int(w), int(h), per)
    random.setstate(states[room])
    make_rooms.ROOMS[room](c)
    out = c.coarse()
    table = bytes(int(v * DIM) for v in range(256))
    px = bytearray(bytes(out.px).translate(table))
    px[3::4] = b"\xff" * (len(px) // 4)
    out.px = px
    return out


def main():
    states = random_states()
    targets = dict(CLOSE_UPS)
    for puzzle, module in zip(scenery.PUZZLES, scenery.puzzle_modules()):
        at = next(o["position"] for o in module.entry() if o.get("position"))
        targets[puzzle] = (module.ROOM, at[0], at[1])
    os.makedirs(OUT, exist_ok=True)
    for name, (room, x, y) in targets.items():
        backdrop(room, x, y, states).save(os.path.join(OUT, name + ".png"))
    print("%d close-up backdrops in %s" % (len(targets), OUT))


if __name__ == "__main__":
    main()
