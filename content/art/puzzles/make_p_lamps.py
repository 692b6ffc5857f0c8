#!/usr/bin/env python3
"""Draws p_lamps: the landing's five lamps, dark and lit, the plaques of their symbols (moon,
bird, star, sun, cloud), the console they stand on in the landing, and the linen cupboard.

    python3 content/art/puzzles/make_p_lamps.py
"""

import math

from board_shapes import (BRASS, CREAM, OUTLINE, U, board, canvas, cupboard_pair, hexc, lamp,
                          shade, star, write_all)

WOOD = hexc("#6a4a30")
VIOLET = hexc("#8a6ab0")
ON_THE_SHELF = ["star", "cloud", "moon", "sun", "bird"]  # left to right, as on the board


def symbol(c, kind, cx, cy, r, fill=OUTLINE, back=CREAM):
    """The five marks of the lamps, told apart by shape."""
    w = max(4, int(r * 0.12))
    if kind == "moon":
        c.circle(cx, cy, r, fill)
        c.circle(cx + r * 0.45, cy - r * 0.25, r * 0.8, back)
    elif kind == "star":
        c.poly(star(cx, cy, r, r * 0.45), fill)
    elif kind == "sun":
        c.circle(cx, cy, r * 0.55, fill)
        for i in range(8):
            t = math.radians(i * 45)
            c.line((cx + r * 0.7 * math.cos(t), cy + r * 0.7 * math.sin(t)),
                   (cx + r * math.cos(t), cy + r * math.sin(t)), w * 2, fill)
    elif kind == "cloud":
        for dx, dy, rr in ((-0.45, 0.1, 0.4), (0.05, -0.2, 0.5), (0.5, 0.1, 0.38)):
            c.circle(cx + dx * r, cy + dy * r, rr * r, fill)
        c.rect(cx - 0.85 * r, cy + 0.1 * r, cx + 0.85 * r, cy + 0.48 * r, fill)
    elif kind == "bird":
        c.poly([(cx - r, cy - r * 0.3), (cx - r * 0.2, cy + r * 0.1), (cx, cy - r * 0.5),
                (cx + r * 0.2, cy + r * 0.1), (cx + r, cy - r * 0.3), (cx + r * 0.1, cy + r * 0.5),
                (cx - r * 0.1, cy + r * 0.5)], fill)


def plaque(kind):
    c = canvas(1.0, 0.8)
    c.box(10, 10, c.w - 10, c.h - 10, CREAM, 8, radius=20)
    symbol(c, kind, c.w / 2, c.h / 2, 0.26 * U)
    return c.half()


def console(lit):
    """The landing's little table with its five lamps as the close-up shows them, under each
    its plaque's mark: all dark, or all lit once solved."""
    c = canvas(2.6, 1.6)
    c.box(10, 0.9 * U, c.w - 10, 1.05 * U, shade(WOOD, 1.2), 8)
    for x in (0.3, 2.3):
        c.line((x * U, 1.05 * U), (x * U, 1.58 * U), 12, OUTLINE)
    for i in range(5):
        x = (0.35 + i * 0.475) * U
        c.line((x, 0.55 * U), (x, 0.9 * U), 8, OUTLINE)
        c.blob(x, 0.45 * U, 0.16 * U, 0.16 * U, hexc("#f8d080") if lit else hexc("#4a4048"), 6)
        c.box(x - 0.14 * U, 1.1 * U, x + 0.14 * U, 1.36 * U, CREAM, 5, radius=6)
        symbol(c, ON_THE_SHELF[i], x, 1.23 * U, 0.09 * U)
    return c.half()


def shelf():
    c = board(9.6, 3.4, shade(WOOD, 1.1), shade(WOOD, 0.7))
    c.rect(60, 1.75 * U, c.w - 60, 1.9 * U, shade(WOOD, 0.8))
    return c


def linen_face(c):
    c.box(0.3 * U, 0.5 * U, 1.1 * U, 0.8 * U, hexc("#e8e0f0"), 6)
    c.box(0.3 * U, 0.85 * U, 1.1 * U, 1.15 * U, hexc("#d8d0e8"), 6)


def main():
    closed, opened = cupboard_pair(1.4, 2.0, hexc("#a08060"), face=linen_face)
    pics = {"lamp_off": lamp(False, 1.4), "lamp_on": lamp(True, 1.4), "shelf": shelf().half(),
            "console": console(False), "console_solved": console(True), "linen_closed": closed, "linen_open": opened}
    for kind in ("moon", "bird", "star", "sun", "cloud"):
        pics["plaque_" + kind] = plaque(kind)
    write_all("p_lamps", pics)


if __name__ == "__main__":
    main()
