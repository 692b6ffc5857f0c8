#!/usr/bin/env python3
"""The star door of the cellar: the door's panel with its five hollows and the five stars,
of four to eight points, each point count its own shape.

    python3 content/art/puzzles/make_p_door_shrine.py
"""

from board_shapes import Canvas, hexc, star, write_all

P = "p_door_shrine"
GOLD = hexc("#e8c050")
NIGHT = hexc("#1d2a52")
DARK = hexc("#141a30")
# The hollows, in units from the panel's centre (as the stars' places in the scene).
PLACES = [(-2, 1.5), (-0.5, 0.8), (0.6, 1.6), (1.8, 0.2), (0.2, -1.2)]


def star_piece(points):
    """0.9 units across."""
    c = Canvas(180, 180)
    c.shape(star(90, 90, 84, 40 if points < 7 else 50, points), GOLD, 8)
    return c.half()


def panel():
    """6.4 x 5.2 units: the door's panel, night blue, with a hollow at every place."""
    w, h = 1280, 1040
    c = Canvas(w, h)
    c.box(6, 6, w - 6, h - 6, NIGHT, 12, radius=40)
    for (x, y) in PLACES:
        px, py = w / 2 + x * 200, h / 2 - y * 200
        c.blob(px, py, 52, 52, DARK, 8)
    return c.half()


def main():
    out = {"star_%d" % points: star_piece(points) for points in range(4, 9)}
    out["panel"] = panel()
    write_all(P, out)


if __name__ == "__main__":
    main()
