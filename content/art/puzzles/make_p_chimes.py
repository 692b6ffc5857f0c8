#!/usr/bin/env python3
"""The chimes under the music box's lid: four tracks with five note places each (C D E G A,
lettered and marked by rising ticks, so that a note is read by height and letter), the brass
bars, the strikers at rest and striking, the switch, the open drawer, and the gramophone's
sleeve in the parlor with the tune G E A C.

    python3 content/art/puzzles/make_p_chimes.py
"""

from socket_shapes import BRASS, Canvas, OUTLINE, hexc, letter, save, CREAM, DARK

P = "p_chimes"
WOOD = hexc("#5a3420")
NOTES = "CDEGA"
# Each place 1.2 units apart; the board's own scale is 200 pixels a unit before halving.
STEP = 240


def board():
    c = Canvas(1880, 1160)
    c.box(10, 10, 1870, 1150, WOOD, 14, radius=36)
    left = 940 - 2 * STEP
    for row in range(4):
        y = 180 + row * 240
        c.box(left - 100, y - 20, left + 4 * STEP + 100, y + 20, DARK, 6, radius=16)
        for k in range(5):
            x = left + k * STEP
            tick = 20 + 14 * k
            c.rect(x - 6, y + 30, x + 6, y + 30 + tick, CREAM)
    for k, ch in enumerate(NOTES):
        letter(c, ch, left + k * STEP - 30, 24, 70, 14, CREAM)
    return c.half()


def bar():
    c = Canvas(180, 160)
    c.box(20, 8, 160, 152, BRASS, 8, radius=14)
    c.rect(40, 30, 60, 130, hexc("#f0c870"))
    return c.half()


def stick(hit):
    c = Canvas(200, 120)
    angle_y = 60 if hit else 20
    c.line((20, 100), (140, angle_y), 14, OUTLINE)
    c.line((20, 100), (140, angle_y), 6, hexc("#8a6a4a"))
    c.blob(150, angle_y, 26, 26, hexc("#c8323c") if hit else hexc("#a02a30"), 6)
    return c.half()


def switch():
    c = Canvas(240, 240)
    c.box(20, 150, 220, 220, DARK, 8, radius=12)
    c.line((120, 180), (170, 50), 18, OUTLINE)
    c.line((120, 180), (170, 50), 8, BRASS)
    c.blob(170, 50, 30, 30, hexc("#c8323c"), 6)
    return c.half()


def drawer():
    c = Canvas(400, 200)
    c.box(10, 40, 390, 190, hexc("#3a2014"), 8)
    c.rect(30, 60, 370, 120, DARK)
    c.box(40, 10, 360, 60, hexc("#7a4a2c"), 6)
    return c.half()


def sleeve():
    c = Canvas(200, 200)
    c.box(8, 8, 192, 192, hexc("#c8a050"), 8)
    c.blob(100, 100, 50, 50, DARK, 6)
    c.blob(100, 100, 12, 12, hexc("#c8a050"), 4)
    for i, ch in enumerate("GEAC"):
        letter(c, ch, 24 + i * 42, 20, 30, 7, OUTLINE)
    return c.half()


def main():
    save(board(), P, "board.png")
    save(bar(), P, "bar.png")
    save(stick(False), P, "stick_normal.png")
    save(stick(True), P, "stick_hit.png")
    save(switch(), P, "switch.png")
    save(drawer(), P, "drawer_open.png")
    save(sleeve(), P, "sleeve.png")


if __name__ == "__main__":
    main()
