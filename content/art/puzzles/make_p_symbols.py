#!/usr/bin/env python3
"""Draws the cellar's symbol wall: the wall in the room, its niche shut and open, the wall of
the puzzle's view, and each of the eight symbols carved dark and lit.

    python3 content/art/puzzles/make_p_symbols.py
"""

import math

from board_shapes import Canvas, hexc, star, write_all

P = "p_symbols"
STONE = hexc("#5a6a5c")
STONE_DARK = hexc("#34403a")
GROOVE = hexc("#1c2420")
LIGHT = hexc("#ffe08a")
GLOW = hexc("#ffd23f", 90)
KINDS = ["sun", "bird", "leaf", "key", "moon", "fish", "star", "bell"]


def symbol(c, kind, cx, cy, r, fill, width):
    """One symbol in a circle of radius r: every one a shape of its own."""
    if kind == "sun":
        for i in range(8):
            t = math.radians(i * 45)
            c.line((cx + 0.55 * r * math.cos(t), cy + 0.55 * r * math.sin(t)),
                   (cx + 0.95 * r * math.cos(t), cy + 0.95 * r * math.sin(t)), width * 1.4, fill)
        c.blob(cx, cy, 0.42 * r, 0.42 * r, fill, width)
    elif kind == "bird":
        c.shape([(cx - r, cy - 0.2 * r), (cx - 0.45 * r, cy - 0.55 * r), (cx, cy + 0.1 * r),
                 (cx + 0.45 * r, cy - 0.55 * r), (cx + r, cy - 0.2 * r),
                 (cx + 0.45 * r, cy - 0.25 * r), (cx, cy + 0.45 * r),
                 (cx - 0.45 * r, cy - 0.25 * r)], fill, width)
    elif kind == "leaf":
        pts = []
        for i in range(24):
            t = math.radians(i * 15)
            pts.append((cx + 0.45 * r * math.sin(t) * (1 if i < 12 else 1),
                        cy - 0.9 * r * math.cos(t)))
        c.shape(pts, fill, width)
        c.line((cx, cy - 0.8 * r), (cx, cy + 0.95 * r), width, GROOVE)
    elif kind == "key":
        c.blob(cx - 0.5 * r, cy, 0.38 * r, 0.38 * r, fill, width)
        c.circle(cx - 0.5 * r, cy, 0.14 * r, GROOVE)
        c.shape([(cx - 0.15 * r, cy - 0.12 * r), (cx + 0.95 * r, cy - 0.12 * r),
                 (cx + 0.95 * r, cy + 0.12 * r), (cx - 0.15 * r, cy + 0.12 * r)], fill, width)
        c.shape([(cx + 0.5 * r, cy + 0.1 * r), (cx + 0.68 * r, cy + 0.1 * r),
                 (cx + 0.68 * r, cy + 0.45 * r), (cx + 0.5 * r, cy + 0.45 * r)], fill, width)
        c.shape([(cx + 0.78 * r, cy + 0.1 * r), (cx + 0.95 * r, cy + 0.1 * r),
                 (cx + 0.95 * r, cy + 0.35 * r), (cx + 0.78 * r, cy + 0.35 * r)], fill, width)
    elif kind == "moon":
        outer = [(cx + 0.85 * r * math.cos(math.radians(a)), cy + 0.85 * r * math.sin(math.radians(a)))
                 for a in range(40, 330, 10)]
        inner = [(cx + 0.35 * r + 0.6 * r * math.cos(math.radians(a)),
                  cy + 0.6 * r * math.sin(math.radians(a))) for a in range(300, 50, -10)]
        c.shape(outer + inner, fill, width)
    elif kind == "fish":
        body = [(cx - 0.2 * r + 0.6 * r * math.cos(math.radians(a)),
                 cy + 0.38 * r * math.sin(math.radians(a))) for a in range(0, 360, 15)]
        c.shape([(cx + 0.3 * r, cy), (cx + 0.95 * r, cy - 0.45 * r),
                 (cx + 0.95 * r, cy + 0.45 * r)], fill, width)
        c.shape(body, fill, width)
        c.circle(cx - 0.5 * r, cy - 0.08 * r, 0.08 * r, GROOVE)
    elif kind == "star":
        c.shape(star(cx, cy, 0.95 * r, 0.4 * r), fill, width)
    elif kind == "bell":
        c.shape([(cx - 0.2 * r, cy - 0.8 * r), (cx + 0.2 * r, cy - 0.8 * r),
                 (cx + 0.5 * r, cy - 0.4 * r), (cx + 0.55 * r, cy + 0.35 * r),
                 (cx + 0.85 * r, cy + 0.6 * r), (cx - 0.85 * r, cy + 0.6 * r),
                 (cx - 0.55 * r, cy + 0.35 * r), (cx - 0.5 * r, cy - 0.4 * r)], fill, width)
        c.blob(cx, cy + 0.75 * r, 0.16 * r, 0.16 * r, fill, width)


def tile(kind, lit):
    c = Canvas(320, 320)
    if lit:
        c.circle(160, 160, 150, GLOW)
        symbol(c, kind, 160, 160, 110, LIGHT, 10)
    else:
        c.box(14, 14, 306, 306, STONE_DARK, 10, radius=30)
        symbol(c, kind, 160, 160, 110, GROOVE, 10)
    return c.half()


def wall(w, h, small):
    c = Canvas(w, h)
    c.box(8, 8, w - 8, h - 8, STONE, 12, radius=20)
    for y in range(60, h - 20, 90):
        c.line((20, y), (w - 20, y), 4, STONE_DARK)
    if small:
        for i, kind in enumerate(KINDS):
            cx = 70 + (i % 4) * 125
            cy = 70 + (i // 4) * 110
            symbol(c, kind, cx, cy, 40, GROOVE, 6)
    return c


def niche(open_):
    c = Canvas(160, 120)
    c.box(6, 6, 154, 114, GROOVE if open_ else STONE_DARK, 8, radius=8)
    if not open_:
        c.line((20, 60), (140, 60), 6, GROOVE)
    return c.half()


def main():
    out = {"wall_room": wall(520, 320, True).half(), "board": wall(1860, 920, False).half(),
           "niche_open": niche(True), "niche_closed": niche(False)}
    for kind in KINDS:
        out["carved_" + kind] = tile(kind, False)
        out["lit_" + kind] = tile(kind, True)
    write_all(P, out)


if __name__ == "__main__":
    main()
