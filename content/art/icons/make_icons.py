#!/usr/bin/env python3
"""Draws the game's icon at the sizes a desktop asks for (the window's, the menu's, the
software centre's): the old house at dusk with one lit window. Standard library only:

    python3 content/art/icons/make_icons.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)
from mediafile import write_png  # noqa: E402

SIZES = [16, 32, 48, 64, 128, 256, 512]
SKY_TOP = (22, 18, 48)
SKY_LOW = (214, 120, 72)
HOUSE = (30, 24, 36)
LAMP = (255, 200, 110)
MOON = (250, 240, 214)


def inside_house(x, y):
    """The house in a unit square, y down: a body, a steep roof, a chimney."""
    body = 0.22 <= x <= 0.78 and 0.50 <= y <= 0.90
    roof = 0.14 <= x <= 0.86 and 0.50 >= y >= 0.22 + abs(x - 0.5) * 0.78
    chimney = 0.64 <= x <= 0.72 and 0.24 <= y <= 0.42
    return body or roof or chimney


def window(x, y):
    return 0.44 <= x <= 0.56 and 0.60 <= y <= 0.74 and not (0.495 <= x <= 0.505 or 0.665 <= y <= 0.675)


def colour(x, y):
    """The colour at (x, y), with the rounded tile's corners clear."""
    r = 0.18
    cx, cy = min(max(x, r), 1 - r), min(max(y, r), 1 - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return (0, 0, 0, 0)
    if window(x, y):
        return LAMP + (255,)
    if inside_house(x, y):
        return HOUSE + (255,)
    if (x - 0.28) ** 2 + (y - 0.24) ** 2 < 0.07 ** 2:
        return MOON + (255,)
    t = y
    return tuple(int(SKY_TOP[i] + (SKY_LOW[i] - SKY_TOP[i]) * t) for i in range(3)) + (255,)


def icon(size):
    # 4 x 4 samples a pixel smooth the edges at the small sizes.
    n = 4
    rgba = bytearray()
    for py in range(size):
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    c = colour((px + (sx + 0.5) / n) / size, (py + (sy + 0.5) / n) / size)
                    a = c[3]
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
            a = acc[3]
            rgba += bytes([acc[0] // a if a else 0, acc[1] // a if a else 0,
                           acc[2] // a if a else 0, a // (n * n)])
    return bytes(rgba)


def main():
    for size in SIZES:
        write_png(os.path.join(HERE, "oldhouse_%d.png" % size), size, size, icon(size))


if __name__ == "__main__":
    main()
