"""Shapes the puzzle-board generators share: boards, lamps, pips, small cupboards, and the
writing of a puzzle's pictures into art/puzzles/<id>/. Drawn at twice the size (200 pixels
to the unit) and halved, as the rest of the house."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, OUTLINE, hexc, shade, star, regular, arc  # noqa: E402,F401
import artkit  # noqa: E402
from artkit import BRASS, CREAM, DARK, RED, crop  # noqa: E402,F401

U = 200  # drawing pixels to the unit
GLOW = hexc("#ffe08a")


def canvas(w_units, h_units):
    return Canvas(int(w_units * U), int(h_units * U))


def board(w_units, h_units, fill, rim):
    """A wooden or painted board filling the picture, with a rim."""
    c = canvas(w_units, h_units)
    c.box(8, 8, c.w - 8, c.h - 8, rim, 12, radius=28)
    c.box(40, 40, c.w - 40, c.h - 40, fill, 8, radius=18)
    return c


def lamp(on, size=0.8):
    """A round lamp; lit it shines with rays, so lit and dark differ by shape too."""
    c = canvas(size, size)
    m = c.w / 2
    r = c.w * 0.26
    if on:
        for i in range(8):
            t = math.radians(i * 45)
            c.line((m + r * 1.25 * math.cos(t), m + r * 1.25 * math.sin(t)),
                   (m + r * 1.8 * math.cos(t), m + r * 1.8 * math.sin(t)), 12, OUTLINE)
            c.line((m + r * 1.25 * math.cos(t), m + r * 1.25 * math.sin(t)),
                   (m + r * 1.8 * math.cos(t), m + r * 1.8 * math.sin(t)), 5, GLOW)
        c.blob(m, m, r, r, GLOW, 10)
        c.blob(m - r * 0.3, m - r * 0.3, r * 0.25, r * 0.25, (255, 255, 255, 255), 0)
    else:
        c.blob(m, m, r, r, hexc("#4a4048"), 10)
        c.line((m - r * 0.5, m + r * 0.5), (m + r * 0.5, m - r * 0.5), 8, OUTLINE)
    return c.half()


def pips(c, cx, cy, n, size, colour=OUTLINE):
    """Die pips 1 to 6 in a square of `size` pixels centred at (cx, cy)."""
    d = size / 3.2
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    for sx, sy in spots:
        c.circle(cx + sx * d, cy + sy * d, size * 0.11, colour)


def cupboard_pair(w_units, h_units, fill, inside=DARK, knob=BRASS, face=None):
    """A small cupboard shut and open (doors swung out); `face(c)` decorates the shut one."""
    closed = canvas(w_units, h_units)
    closed.box(10, 10, closed.w - 10, closed.h - 10, fill, 10, radius=14)
    closed.rect(closed.w // 2 - 3, 24, closed.w // 2 + 3, closed.h - 24, OUTLINE)
    for x in (closed.w // 2 - 24, closed.w // 2 + 24):
        closed.blob(x, closed.h // 2, 9, 9, knob, 4)
    if face:
        face(closed)
    opened = canvas(w_units, h_units)
    opened.box(30, 10, opened.w - 30, opened.h - 10, inside, 10, radius=10)
    opened.shape([(0, 16), (30, 6), (30, opened.h - 6), (0, opened.h - 16)], fill, 6)
    opened.shape([(opened.w, 16), (opened.w - 30, 6), (opened.w - 30, opened.h - 6),
                  (opened.w, opened.h - 16)], fill, 6)
    return closed.half(), opened.half()


def folder(puzzle):
    """art/puzzles/<puzzle>/, where a puzzle's pictures lie."""
    return os.path.join(HERE, puzzle)


def write_all(puzzle, pictures):
    """Writes {name: canvas} as art/puzzles/<puzzle>/<name>.png."""
    artkit.write_all(folder(puzzle), pictures)
