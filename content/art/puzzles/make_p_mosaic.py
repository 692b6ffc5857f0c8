#!/usr/bin/env python3
"""The hall's mosaic: the compass rose cut into nine tiles, the mosaic on the wall, the loose
tile under it that hides the winding key, and the rose in the front door's fanlight (its
clue: north up).

    python3 content/art/puzzles/make_p_mosaic.py
"""

from rotation_art import (BRASS, CREAM, OUTLINE, Canvas, hexc, point_at, rose, save,
                          tiles)

P = "p_mosaic"
FIELD = hexc("#b8643c")
FIELD_DARK = hexc("#8a4a30")


def board():
    c = Canvas(1080, 1080, FIELD)
    # A chequer of small squares in the corners, so even a plain tile shows its turn.
    for i in range(0, 1080, 90):
        for j in range(0, 1080, 90):
            if (i // 90 + j // 90) % 2 == 0:
                c.rect(i + 8, j + 8, i + 82, j + 82, FIELD_DARK)
    c.blob(540, 540, 470, 470, hexc("#e0c890"), 12)
    rose(c, 540, 540, 430)
    return c.half()


def wall_mosaic(solved):
    """The mosaic in the hall wall: scrambled, or every tile pointing north once solved."""
    c = Canvas(260, 260)
    c.box(6, 6, 254, 254, BRASS, 10)
    c.rect(22, 22, 238, 238, FIELD)
    for row in range(3):
        for col in range(3):
            x, y = 22 + col * 72 + 36, 22 + row * 72 + 36
            turn = 0 if solved else (row * 3 + col) * 45 % 360
            tip = point_at(x, y, 26, turn)
            c.shape([point_at(x, y, 10, turn + 90), tip, point_at(x, y, 10, turn - 90)],
                    CREAM, 4)
    for k in (94, 166):
        c.line((k, 22), (k, 238), 6, OUTLINE)
        c.line((22, k), (238, k), 6, OUTLINE)
    return c.half()


def loose_tile(open_):
    c = Canvas(160, 100)
    if open_:
        c.box(8, 8, 152, 92, hexc("#2a1a14"), 8)
        c.shape([(8, 8), (152, 8), (140, 0), (20, 0)], FIELD, 5)
    else:
        c.box(8, 8, 152, 92, FIELD, 8)
        c.line((30, 50), (130, 50), 6, FIELD_DARK)
    return c.half()


def fanlight():
    c = Canvas(200, 200)
    c.blob(100, 100, 92, 92, hexc("#3a2a44"), 10)
    c.blob(100, 100, 80, 80, hexc("#f0c070"), 6)
    rose(c, 100, 100, 62)
    return c.half()


def main():
    for i, tile in enumerate(tiles(board(), 3)):
        save(tile, P, "tile_%d" % i)
    save(wall_mosaic(False), P, "mosaic")
    save(wall_mosaic(True), P, "mosaic_solved")
    save(loose_tile(False), P, "tile_closed")
    save(loose_tile(True), P, "tile_open")
    save(fanlight(), P, "fanlight")


if __name__ == "__main__":
    main()
