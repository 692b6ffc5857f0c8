#!/usr/bin/env python3
"""The library desk and its number grid: the writing desk closed and with its drawer out, the
grid's paper with thin lines between cells and thick ones round the boxes, the digits the
player writes (blue ink), the printed givens on a grey tile, the palette keys, the ring round the
chosen key and the marker of the last cell written.

    python3 content/art/puzzles/make_p_numbers.py
"""

import math

from board_shapes import Canvas, OUTLINE, hexc, shade, BRASS, write_all

WOOD = hexc("#6a3e26")
PAPER = hexc("#f3e6c8")
INK = hexc("#1a1216")
BLUE = hexc("#2a4a9a")
CELL = 0.6   # units
KEY = 0.8

# Each digit as pen strokes in a unit box, y down.
def _ring(cx, cy, rx, ry, steps=20):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps + 1)]


SIX = [(0.7, 0.15), (0.5, 0.1), (0.33, 0.22), (0.25, 0.5), (0.27, 0.75), (0.4, 0.9),
       (0.6, 0.9), (0.73, 0.75), (0.72, 0.6), (0.6, 0.5), (0.4, 0.5), (0.27, 0.62)]
DIGITS = {
    1: [[(0.35, 0.25), (0.52, 0.1), (0.52, 0.9)], [(0.34, 0.9), (0.7, 0.9)]],
    2: [[(0.25, 0.3), (0.35, 0.15), (0.5, 0.1), (0.65, 0.15), (0.74, 0.3), (0.7, 0.45),
         (0.25, 0.9), (0.78, 0.9)]],
    3: [[(0.25, 0.12), (0.75, 0.12), (0.48, 0.43), (0.68, 0.52), (0.76, 0.7), (0.65, 0.86),
         (0.48, 0.9), (0.3, 0.86), (0.22, 0.76)]],
    4: [[(0.64, 0.9), (0.64, 0.1), (0.2, 0.66), (0.8, 0.66)]],
    5: [[(0.74, 0.1), (0.32, 0.1), (0.28, 0.45), (0.5, 0.4), (0.7, 0.5), (0.75, 0.68),
         (0.65, 0.85), (0.45, 0.9), (0.25, 0.82)]],
    6: [SIX],
    7: [[(0.22, 0.1), (0.78, 0.1), (0.42, 0.9)]],
    8: [_ring(0.5, 0.3, 0.19, 0.18), _ring(0.5, 0.69, 0.24, 0.21)],
    9: [[(1 - x, 1 - y) for x, y in SIX]],
}


def pen(c, value, x0, y0, size, colour, width):
    """Writes a digit into the square at (x0, y0) of side `size`."""
    m = size * 0.16
    for stroke in DIGITS.get(value, []):
        c.outline([(x0 + m + x * (size - 2 * m), y0 + m + y * (size - 2 * m)) for x, y in stroke],
                  width, colour, closed=False)


def digit(value, size, colour, width, tile=None):
    c = Canvas(size, size)
    if tile is not None:
        c.box(6, 6, size - 6, size - 6, tile, 6, radius=10)
    pen(c, value, 0, 0, size, colour, width)
    return c.half()


def board():
    px = int(9 * CELL * 200)
    pad = 16
    c = Canvas(px + 2 * pad, px + 2 * pad)
    c.box(4, 4, px + 2 * pad - 4, px + 2 * pad - 4, PAPER, 12, radius=10)
    step = px / 9
    for i in range(1, 9):
        w = 10 if i % 3 == 0 else 3
        col = INK if i % 3 == 0 else shade(PAPER, 0.6)
        p = pad + i * step
        c.line((p, pad), (p, pad + px), w, col)
        c.line((pad, p), (pad + px, p), w, col)
    return c.half()


def key(value):
    size = int(KEY * 200)
    c = Canvas(size, size)
    c.blob(size / 2, size / 2, size / 2 - 10, size / 2 - 10, PAPER, 10)
    pen(c, value, 20, 20, size - 40, BLUE, 16)
    return c.half()


def key_ring():
    # Round the chosen key, so the choice shows by shape and not by brightness alone.
    size = int(KEY * 200) + 40
    c = Canvas(size, size)
    c.blob(size / 2, size / 2, size / 2 - 10, size / 2 - 10, (0, 0, 0, 0), 12, hexc("#c8323c"))
    return c.half()


def marker():
    size = int(CELL * 200)
    c = Canvas(size, size)
    c.outline([(8, 8), (size - 8, 8), (size - 8, size - 8), (8, size - 8)], 10, hexc("#c8323c"))
    return c.half()


def desk():
    closed = Canvas(440, 260)
    closed.box(10, 40, 430, 200, WOOD, 10)
    closed.box(4, 20, 436, 52, shade(WOOD, 1.2), 8)
    closed.box(150, 90, 290, 160, shade(WOOD, 1.1), 6)
    closed.blob(220, 125, 9, 9, BRASS, 4)
    for x in (30, 410):
        closed.line((x, 200), (x, 256), 14, OUTLINE)
    opened = Canvas(440, 260)
    opened.box(10, 40, 430, 200, WOOD, 10)
    opened.box(4, 20, 436, 52, shade(WOOD, 1.2), 8)
    opened.rect(150, 90, 290, 160, hexc("#1a1216"))
    opened.box(130, 140, 310, 196, shade(WOOD, 1.15), 6)
    opened.blob(220, 168, 9, 9, BRASS, 4)
    for x in (30, 410):
        opened.line((x, 200), (x, 256), 14, OUTLINE)
    return closed.half(), opened.half()


def main():
    cell = int(CELL * 200)
    out = {"digit_%d" % v: digit(v, cell, BLUE, 12) for v in range(10)}
    for v in range(1, 10):
        out["given_%d" % v] = digit(v, cell, INK, 14, tile=hexc("#c8bca4"))
        out["key_%d" % v] = key(v)
    out.update(board=board(), marker=marker(), key_ring=key_ring())
    out["desk_closed"], out["desk_open"] = desk()
    write_all("p_numbers", out)


if __name__ == "__main__":
    main()
