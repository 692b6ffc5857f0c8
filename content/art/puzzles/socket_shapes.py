"""Shapes shared by the generators of the socket boards (the music box's gem windows, the
lantern's pane slots): each socket is cut in the outline of what it wants, so that no slot is
told by its colour alone."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, OUTLINE, hexc, regular, arc  # noqa: E402
import artkit  # noqa: E402
from artkit import BRASS, CREAM, DARK  # noqa: E402,F401


def save(picture, puzzle, filename):
    """Writes one picture as art/puzzles/<puzzle>/<filename>."""
    artkit.save(picture, os.path.join(HERE, puzzle), filename)


def shape_points(kind, cx, cy, r):
    if kind == "triangle":
        return regular(cx, cy + r * 0.15, r, 3)
    if kind == "square":
        return regular(cx, cy, r * 1.05, 4, -45)
    if kind == "circle":
        return regular(cx, cy, r * 0.9, 40)
    if kind == "hexagon":
        return regular(cx, cy, r, 6, 0)
    if kind == "diamond":
        return [(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)]
    if kind == "crescent":
        outer = arc(cx, cy, r, 60, 300, 24)
        inner = arc(cx + r * 0.45, cy, r * 0.75, 250, 110, 24)
        return outer + inner
    raise ValueError(kind)


def socket(kind, size, fill=DARK, edge=CREAM):
    """An empty socket: a dark hollow with a thick light rim in the wanted shape."""
    c = Canvas(size, size)
    r = size * 0.4
    pts = shape_points(kind, size / 2, size / 2, r)
    c.outline(pts, 22, OUTLINE)
    c.outline(pts, 10, edge)
    c.poly(pts, fill)
    return c.half()


# Letters of the note names drawn as strokes on a 0..1 square (y down), for labels.
LETTERS = {
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.6), (0.78, 0.6)]],
    "C": [[(1, 0.1), (0.5, 0), (0, 0.3), (0, 0.7), (0.5, 1), (1, 0.9)]],
    "D": [[(0, 0), (0, 1), (0.6, 1), (1, 0.65), (1, 0.35), (0.6, 0), (0, 0)]],
    "E": [[(1, 0), (0, 0), (0, 1), (1, 1)], [(0, 0.5), (0.7, 0.5)]],
    "G": [[(1, 0.1), (0.5, 0), (0, 0.3), (0, 0.7), (0.5, 1), (1, 0.8), (1, 0.55), (0.55, 0.55)]],
}


def letter(c, ch, x, y, size, width, color=OUTLINE):
    for stroke in LETTERS[ch]:
        pts = [(x + px * size * 0.7, y + py * size) for px, py in stroke]
        c.outline(pts, width, color, closed=False)
