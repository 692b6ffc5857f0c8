#!/usr/bin/env python3
"""Draws the yard's pond and its puzzle: the pond with its sluice, the water board, the
stones, the points, the three paper boats (moon, star, sun) and the docks that bear their
symbols. Drawn at twice the size and halved, 100 pixels to the unit.

    python3 content/art/puzzles/make_p_pond.py
"""

import math

from board_shapes import Canvas, hexc, shade, regular, star, write_all

P = "p_pond"
WATER = hexc("#2f5f7a")
WATER_DARK = hexc("#24485e")
STONE = hexc("#8a8478")
WOOD = hexc("#8a5a34")
PAPER = hexc("#efe6d2")
BRIGHT = hexc("#ffffff")
INK = hexc("#3a2a44")
SYMBOL_FILL = {"moon": hexc("#9ab0d8"), "star": hexc("#d86a5a"), "sun": hexc("#e0a030")}


def symbol(c, kind, cx, cy, r, fill, back):
    """Moon, star or sun: told apart by their outlines, not only their colours. The moon's
    bite is painted in `back`, what it is drawn on, so nothing shows through it."""
    if kind == "moon":
        c.blob(cx, cy, r, r, fill, 6)
        c.circle(cx + r * 0.45, cy - r * 0.2, r * 0.78, back)
        c.outline([(cx + r * 0.45 + r * 0.78 * math.cos(math.radians(a)),
                    cy - r * 0.2 + r * 0.78 * math.sin(math.radians(a)))
                   for a in range(118, 262, 8)], 6, closed=False)
    elif kind == "star":
        c.shape(star(cx, cy, r, r * 0.45), fill, 6)
    else:
        for i in range(8):
            a = math.radians(i * 45)
            c.line((cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)),
                   (cx + r * math.cos(a), cy + r * math.sin(a)), 10, hexc("#22181e"))
        c.blob(cx, cy, r * 0.55, r * 0.55, fill, 6)


def pond_entry():
    """The little pond of the yard, seen from above at a slant."""
    c = Canvas(560, 240)
    c.blob(280, 130, 260, 95, WATER, 10)
    c.ellipse(280, 140, 200, 60, WATER_DARK)
    for x, y in ((130, 80), (430, 95), (300, 200)):
        c.blob(x, y, 34, 20, STONE, 6)
    c.shape([(330, 110), (390, 110), (372, 132), (344, 132)], PAPER, 5)
    c.shape([(360, 108), (360, 70), (384, 104)], PAPER, 5)
    return c.half()


def sluice(opened):
    """A small wooden sluice beside the pond; open, its gate is drawn up and a niche shows."""
    c = Canvas(180, 200)
    c.box(14, 40, 166, 190, WOOD, 8)
    c.rect(40, 70, 140, 186, hexc("#1a1216"))
    gate_y = 20 if opened else 70
    c.box(34, gate_y, 146, gate_y + (50 if opened else 116), shade(WOOD, 1.2), 6)
    for x in (34, 146):
        c.line((x, 10), (x, 190), 10, hexc("#22181e"))
    return c.half()


def board():
    """The water of the puzzle, with a frame of reeds."""
    w = 740
    c = Canvas(w * 2, w * 2)
    c.box(10, 10, 2 * w - 10, 2 * w - 10, WATER, 14, radius=60)
    for i in range(9):
        y = 120 + i * 150
        c.line((140, y), (260, y + 10), 6, shade(WATER, 1.15))
        c.line((2 * w - 300, y + 60), (2 * w - 180, y + 70), 6, shade(WATER, 1.15))
    return c.half()


def point():
    c = Canvas(40, 40)
    c.blob(20, 20, 10, 10, shade(WATER, 1.5), 4)
    return c.half()


def stone():
    c = Canvas(190, 190)
    c.shape(regular(95, 95, 84, 7, turn=-80), STONE, 10)
    c.shape(regular(78, 78, 30, 6), shade(STONE, 1.2), 0, shade(STONE, 1.2))
    return c.half()


def dock(kind):
    """A wooden dock plank bearing its boat's symbol."""
    c = Canvas(200, 200)
    c.box(8, 8, 192, 192, WOOD, 10, radius=14)
    for y in (70, 130):
        c.line((16, y), (184, y), 4, shade(WOOD, 0.75))
    symbol(c, kind, 100, 100, 56, shade(WOOD, 1.35), WOOD)
    return c.half()


def boat(kind, bright):
    """A paper boat with its symbol on the sail. The bright one, shown docked under a yellow
    tint, is white with its symbol in ink, so the tint gilds the paper and the symbol still
    reads."""
    c = Canvas(180, 180)
    hull = BRIGHT if bright else PAPER
    c.shape([(12, 112), (168, 112), (138, 166), (42, 166)], hull, 8)
    c.shape([(90, 14), (90, 112), (156, 112)], hull, 8)
    c.shape([(90, 14), (90, 112), (24, 112)], shade(hull, 0.9), 8)
    # The symbol sits across both halves of the sail; its bite takes the lit half's paper.
    symbol(c, kind, 90, 78, 36, shade(INK, 1.6) if bright else SYMBOL_FILL[kind], hull)
    return c.half()


def main():
    out = {"pond": pond_entry(), "sluice_closed": sluice(False), "sluice_open": sluice(True),
           "board": board(), "point": point(), "stone": stone()}
    for kind in ("moon", "star", "sun"):
        out["dock_" + kind] = dock(kind)
        out["boat_" + kind] = boat(kind, False)
        out["boat_%s_bright" % kind] = boat(kind, True)
    write_all(P, out)


if __name__ == "__main__":
    main()
