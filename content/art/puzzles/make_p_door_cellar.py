#!/usr/bin/env python3
"""The weighing door of the cellar: the beam the pans hang from, a pan on its chains, the
five iron weights (a pip for each unit, so the weight reads without colour), and the cook's
scale note on the kitchen wall: three pans with six pips each.

    python3 content/art/puzzles/make_p_door_cellar.py
"""

from board_shapes import Canvas, OUTLINE, hexc, BRASS, CREAM, write_all

P = "p_door_cellar"
IRON = hexc("#5a5f66")
WOOD = hexc("#6a4a30")
PAPER = hexc("#efe2c0")

# Pip layouts of a die face, in thirds of the face.
PIPS = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)],
        4: [(0, 0), (2, 0), (0, 2), (2, 2)], 5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
        6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}


def pips(c, x0, y0, size, count, r, color):
    step = size / 3.0
    for (i, j) in PIPS[count]:
        c.blob(x0 + step * (i + 0.5), y0 + step * (j + 0.5), r, r, color, 4)


def weight(value):
    """0.9 units square: an iron weight with a ring on top and its pips."""
    c = Canvas(180, 180)
    c.shape([(22, 56), (158, 56), (172, 170), (8, 170)], IRON, 8)
    c.blob(90, 34, 20, 16, (0, 0, 0, 0), 8)
    pips(c, 42, 72, 96, value, 11, CREAM)
    return c.half()


def pan():
    """2.6 wide, 9 tall: the dish at the bottom, chains to a hook, a rope far up."""
    c = Canvas(520, 1800)
    c.line((260, 0), (260, 1340), 12, OUTLINE)
    c.line((260, 0), (260, 1340), 6, hexc("#b89868"))
    c.blob(260, 1350, 18, 18, BRASS, 6)
    for x in (40, 260, 480):
        c.line((260, 1360), (x, 1740), 6, OUTLINE)
    c.shape([(10, 1730), (510, 1730), (450, 1790), (70, 1790)], BRASS, 8)
    return c.half()


def beam():
    c = Canvas(2000, 80)
    c.box(4, 4, 1996, 76, WOOD, 8)
    return c.half()


def scale_note():
    """1.8 x 1.2 units: the note pinned by the cellar door."""
    c = Canvas(360, 240)
    c.box(6, 6, 354, 234, PAPER, 6, radius=6)
    c.blob(180, 18, 10, 10, hexc("#c8323c"), 4)
    for k in range(3):
        x = 30 + k * 110
        c.line((x + 45, 40), (x + 45, 70), 4, OUTLINE)
        c.line((x + 45, 70), (x, 120), 3, OUTLINE)
        c.line((x + 45, 70), (x + 90, 120), 3, OUTLINE)
        c.shape([(x - 5, 120), (x + 95, 120), (x + 80, 134), (x + 10, 134)], BRASS, 4)
        pips(c, x + 15, 150, 60, 6, 7, OUTLINE)
    return c.half()


def main():
    out = {"weight_%d" % v: weight(v) for v in range(1, 6)}
    out.update(pan=pan(), beam=beam(), scale_note=scale_note())
    write_all(P, out)


if __name__ == "__main__":
    main()
