#!/usr/bin/env python3
"""Draws the kitchen's cupboards: the two on the wall, the pantry drawer shut and open, the
recipe beside them (flour, egg, honey, milk, salt, each beat counted in pips), and the six
cupboards of the puzzle's view, each door marked with a picture of what it holds.

    python3 content/art/puzzles/make_p_cupboards.py
"""

from board_shapes import Canvas, OUTLINE, hexc, write_all

P = "p_cupboards"
WOOD = hexc("#7a5a3a")
WOOD_LIGHT = hexc("#9a7a50")
INSIDE = hexc("#2a1e1a")
PAPER = hexc("#f3e6c8")
KINDS = ["flour", "egg", "honey", "milk", "salt", "spoon"]


def thing(c, kind, cx, cy, r):
    """Each thing a shape of its own: a sack, an egg, a pot, a bottle, a shaker, a spoon."""
    if kind == "flour":
        c.shape([(cx - 0.7 * r, cy - 0.5 * r), (cx - 0.4 * r, cy - 0.8 * r),
                 (cx + 0.4 * r, cy - 0.8 * r), (cx + 0.7 * r, cy - 0.5 * r),
                 (cx + 0.8 * r, cy + 0.9 * r), (cx - 0.8 * r, cy + 0.9 * r)], hexc("#f0ead8"), 6)
        c.line((cx - 0.45 * r, cy - 0.45 * r), (cx + 0.45 * r, cy - 0.45 * r), 6, OUTLINE)
    elif kind == "egg":
        c.blob(cx, cy + 0.1 * r, 0.6 * r, 0.85 * r, hexc("#fff8e8"), 6)
    elif kind == "honey":
        c.box(cx - 0.7 * r, cy - 0.4 * r, cx + 0.7 * r, cy + 0.9 * r, hexc("#e8a020"), 6,
              radius=0.3 * r)
        c.box(cx - 0.5 * r, cy - 0.75 * r, cx + 0.5 * r, cy - 0.35 * r, hexc("#c8a070"), 6)
        c.shape([(cx - 0.2 * r, cy - 0.4 * r), (cx + 0.2 * r, cy - 0.4 * r),
                 (cx, cy + 0.1 * r)], hexc("#f0c040"), 4)
    elif kind == "milk":
        c.shape([(cx - 0.25 * r, cy - 0.95 * r), (cx + 0.25 * r, cy - 0.95 * r),
                 (cx + 0.25 * r, cy - 0.5 * r), (cx + 0.55 * r, cy - 0.2 * r),
                 (cx + 0.55 * r, cy + 0.95 * r), (cx - 0.55 * r, cy + 0.95 * r),
                 (cx - 0.55 * r, cy - 0.2 * r), (cx - 0.25 * r, cy - 0.5 * r)],
                hexc("#f8f8f8"), 6)
        c.rect(cx - 0.5 * r, cy + 0.2 * r, cx + 0.5 * r, cy + 0.5 * r, hexc("#5a8ac8"))
    elif kind == "salt":
        c.box(cx - 0.45 * r, cy - 0.4 * r, cx + 0.45 * r, cy + 0.95 * r, hexc("#dfe8f0"), 6)
        c.blob(cx, cy - 0.5 * r, 0.45 * r, 0.35 * r, hexc("#a0a8b0"), 6)
        for dx in (-0.2, 0, 0.2):
            c.circle(cx + dx * r, cy - 0.55 * r, 0.06 * r, OUTLINE)
    else:
        c.blob(cx, cy - 0.45 * r, 0.35 * r, 0.45 * r, hexc("#c0c8d0"), 6)
        c.line((cx, cy), (cx, cy + 0.95 * r), 0.22 * r, OUTLINE)
        c.line((cx, cy), (cx, cy + 0.95 * r), 0.1 * r, hexc("#c0c8d0"))


def cupboard(kind, open_):
    c = Canvas(400, 360)
    c.box(10, 10, 390, 350, WOOD, 10, radius=10)
    if open_:
        c.box(30, 30, 370, 330, INSIDE, 6)
        c.line((30, 270), (370, 270), 8, WOOD_LIGHT)
        thing(c, kind, 200, 170, 90)
        c.shape([(370, 20), (398, 6), (398, 354), (370, 340)], WOOD_LIGHT, 6)
    else:
        c.box(30, 30, 370, 330, WOOD_LIGHT, 6, radius=8)
        c.blob(200, 180, 105, 105, PAPER, 6)
        thing(c, kind, 200, 180, 75)
        c.blob(345, 180, 10, 10, hexc("#d8a23a"), 4)
    return c.half()


def recipe():
    c = Canvas(460, 320)
    c.box(10, 10, 450, 310, PAPER, 8, radius=12)
    for i, kind in enumerate(KINDS[:5]):
        x = 60 + i * 85
        thing(c, kind, x, 150, 34)
        for k in range(i + 1):
            c.circle(x + (k - i / 2) * 14, 240, 5, OUTLINE)
        if i < 4:
            c.line((x + 30, 100), (x + 52, 100), 5, OUTLINE)
    return c.half()


def wall_cupboards():
    c = Canvas(560, 320)
    for x0 in (10, 290):
        c.box(x0, 10, x0 + 260, 310, WOOD, 10, radius=10)
        c.box(x0 + 20, 30, x0 + 240, 290, WOOD_LIGHT, 6, radius=8)
        c.blob(x0 + 220, 160, 9, 9, hexc("#d8a23a"), 4)
    return c.half()


def pantry(open_):
    c = Canvas(400, 140)
    c.box(10, 10, 390, 130, WOOD, 10, radius=8)
    if open_:
        c.box(30, 24, 370, 118, INSIDE, 6)
    else:
        c.line((150, 70), (250, 70), 12, hexc("#d8a23a"))
    return c.half()


def board():
    c = Canvas(1620, 960)
    c.box(10, 10, 1610, 950, hexc("#d8c8a0"), 10, radius=16)
    for y in range(80, 940, 80):
        c.line((20, y), (1600, y), 3, hexc("#c0b088"))
    return c.half()


def main():
    out = {"recipe": recipe(), "wall_cupboards": wall_cupboards(), "pantry_open": pantry(True),
           "pantry_closed": pantry(False), "board": board()}
    for kind in KINDS:
        out["door_" + kind] = cupboard(kind, False)
        out["open_" + kind] = cupboard(kind, True)
    write_all(P, out)


if __name__ == "__main__":
    main()
