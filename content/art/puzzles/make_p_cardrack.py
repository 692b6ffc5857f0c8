#!/usr/bin/env python3
"""Draws the dining room's card rack: on the wall empty with its drawer shut, filled with the
four cards (clubs, hearts, spades, diamonds) with its drawer open, and the rack of the
puzzle's view with the outline of each suit in its slot.

    python3 content/art/puzzles/make_p_cardrack.py
"""

import math

from board_shapes import Canvas, OUTLINE, hexc, RED, write_all

P = "p_cardrack"
WOOD = hexc("#6a3e26")
WOOD_LIGHT = hexc("#8a5a34")
SLOT = hexc("#3a2418")
CARD = hexc("#f3e6c8")
SUITS = ["club", "heart", "spade", "diamond"]


def suit(c, kind, cx, cy, r, fill, width=6):
    """A suit sign of radius r, filled or (fill None) as an outline only."""
    def draw(points):
        if fill is None:
            c.outline(points, width)
        else:
            c.shape(points, fill, width)

    def disc(x, y, rr):
        if fill is None:
            pts = [(x + rr * math.cos(a / 10.0), y + rr * math.sin(a / 10.0))
                   for a in range(0, 63)]
            c.outline(pts, width)
        else:
            c.blob(x, y, rr, rr, fill, width)

    if kind == "diamond":
        draw([(cx, cy - r), (cx + 0.7 * r, cy), (cx, cy + r), (cx - 0.7 * r, cy)])
    elif kind == "heart":
        draw([(cx, cy + r), (cx - r, cy - 0.1 * r), (cx - r, cy - 0.55 * r),
              (cx - 0.55 * r, cy - r), (cx, cy - 0.6 * r), (cx + 0.55 * r, cy - r),
              (cx + r, cy - 0.55 * r), (cx + r, cy - 0.1 * r)])
    elif kind == "spade":
        draw([(cx, cy - r), (cx + r, cy + 0.15 * r), (cx + 0.55 * r, cy + 0.6 * r),
              (cx + 0.12 * r, cy + 0.35 * r), (cx + 0.35 * r, cy + r), (cx - 0.35 * r, cy + r),
              (cx - 0.12 * r, cy + 0.35 * r), (cx - 0.55 * r, cy + 0.6 * r),
              (cx - r, cy + 0.15 * r)])
    else:
        disc(cx, cy - 0.45 * r, 0.42 * r)
        disc(cx - 0.5 * r, cy + 0.15 * r, 0.42 * r)
        disc(cx + 0.5 * r, cy + 0.15 * r, 0.42 * r)
        draw([(cx - 0.12 * r, cy), (cx + 0.12 * r, cy), (cx + 0.3 * r, cy + r),
              (cx - 0.3 * r, cy + r)])


def ink(kind):
    return RED if kind in ("heart", "diamond") else OUTLINE


def wall_rack(filled, drawer_open):
    c = Canvas(480, 380)
    c.box(10, 10, 470, 250, WOOD, 10, radius=12)
    for i, kind in enumerate(SUITS):
        x = 40 + i * 104
        if filled:
            c.box(x, 40, x + 88, 220, CARD, 6, radius=8)
            suit(c, kind, x + 44, 130, 30, ink(kind))
        else:
            c.box(x, 40, x + 88, 220, SLOT, 6, radius=8)
            suit(c, kind, x + 44, 130, 30, None, 5)
    c.box(60, 260, 420, 370, WOOD_LIGHT, 10, radius=8)
    if drawer_open:
        c.box(80, 272, 400, 360, hexc("#1a1216"), 6)
    else:
        c.blob(240, 315, 14, 14, hexc("#d8a23a"), 5)
    return c.half()


def slotted_card(kind):
    """One card as it stands in the wall rack once placed, the size of its slot there."""
    c = Canvas(88, 180)
    c.box(3, 3, 85, 177, CARD, 6, radius=8)
    suit(c, kind, 44, 90, 30, ink(kind))
    return c.half()


def board():
    c = Canvas(1720, 720)
    c.box(10, 10, 1710, 710, WOOD, 12, radius=24)
    for i, kind in enumerate(SUITS):
        cx = 860 + (-600 + 400 * i)
        c.box(cx - 150, 130, cx + 150, 590, SLOT, 8, radius=14)
        suit(c, kind, cx, 360, 90, None, 8)
    return c.half()


def main():
    out = {"rack_wall": wall_rack(False, False), "rack_full": wall_rack(True, True), "board": board()}
    for kind in SUITS:
        out["slotted_" + kind] = slotted_card(kind)
    write_all(P, out)


if __name__ == "__main__":
    main()
