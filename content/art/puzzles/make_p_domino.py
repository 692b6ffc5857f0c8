#!/usr/bin/env python3
"""Draws p_domino: the six domino halves (one to six pips), the tray of three dominoes, and
the games box of the dining room, whose lid shows three dominoes in pips.

    python3 content/art/puzzles/make_p_domino.py
"""

from board_shapes import BRASS, CREAM, OUTLINE, U, board, canvas, hexc, pips, shade, write_all

IVORY = hexc("#f4eedc")
WOOD = hexc("#5a3a2a")
LID = [(1, 6), (2, 5), (3, 4)]


def half(n):
    c = canvas(1.0, 1.0)
    c.box(8, 8, c.w - 8, c.h - 8, IVORY, 10, radius=24)
    pips(c, c.w / 2, c.h / 2, n, 0.75 * U)
    return c.half()


def tray():
    c = board(7.6, 3.4, hexc("#2a5a3a"), WOOD)
    for i in range(3):
        x = (3.8 + (i - 1) * 2.4) * U
        c.box(x - 0.62 * U, 0.55 * U, x + 0.62 * U, 2.85 * U, shade(hexc("#2a5a3a"), 0.7), 8,
              radius=20)
        c.line((x - 0.4 * U, 1.7 * U), (x + 0.4 * U, 1.7 * U), 8, OUTLINE)
    return c


def games_box(open_):
    c = canvas(2.2, 1.3)
    if open_:
        c.box(10, 0.45 * U, c.w - 10, c.h - 10, DARKWOOD, 10, radius=10)
        c.rect(0.2 * U, 0.6 * U, 2.0 * U, 1.1 * U, hexc("#1a1216"))
        c.shape([(10, 0.45 * U), (c.w - 10, 0.45 * U), (c.w - 40, 10), (40, 10)], WOOD, 8)
        return c.half()
    c.box(10, 10, c.w - 10, c.h - 10, WOOD, 10, radius=14)
    for i, (a, b) in enumerate(LID):
        x = (0.45 + i * 0.65) * U
        c.box(x - 0.24 * U, 0.15 * U, x + 0.24 * U, 1.15 * U, IVORY, 6, radius=10)
        c.line((x - 0.18 * U, 0.65 * U), (x + 0.18 * U, 0.65 * U), 5, OUTLINE)
        pips(c, x, 0.4 * U, a, 0.42 * U)
        pips(c, x, 0.9 * U, b, 0.42 * U)
    return c.half()


DARKWOOD = shade(WOOD, 0.8)


def main():
    pics = {"tray": tray().half(), "games_box_closed": games_box(False),
            "games_box_open": games_box(True)}
    for n in range(1, 7):
        pics["half_%d" % n] = half(n)
    write_all("p_domino", pics)


if __name__ == "__main__":
    main()
