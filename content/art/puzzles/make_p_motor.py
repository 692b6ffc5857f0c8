#!/usr/bin/env python3
"""The dumbwaiter of the kitchen and its motor: the hatch shut and open, and the view of the
motor with the outlines of its three missing parts (the brass gear, the belt, the spring), the
parts in place, the two gears that are always there, and Lise's doll riding down the shaft.

    python3 content/art/puzzles/make_p_motor.py
"""
import math

from socket_shapes import BRASS, Canvas, OUTLINE, hexc, save, CREAM, DARK

P = "p_motor"
IRON = hexc("#6a6a6a")
BROWN = hexc("#8a5a34")


def gear_points(cx, cy, r, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i // 2) % 2 == 0 else r * 0.8
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def gear(size, teeth, fill):
    c = Canvas(size, size)
    c.shape(gear_points(size / 2, size / 2, size * 0.46, teeth), fill, 8)
    c.blob(size / 2, size / 2, size * 0.1, size * 0.1, DARK, 6)
    return c.half()


def gear_outline(size, teeth):
    c = Canvas(size, size)
    pts = gear_points(size / 2, size / 2, size * 0.46, teeth)
    c.outline(pts, 10, CREAM)
    return c.half()


def belt(outline):
    c = Canvas(520, 200)
    pts = [(60, 40), (460, 20), (500, 100), (460, 180), (60, 160), (20, 100)]
    if outline:
        c.outline(pts, 10, CREAM)
    else:
        c.outline(pts, 26, OUTLINE)
        c.outline(pts, 14, hexc("#7a4a2a"))
    return c.half()


def spring(outline):
    c = Canvas(160, 320)
    pts = [(80 + (50 if i % 2 else -50), 20 + i * 28) for i in range(11)]
    if outline:
        c.outline([(20, 10), (140, 10), (140, 310), (20, 310)], 10, CREAM)
    else:
        c.outline(pts, 20, OUTLINE, closed=False)
        c.outline(pts, 10, hexc("#b8b8c0"), closed=False)
    return c.half()


def board():
    c = Canvas(1800, 1100)
    c.box(10, 10, 1790, 1090, hexc("#3a3430"), 14, radius=30)
    # The shaft the car rides in, on the right.
    c.box(1300, 40, 1740, 1060, DARK, 8)
    for y in range(80, 1060, 120):
        c.rect(1320, y, 1720, y + 8, hexc("#2a2420"))
    return c.half()


def hatch(opened):
    c = Canvas(280, 320)
    c.box(8, 8, 272, 312, hexc("#5a4a3a"), 8)
    if opened:
        c.rect(30, 30, 250, 290, DARK)
        c.box(30, 250, 250, 290, hexc("#8a6a4a"), 6)
    else:
        c.box(30, 30, 250, 290, hexc("#8a6a4a"), 6)
        c.blob(140, 250, 16, 10, BRASS, 4)
        c.rect(60, 60, 220, 70, hexc("#6a5a4a"))
    return c.half()


def main():
    save(board(), P, "board.png")
    save(gear(320, 8, BRASS), P, "gear_yellow.png")
    save(gear_outline(320, 8), P, "gear_outline.png")
    save(gear(520, 14, BROWN), P, "gear_brown.png")
    save(gear(420, 11, IRON), P, "gear_gray.png")
    save(belt(False), P, "belt.png")
    save(belt(True), P, "belt_outline.png")
    save(spring(False), P, "spring.png")
    save(spring(True), P, "spring_outline.png")
    save(hatch(False), P, "dumbwaiter_closed.png")
    save(hatch(True), P, "dumbwaiter_open.png")


if __name__ == "__main__":
    main()
