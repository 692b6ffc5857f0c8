#!/usr/bin/env python3
"""The workshop's safe and its card slide: four cards (sun, moon, star, bell), the board
of six slots with the outlines of the cards that belong there, the arrow of the cross, and
the safe itself shut and open, with the dial that the player puts on.

    python3 content/art/puzzles/make_p_safe.py
"""

import math

from board_shapes import Canvas, OUTLINE, hexc, regular, star, BRASS, CREAM, DARK, write_all

P = "p_safe"
STEEL = hexc("#4a5058")


def symbol(c, kind, cx, cy, r, fill, width=8, bg=CREAM):
    if kind == "sun":
        for k in range(8):
            a = math.radians(k * 45)
            c.line((cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)),
                   (cx + r * math.cos(a), cy + r * math.sin(a)), width * 1.6, OUTLINE)
        c.blob(cx, cy, r * 0.55, r * 0.55, fill, width)
    elif kind == "moon":
        c.blob(cx, cy, r * 0.8, r * 0.8, fill, width)
        c.circle(cx + r * 0.4, cy - r * 0.25, r * 0.6, bg)
        c.outline([(cx + r * 0.4 + r * 0.64 * math.cos(math.radians(a)),
                    cy - r * 0.25 + r * 0.64 * math.sin(math.radians(a)))
                   for a in range(100, 250, 10)], width, OUTLINE, closed=False)
    elif kind == "star":
        c.shape(star(cx, cy, r * 0.9, r * 0.4), fill, width)
    else:  # bell
        c.shape([(cx - r * 0.45, cy - r * 0.5), (cx + r * 0.45, cy - r * 0.5),
                 (cx + r * 0.55, cy + r * 0.4), (cx + r * 0.8, cy + r * 0.55),
                 (cx - r * 0.8, cy + r * 0.55), (cx - r * 0.55, cy + r * 0.4)], fill, width)
        c.blob(cx, cy - r * 0.65, r * 0.15, r * 0.15, fill, width * 0.7)
        c.blob(cx, cy + r * 0.7, r * 0.16, r * 0.16, fill, width * 0.7)


def card(kind):
    """1.6 units: a brass plate with its symbol."""
    c = Canvas(320, 320)
    c.box(8, 8, 312, 312, BRASS, 10, radius=24)
    c.box(30, 30, 290, 290, CREAM, 6, radius=16)
    symbol(c, kind, 160, 160, 110, hexc("#c8a040") if kind != "moon" else hexc("#9ab0d8"))
    return c.half()


def board(goal):
    """6.4 x 4.4 units: six slots, each goal slot with the outline of its card."""
    c = Canvas(1280, 880)
    c.box(6, 6, 1274, 874, STEEL, 10, radius=30)
    for row in range(2):
        for col in range(3):
            x, y = 240 + col * 400, 240 + row * 400
            c.box(x - 170, y - 170, x + 170, y + 170, DARK, 6, radius=20)
            kind = goal.get((col, row))
            if kind:
                symbol(c, kind, x, y, 110, hexc("#5a5460"), 8, DARK)
    return c.half()


def arrow():
    """0.7 units, pointing up; the other three are turned in the scene."""
    c = Canvas(140, 140)
    c.shape([(70, 8), (132, 78), (94, 78), (94, 132), (46, 132), (46, 78), (8, 78)], CREAM, 8)
    return c.half()


def safe(open_):
    """1.6 x 1.6 units: the floor safe of the workshop."""
    c = Canvas(320, 320)
    c.box(8, 8, 312, 312, STEEL, 10, radius=12)
    if open_:
        c.box(40, 40, 280, 280, DARK, 8)
        c.shape([(280, 40), (312, 20), (312, 300), (280, 280)], hexc("#5a6068"), 6)
    else:
        c.box(40, 40, 280, 280, hexc("#5a6068"), 8)
        c.blob(160, 160, 44, 44, DARK, 6)
    return c.half()


def dial():
    c = Canvas(120, 120)
    c.blob(60, 60, 50, 50, BRASS, 8)
    for k in range(12):
        a = math.radians(k * 30)
        c.line((60 + 30 * math.cos(a), 60 + 30 * math.sin(a)),
               (60 + 42 * math.cos(a), 60 + 42 * math.sin(a)), 4, OUTLINE)
    c.shape(regular(60, 60, 14, 3), OUTLINE, 4)
    return c.half()


def main():
    out = {"card_%s" % kind: card(kind) for kind in ("sun", "moon", "star", "bell")}
    # Goal: top row moon, sun; bottom row star, bell (row 0 is the top in the picture).
    out["board"] = board({(0, 0): "moon", (1, 0): "sun", (0, 1): "star", (1, 1): "bell"})
    out.update(arrow=arrow(), safe_closed=safe(False), safe_open=safe(True), dial=dial())
    write_all(P, out)


if __name__ == "__main__":
    main()
