#!/usr/bin/env python3
"""The library door's lock: a dark wood panel with a faint chalk frame, and the brass nail
that the stroke touches (all six look alike; only the photo tells which to take).

    python3 content/art/puzzles/make_p_door_library.py
"""

from board_shapes import Canvas, hexc, shade, BRASS, write_all

WOOD = hexc("#5a3a2a")


def panel():
    # 6 x 5.6 units.
    c = Canvas(1200, 1120)
    c.box(8, 8, 1192, 1112, WOOD, 14, radius=24)
    for y in range(120, 1100, 140):
        c.line((40, y), (1160, y + 12), 6, shade(WOOD, 0.82))
    c.box(70, 70, 1130, 1050, shade(WOOD, 1.12), 8, edge=shade(WOOD, 0.6), radius=16)
    return c.half()


def nail():
    # 0.8 units, its head large enough for a finger.
    c = Canvas(160, 160)
    c.blob(80, 80, 62, 62, shade(BRASS, 0.7), 10)
    c.blob(80, 80, 44, 44, BRASS, 8)
    c.circle(64, 62, 12, hexc("#fff2c0", 200))
    return c.half()


def main():
    write_all("p_door_library", {"panel": panel(), "nail": nail()})


if __name__ == "__main__":
    main()
