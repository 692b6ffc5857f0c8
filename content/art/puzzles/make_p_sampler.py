#!/usr/bin/env python3
"""Lise's sampler in the nursery: the framed sampler on the wall, the basket below it (lid on,
lid off), and the sampler's close-up: the embroidery frame, the linen cells, the four pairs of
thread ends (a red heart, a blue star, a yellow moon, a green leaf: each a shape as well as a
colour) and the gold ring that lights an end once a thread holds it.

    python3 content/art/puzzles/make_p_sampler.py
"""

import json
import os

from board_shapes import Canvas, arc, hexc, shade, star, BRASS, write_all
# The same symbols as the items' suits and panes.
from make_items import crescent, heart, leaf

HERE = os.path.dirname(os.path.abspath(__file__))

LINEN = hexc("#efe3c4")
WOOD = hexc("#8a5a34")
THREADS = {"red": "#c8323c", "blue": "#3a5ab0", "yellow": "#e0b020", "green": "#3a8a4a"}
# Each thread's end mark, from the table the content tests check every board against.
with open(os.path.join(HERE, "colour_marks.table"), encoding="utf-8") as table:
    ENDS = {mark: THREADS[colour]
            for colour, mark in json.load(table)["marks"]["p_sampler"].items()}


SHAPES = {"heart": heart, "star": lambda cx, cy, r: star(cx, cy, r, r * 0.45),
          "moon": crescent, "leaf": leaf}


def linen(size=200):
    c = Canvas(size, size)
    c.rect(0, 0, size, size, LINEN)
    for i in range(20, size, 30):
        for j in range(20, size, 30):
            c.circle(i, j, 3, shade(LINEN, 0.85))
    c.outline([(2, 2), (size - 2, 2), (size - 2, size - 2), (2, size - 2)], 4, shade(LINEN, 0.7))
    return c


def cell():
    return linen().half()


def end(kind):
    c = linen()
    c.shape(SHAPES[kind](100, 100, 62), hexc(ENDS[kind]), 10)
    return c.half()


def light():
    c = Canvas(200, 200)
    c.outline(arc(100, 100, 88, 0, 360, 40), 14, BRASS)
    c.outline(arc(100, 100, 88, 0, 360, 40), 4, hexc("#fff2c0"))
    return c.half()


def frame():
    # The board's frame: 5.6 units square round the 5 x 5 cells.
    c = Canvas(1120, 1120)
    c.box(6, 6, 1114, 1114, WOOD, 12, radius=30)
    c.box(56, 56, 1064, 1064, shade(LINEN, 0.8), 8, radius=6)
    return c.half()


def sampler_on_wall():
    # 1.6 x 1.4 units.
    c = Canvas(320, 280)
    c.box(8, 8, 312, 272, WOOD, 10, radius=10)
    c.box(34, 34, 286, 246, LINEN, 6)
    cells = 5
    step = (286 - 34) / cells
    for kind, (x, y) in zip(ENDS, [(2, 0), (0, 0), (1, 0), (0, 3)]):
        cx, cy = 34 + (x + 0.5) * step, 34 + (y + 0.5) * step
        c.shape(SHAPES[kind](cx, cy, step * 0.32), hexc(ENDS[kind]), 4)
    return c.half()


def basket(open_):
    c = Canvas(300, 200)
    weave = hexc("#b08040")
    c.shape([(20, 70), (280, 70), (250, 190), (50, 190)], weave, 10)
    for y in (100, 130, 160):
        c.line((40, y), (260, y), 5, shade(weave, 0.7))
    if open_:
        c.shape([(10, 60), (290, 60), (280, 78), (20, 78)], shade(weave, 0.6), 8)
    else:
        c.shape([(12, 40), (288, 40), (280, 78), (20, 78)], shade(weave, 1.15), 8)
        c.blob(150, 36, 24, 12, BRASS, 6)
    return c.half()


def main():
    out = {"cell": cell()}
    out.update(("end_%s" % kind, end(kind)) for kind in ENDS)
    out.update(light=light(), frame=frame(), sampler=sampler_on_wall(),
               basket_closed=basket(False), basket_open=basket(True))
    write_all("p_sampler", out)


if __name__ == "__main__":
    main()
