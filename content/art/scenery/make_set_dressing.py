#!/usr/bin/env python3
"""Draws what the rooms' story needs beyond their furniture: the pencil sketch beside the
family photo (the five nails of a house drawn in one line, numbered in the pen's order).
Drawn at twice the size and halved, 100 pixels to the unit.

    python3 content/art/scenery/make_set_dressing.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "gameplay"))
sys.path.insert(0, os.path.join(HERE, "..", "puzzles"))
sys.dont_write_bytecode = True  # no caches left in the content folder

from pngdraw import Canvas, hexc  # noqa: E402
from make_p_numbers import pen  # noqa: E402

OUT = os.path.join(HERE, "set_dressing")
PAPER = hexc("#efe4c6")
PENCIL = hexc("#5a5660")
PIN = hexc("#c83a3a")

# The nails in the pen's order, on a grid of (column, row) with row 0 at the bottom; the
# library door's board has them at the same places.
NAILS = [(0, 0), (2, 0), (0, 2), (1, 3.5), (2, 2)]


def photo_sketch():
    c = Canvas(300, 360)
    c.box(8, 8, 292, 352, PAPER, 6, radius=6)
    c.circle(150, 26, 10, PIN)

    def at(nail):
        col, row = nail
        return 70 + col * 80, 292 - row * 62

    points = [at(n) for n in NAILS]
    c.outline(points, 5, PENCIL, closed=False)
    for i, p in enumerate(points):
        c.circle(p[0], p[1], 9, PENCIL)
        # The number beside its nail, away from the lines.
        dx = -46 if p[0] < 150 else (6 if p[0] > 150 else 12)
        dy = -40 if i == 3 else -4
        pen(c, i + 1, p[0] + dx, p[1] + dy, 44, PENCIL, 5)
    return c.half()


def main():
    out = {"photo_sketch": photo_sketch()}
    os.makedirs(OUT, exist_ok=True)
    for name, c in out.items():
        c.save(os.path.join(OUT, name + ".png"))
    print("%d pictures in %s" % (len(out), OUT))


if __name__ == "__main__":
    main()
