#!/usr/bin/env python3
"""Draws the workshop's marble toy and its puzzle: the toy on the floor and its drawer, the
toy's board with its hollows, the two turntables, the three marbles and the cups that match
them, the crank in its socket and the red lamp that shows the toy is wound. Each marble and
its cup carry the same mark (triangle, square, cross), so colour is never the only cue.
Drawn at twice the size and halved, 100 pixels to the unit.

    python3 content/art/puzzles/make_p_marbles.py
"""

import json
import math
import os

from board_shapes import Canvas, hexc, shade, regular, BRASS, write_all

HERE = os.path.dirname(os.path.abspath(__file__))
P = "p_marbles"
WOOD = hexc("#9a6a3e")
WOOD_DARK = hexc("#6a4628")
HOLLOW = hexc("#3a2618")
MARBLES = {"red": hexc("#d04040"), "blue": hexc("#4a78c8"), "yellow": hexc("#e8c040")}
# Each colour's mark, from the table the content tests check every board against.
with open(os.path.join(HERE, "colour_marks.table"), encoding="utf-8") as table:
    MARKS = json.load(table)["marks"]["p_marbles"]


def mark(c, kind, cx, cy, r, fill):
    if kind == "triangle":
        c.shape(regular(cx, cy, r, 3), fill, 5)
    elif kind == "square":
        c.shape(regular(cx, cy, r, 4, turn=-45), fill, 5)
    else:
        c.line((cx - r, cy), (cx + r, cy), r * 0.55, hexc("#22181e"))
        c.line((cx, cy - r), (cx, cy + r), r * 0.55, hexc("#22181e"))
        c.line((cx - r + 4, cy), (cx + r - 4, cy), r * 0.3, fill)
        c.line((cx, cy - r + 4), (cx, cy + r - 4), r * 0.3, fill)


def marble(colour):
    c = Canvas(124, 124)
    c.blob(62, 62, 54, 54, MARBLES[colour], 8)
    c.blob(44, 42, 12, 9, shade(MARBLES[colour], 1.4), 0, shade(MARBLES[colour], 1.4))
    mark(c, MARKS[colour], 66, 68, 22, hexc("#f3e6c8"))
    return c.half()


def cup(colour):
    """A cup in the board: a wide ring of the marble's colour around its mark, the mark
    repeated on the ring, so a cup tells which marble it wants also with a marble on it."""
    c = Canvas(200, 200)
    c.blob(100, 100, 94, 94, MARBLES[colour], 8)
    for k in range(4):
        t = math.radians(45 + 90 * k)
        mark(c, MARKS[colour], 100 + 76 * math.cos(t), 100 + 76 * math.sin(t), 13,
             hexc("#f3e6c8"))
    c.blob(100, 100, 58, 58, HOLLOW, 6)
    mark(c, MARKS[colour], 100, 100, 30, shade(MARBLES[colour], 0.85))
    return c.half()


def board():
    c = Canvas(1120, 640)
    c.box(10, 10, 1110, 630, WOOD_DARK, 12, radius=50)
    c.box(40, 40, 1080, 600, WOOD, 8, radius=36)
    return c.half()


def table():
    """A turntable: a disc with four hollows at a quarter turn from each other."""
    c = Canvas(460, 460)
    c.blob(230, 230, 218, 218, shade(WOOD, 1.15), 10)
    # The hub: a slotted bolt, nothing like a marble.
    c.shape(regular(230, 230, 30, 6), hexc("#6a6a72"), 6)
    c.line((214, 230), (246, 230), 8, hexc("#22181e"))
    for dx, dy in ((160, 0), (-160, 0), (0, 160), (0, -160)):
        c.blob(230 + dx, 230 + dy, 40, 40, HOLLOW, 6)
    for dx, dy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        c.line((230 + dx * 60, 230 + dy * 60), (230 + dx * 110, 230 + dy * 110), 8,
               shade(WOOD, 0.8))
    return c.half()


def crank_socket():
    c = Canvas(120, 120)
    c.blob(60, 60, 44, 44, WOOD_DARK, 8)
    c.blob(60, 60, 18, 18, HOLLOW, 6)
    return c.half()


def crank_part():
    c = Canvas(200, 200)
    c.line((60, 140), (150, 60), 22, hexc("#22181e"))
    c.line((60, 140), (150, 60), 12, hexc("#8a8a92"))
    c.blob(60, 140, 22, 22, hexc("#8a8a92"), 6)
    c.box(136, 20, 170, 80, hexc("#7a3a2a"), 6, radius=10)
    return c.half()


def lamp(lit):
    c = Canvas(120, 120)
    c.blob(60, 60, 50, 50, hexc("#d83030") if lit else hexc("#3a2a2a"), 8)
    c.blob(60, 60, 26, 26, hexc("#ffb0a0") if lit else hexc("#2a1e1e"), 5)
    return c.half()


def toy_entry():
    """The toy on the workshop floor: two discs on a low board, three marbles on them."""
    c = Canvas(380, 220)
    c.box(10, 120, 370, 210, WOOD_DARK, 8, radius=18)
    for cx in (130, 250):
        c.blob(cx, 120, 88, 50, shade(WOOD, 1.15), 8)
    for (x, y), colour in zip(((90, 110), (190, 100), (290, 120)), ("blue", "red", "yellow")):
        c.blob(x, y, 20, 20, MARBLES[colour], 5)
    return c.half()


def drawer(opened):
    c = Canvas(220, 110)
    c.box(8, 8, 212, 102, WOOD_DARK, 8, radius=8)
    if opened:
        c.rect(28, 28, 192, 92, HOLLOW)
    else:
        c.blob(110, 55, 16, 10, BRASS, 5)
    return c.half()


def main():
    out = {"board": board(), "table": table(), "crank_socket": crank_socket(),
           "crank_part": crank_part(), "lamp_dark": lamp(False), "lamp_lit": lamp(True),
           "marble_toy": toy_entry(), "drawer_closed": drawer(False), "drawer_open": drawer(True)}
    for colour in MARBLES:
        out["marble_" + colour] = marble(colour)
        out["cup_" + colour] = cup(colour)
    write_all(P, out)


if __name__ == "__main__":
    main()
