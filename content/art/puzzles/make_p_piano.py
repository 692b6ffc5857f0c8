#!/usr/bin/env python3
"""Draws the parlor's piano, its bench shut and open, the tuning card on its music stand, and
the puzzle's board: the keys C to B (each note a letter and a height), the rails and the three
arrows, each a shape of its own (circle, triangle, square).

    python3 content/art/puzzles/make_p_piano.py
"""

from board_shapes import Canvas, OUTLINE, hexc, regular, BRASS, write_all

P = "p_piano"
WOOD = hexc("#4a2a22")
WOOD_LIGHT = hexc("#6a4030")
IVORY = hexc("#f3e6c8")
SHAPES = {"circle": hexc("#c8323c"), "triangle": hexc("#e0b030"), "square": hexc("#3a7ac0")}

# Letters as strokes on a 4 x 6 grid (x right, y down).
STROKES = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(1, 3.5), (3, 3.5)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)],
          [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.5), (2.5, 3.5)]],
}
NOTES = "CDEFGAB"


def letter(c, ch, x, y, size, width, color=OUTLINE):
    s = size / 6.0
    for stroke in STROKES[ch]:
        pts = [(x + px * s, y + py * s) for px, py in stroke]
        for a, b in zip(pts, pts[1:]):
            c.line(a, b, width, color)


def shape(c, kind, cx, cy, r, width=8):
    if kind == "circle":
        c.blob(cx, cy, r, r, SHAPES[kind], width)
    elif kind == "triangle":
        c.shape(regular(cx, cy + r * 0.25, r * 1.25, 3), SHAPES[kind], width)
    else:
        c.box(cx - r, cy - r, cx + r, cy + r, SHAPES[kind], width)


def piano():
    c = Canvas(560, 520)
    c.box(20, 20, 540, 500, WOOD, 12, radius=18)
    c.box(60, 60, 500, 230, WOOD_LIGHT, 8)
    c.box(40, 300, 520, 360, IVORY, 8)
    for i in range(1, 16):
        x = 40 + i * 30
        c.line((x, 300), (x, 360), 4, OUTLINE)
        if i % 7 not in (3, 0):
            c.rect(x - 8, 300, x + 8, 336, OUTLINE)
    c.rect(60, 380, 90, 500, WOOD_LIGHT)
    c.rect(470, 380, 500, 500, WOOD_LIGHT)
    return c.half()


def bench(open_):
    c = Canvas(360, 180)
    c.box(20, 50, 340, 170, WOOD, 10, radius=8)
    if open_:
        c.box(30, 58, 330, 130, hexc("#1a1216"), 6)
        c.shape([(20, 50), (340, 50), (320, 6), (40, 6)], WOOD_LIGHT, 8)
    else:
        c.box(10, 36, 350, 70, WOOD_LIGHT, 8, radius=6)
        c.blob(180, 110, 10, 10, BRASS, 4)
    return c.half()


def tuning_card():
    c = Canvas(380, 140)
    c.box(8, 8, 372, 132, IVORY, 8, radius=10)
    for i, (kind, note) in enumerate((("circle", "E"), ("triangle", "G"), ("square", "C"))):
        x = 48 + i * 120
        shape(c, kind, x, 70, 20, 6)
        letter(c, note, x + 30, 48, 44, 7)
        if i < 2:
            c.circle(x + 88, 70, 5, OUTLINE)
    return c.half()


def keys():
    """The seven notes: a bar that grows with the pitch and the letter under it."""
    c = Canvas(1520, 300)
    for i, note in enumerate(NOTES):
        x = 60 + i * 200
        h = 40 + i * 16
        c.box(x + 50, 170 - h, x + 150, 170, IVORY, 8, radius=8)
        letter(c, note, x + 80, 190, 80, 10, IVORY)
    return c.half()


def rail():
    c = Canvas(1440, 40)
    c.box(10, 10, 1430, 30, BRASS, 6, radius=8)
    for i in range(7):
        x = 120 + i * 200
        c.line((x, 4), (x, 36), 8, OUTLINE)
    return c.half()


def arrow(kind):
    c = Canvas(180, 200)
    c.shape([(90, 6), (150, 66), (112, 66), (112, 100), (68, 100), (68, 66), (30, 66)],
            SHAPES[kind], 8)
    shape(c, kind, 90, 146, 42)
    return c.half()


def main():
    out = {"piano": piano(), "piano_bench_closed": bench(False), "piano_bench_open": bench(True),
           "tuning_card": tuning_card(), "keys": keys(), "rail": rail()}
    for kind in SHAPES:
        out["arrow_" + kind] = arrow(kind)
    write_all(P, out)


if __name__ == "__main__":
    main()
