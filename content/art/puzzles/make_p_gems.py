#!/usr/bin/env python3
"""The music box of the parlor and its gem windows: the box on its little table with the
drawer, the winding key and the cylinder once fitted, and the view of the box's front with
a window for each gem (triangle, square, circle).

    python3 content/art/puzzles/make_p_gems.py
"""

from socket_shapes import BRASS, Canvas, OUTLINE, hexc, socket, save, shape_points, CREAM, DARK

P = "p_gems"
WOOD = hexc("#8a4a2a")
WINDOWS = ("triangle", "square", "circle")


def body():
    c = Canvas(360, 160)
    c.box(6, 6, 354, 154, WOOD, 8, radius=10)
    c.rect(16, 20, 344, 28, BRASS)
    for i, kind in enumerate(WINDOWS):
        pts = shape_points(kind, 90 + 90 * i, 90, 34)
        c.outline(pts, 14, OUTLINE)
        c.outline(pts, 6, BRASS)
        c.poly(pts, DARK)
    return c.half()


def lid():
    c = Canvas(360, 120)
    c.shape([(10, 114), (20, 40), (60, 12), (300, 12), (340, 40), (350, 114)], hexc("#a0583a"),
            8)
    c.rect(40, 60, 320, 70, BRASS)
    c.blob(180, 40, 14, 10, BRASS, 5)
    return c.half()


def key_part():
    c = Canvas(100, 100)
    c.line((10, 50), (60, 50), 12, OUTLINE)
    c.line((12, 50), (60, 50), 6, BRASS)
    c.shape([(60, 20), (92, 34), (92, 66), (60, 80)], BRASS, 6)
    return c.half()


def cylinder_part():
    c = Canvas(160, 60)
    c.box(8, 8, 152, 52, BRASS, 6, radius=12)
    for x in range(24, 140, 14):
        c.circle(x, 22 + (x * 7) % 18, 3, OUTLINE)
    return c.half()


def table(opened):
    c = Canvas(480, 200)
    c.box(6, 6, 474, 44, hexc("#5a3420"), 8)
    for x in (30, 430):
        c.box(x, 40, x + 24, 196, hexc("#4a2a1a"), 6)
    c.box(70, 48, 410, 110, hexc("#6a3c24"), 6)
    if opened:
        c.box(140, 60, 340, 150, hexc("#3a2014"), 6)
        c.rect(150, 70, 330, 100, DARK)
    else:
        c.box(150, 58, 330, 104, hexc("#7a4a2c"), 6)
        c.blob(240, 81, 10, 8, BRASS, 4)
    return c.half()


def board():
    c = Canvas(1640, 820)
    c.box(10, 10, 1630, 810, WOOD, 14, radius=40)
    c.box(60, 60, 1580, 760, hexc("#7a4026"), 8, radius=24)
    for x in range(120, 1560, 80):
        c.rect(x, 90, x + 6, 120, BRASS)
    return c.half()


def light():
    c = Canvas(800, 400)
    for r, a in ((380, 30), (300, 40), (200, 60)):
        c.ellipse(400, 200, r, r * 0.48, hexc("#f0c070", a))
    return c.half()


def main():
    save(body(), P, "musicbox_body.png")
    save(lid(), P, "musicbox_lid.png")
    save(key_part(), P, "key_part.png")
    save(cylinder_part(), P, "cylinder_part.png")
    save(table(False), P, "table_closed.png")
    save(table(True), P, "table_open.png")
    save(board(), P, "board.png")
    save(light(), P, "light.png")
    for kind in WINDOWS:
        save(socket(kind, 360, DARK, CREAM), P, "socket_%s.png" % kind)


if __name__ == "__main__":
    main()
