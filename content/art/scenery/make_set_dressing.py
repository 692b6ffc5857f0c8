#!/usr/bin/env python3
"""Draws what the rooms' story needs beyond their furniture: the pencil sketch beside the
family photo (the five nails of a house drawn in one line, numbered in the pen's order), and
the props that dress each room (set_dressing/<prop>.png), each with the soft shadow it casts.
Drawn at twice the size and halved, 100 pixels to the unit.

    python3 content/art/scenery/make_set_dressing.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

import math  # noqa: E402

from pngdraw import Canvas, OUTLINE, hexc, shade  # noqa: E402
from make_p_numbers import pen  # noqa: E402

OUT = os.path.join(HERE, "set_dressing")
PAPER = hexc("#efe4c6")
PENCIL = hexc("#5a5660")
PIN = hexc("#c83a3a")

# The nails in the pen's order, on a grid of (column, row) with row 0 at the bottom; the
# library door's board has them at the same places.
NAILS = [(0, 0), (2, 0), (0, 2), (1, 3.5), (2, 2)]


def photo_sketch():
    c = Canvas(300, 360)
    c.box(8, 8, 292, 352, PAPER, 6, radius=6)
    c.circle(150, 26, 10, PIN)

    def at(nail):
        col, row = nail
        return 70 + col * 80, 292 - row * 62

    points = [at(n) for n in NAILS]
    c.outline(points, 5, PENCIL, closed=False)
    for i, p in enumerate(points):
        c.circle(p[0], p[1], 9, PENCIL)
        # The number beside its nail, away from the lines.
        dx = -46 if p[0] < 150 else (6 if p[0] > 150 else 12)
        dy = -40 if i == 3 else -4
        pen(c, i + 1, p[0] + dx, p[1] + dy, 44, PENCIL, 5)
    return c.half()


U = 200  # drawing pixels to the unit, halved on saving
SHADOW = (10, 6, 12, 90)
WOOD = hexc("#7a5236")
BRASSY = hexc("#c89a3a")


def canvas(w, h):
    return Canvas(int(w * U), int(h * U))


def floor_shadow(c, cx, w):
    """The shadow a floor prop casts on the boards below it."""
    c.ellipse(cx, c.h - 16, w / 2, 14, SHADOW)


def framed(kind):
    """A picture on a wall, in a gilt frame: each kind its own subject."""
    c = canvas(0.9, 1.1) if kind == "silhouette" else canvas(1.1, 0.9)
    c.box(8, 8, c.w - 8, c.h - 8, BRASSY, 8, radius=4)
    x0, y0, x1, y1 = 30, 30, c.w - 30, c.h - 30
    if kind == "seascape":
        c.rect(x0, y0, x1, y0 + 70, hexc("#9ab8d0"))
        c.rect(x0, y0 + 70, x1, y1, hexc("#3a6a8a"))
        c.shape([(x0 + 60, y0 + 100), (x0 + 120, y0 + 100), (x0 + 100, y0 + 118),
                 (x0 + 76, y0 + 118)], CREAM_PAPER, 3)
    elif kind == "lady":
        c.rect(x0, y0, x1, y1, hexc("#4a3a4a"))
        c.blob((x0 + x1) / 2, y0 + 40, 20, 24, hexc("#d8b8a0"), 4)
        c.shape([((x0 + x1) / 2 - 40, y1), ((x0 + x1) / 2 - 20, y0 + 66),
                 ((x0 + x1) / 2 + 20, y0 + 66), ((x0 + x1) / 2 + 40, y1)], hexc("#6a2a3a"), 4)
    elif kind == "ship":
        c.rect(x0, y0, x1, y1, hexc("#c8d8e0"))
        c.rect(x0, y1 - 40, x1, y1, hexc("#3a5a7a"))
        cx = (x0 + x1) / 2
        c.shape([(cx - 50, y1 - 44), (cx + 54, y1 - 44), (cx + 36, y1 - 22), (cx - 36, y1 - 22)],
                hexc("#6a3a2a"), 3)
        c.line((cx, y1 - 44), (cx, y0 + 10), 4, OUTLINE)
        for top, w in ((y0 + 14, 26), (y0 + 50, 36)):
            c.shape([(cx - w, top + 30), (cx + w, top + 30), (cx + w - 6, top), (cx - w + 6, top)],
                    CREAM_PAPER, 3)
    elif kind == "silhouette":
        # Lise in profile, cut from black paper on cream: only ever a silhouette.
        c.blob((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, CREAM_PAPER, 4)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        c.blob(cx, cy - 10, 30, 36, OUTLINE, 0)
        c.shape([(cx - 40, cy + 60), (cx + 40, cy + 60), (cx + 20, cy + 20), (cx - 20, cy + 20)],
                OUTLINE, 0)
        c.shape([(cx + 20, cy - 40), (cx + 44, cy - 56), (cx + 40, cy - 30)], hexc("#3a5a9a"), 3)
    elif kind == "boat":
        # Drawn in crayon by a child: a wobbly pond, a paper boat, a sun in the corner.
        c.rect(x0, y0, x1, y1, CREAM_PAPER)
        c.blob((x0 + x1) / 2, y1 - 30, (x1 - x0) / 2 - 14, 22, hexc("#7aa8d0"), 3)
        cx = (x0 + x1) / 2
        c.shape([(cx - 30, y1 - 44), (cx + 30, y1 - 44), (cx + 18, y1 - 28), (cx - 18, y1 - 28)],
                hexc("#f4f4f0"), 3)
        c.shape([(cx, y1 - 90), (cx, y1 - 44), (cx + 26, y1 - 44)], hexc("#f4f4f0"), 3)
        c.blob(x1 - 30, y0 + 28, 16, 16, hexc("#f0c040"), 3)
    else:  # a stitched motto
        c.rect(x0, y0, x1, y1, CREAM_PAPER)
        for k in range(3):
            y = y0 + 24 + k * 26
            c.line((x0 + 20, y), (x1 - 20 - 18 * (k % 2), y), 6, hexc("#8a3a4a"))
        c.shape([((x0 + x1) / 2, y1 - 10), ((x0 + x1) / 2 - 14, y1 - 26),
                 ((x0 + x1) / 2 + 14, y1 - 26)], hexc("#8a3a4a"), 3)
    return c.half()


CREAM_PAPER = hexc("#efe4c6")


def lamp_post():
    c = canvas(0.8, 3.0)
    cx = c.w / 2
    c.line((cx, 110), (cx, c.h - 20), 16, OUTLINE)
    c.box(cx - 30, c.h - 40, cx + 30, c.h - 14, OUTLINE, 0)
    c.shape([(cx - 40, 110), (cx + 40, 110), (cx + 28, 30), (cx - 28, 30)], hexc("#3a3448"), 6)
    c.shape([(cx - 46, 30), (cx + 46, 30), (cx, 6)], OUTLINE, 4)
    return c.half()


def wheelbarrow():
    c = canvas(1.6, 0.9)
    floor_shadow(c, c.w / 2, 240)
    c.shape([(30, 40), (250, 40), (220, 120), (60, 120)], hexc("#6a7a5a"), 6)
    c.line((250, 60), (310, 110), 10, OUTLINE)
    c.blob(80, 140, 30, 30, hexc("#4a4040"), 6)
    c.line((200, 120), (210, 160), 8, OUTLINE)
    c.blob(120, 34, 26, 14, hexc("#8a6a4a"), 4)  # a sack of leaves left in it
    return c.half()


def umbrella_stand():
    c = canvas(0.6, 1.3)
    floor_shadow(c, c.w / 2, 100)
    for dx, col in ((-22, OUTLINE), (0, hexc("#2a2a3a")), (20, OUTLINE)):
        c.line((c.w / 2 + dx, 20), (c.w / 2 + dx * 0.4, 160), 8, col)
        c.outline([(c.w / 2 + dx - 10, 20), (c.w / 2 + dx, 8), (c.w / 2 + dx + 8, 20)], 5,
                  closed=False)
    c.box(24, 130, c.w - 24, c.h - 16, hexc("#6a4a3a"), 6, radius=6)
    return c.half()


def barometer():
    c = canvas(0.6, 1.1)
    c.box(30, 10, c.w - 30, c.h - 10, WOOD, 6, radius=40)
    c.blob(c.w / 2, 80, 36, 36, CREAM_PAPER, 5)
    c.line((c.w / 2, 80), (c.w / 2 - 24, 60), 5, OUTLINE)
    c.blob(c.w / 2, 160, 16, 16, BRASSY, 4)
    return c.half()


def standing_lamp():
    c = canvas(0.9, 2.4)
    cx = c.w / 2
    floor_shadow(c, cx, 120)
    c.shape([(cx - 70, 130), (cx + 70, 130), (cx + 44, 20), (cx - 44, 20)], hexc("#c88a5a"), 6)
    for x in range(int(cx - 64), int(cx + 66), 20):
        c.line((x, 130), (x, 146), 4, hexc("#8a4a3a"))
    c.line((cx, 130), (cx, c.h - 40), 10, OUTLINE)
    c.blob(cx, c.h - 30, 50, 14, OUTLINE, 0)
    return c.half()


def plate_rack():
    c = canvas(1.6, 1.0)
    c.box(10, 20, c.w - 10, c.h - 20, WOOD, 6, radius=6)
    c.line((20, 110), (c.w - 20, 110), 6, OUTLINE)
    for i in range(6):
        x = 44 + i * 46
        c.blob(x, 70, 20, 40, hexc("#e8e4f0") if i % 3 else hexc("#a8c0d8"), 4)
        c.blob(x, 150, 20, 14, hexc("#e8e4f0"), 4)
    return c.half()


def pans():
    c = canvas(1.2, 1.0)
    c.line((20, 20), (c.w - 20, 20), 8, OUTLINE)
    for i, r in enumerate((34, 44, 28)):
        x = 50 + i * 70
        c.line((x, 20), (x, 70), 6, OUTLINE)
        c.blob(x, 70 + r, r, r, hexc("#c87a4a"), 6)
        c.blob(x - r * 0.3, 70 + r * 0.7, r * 0.25, r * 0.2, hexc("#f0b080"), 0, hexc("#f0b080"))
    return c.half()


def broom():
    c = canvas(0.7, 2.0)
    floor_shadow(c, c.w / 2, 110)
    c.line((c.w / 2 + 20, 10), (c.w / 2, 300), 10, hexc("#8a6a3a"))
    c.shape([(c.w / 2 - 40, c.h - 20), (c.w / 2 + 40, c.h - 20), (c.w / 2 + 16, 300),
             (c.w / 2 - 16, 300)], hexc("#d8b860"), 6)
    return c.half()


def watering_can():
    c = canvas(1.1, 0.8)
    floor_shadow(c, c.w / 2, 150)
    c.box(60, 50, 150, 140, hexc("#5a7a7a"), 6, radius=10)
    c.line((150, 110), (205, 50), 12, OUTLINE)
    c.line((150, 110), (203, 52), 5, hexc("#5a7a7a"))
    c.outline(arc_points(105, 55, 38, 180, 360), 8, closed=False)
    return c.half()


def arc_points(cx, cy, r, a0, a1, steps=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def sacks():
    c = canvas(1.4, 0.9)
    floor_shadow(c, c.w / 2, 240)
    for x, w, col in ((80, 56, hexc("#b8a070")), (170, 60, hexc("#a89060"))):
        c.shape([(x - w, c.h - 20), (x + w, c.h - 20), (x + w * 0.8, 50), (x, 36),
                 (x - w * 0.8, 50)], col, 6)
        c.line((x - 20, 52), (x + 20, 52), 5, OUTLINE)
    return c.half()


def globe():
    c = canvas(0.9, 1.4)
    cx = c.w / 2
    floor_shadow(c, cx, 100)
    c.blob(cx, 80, 64, 64, hexc("#5a8ab0"), 6)
    c.blob(cx - 14, 66, 24, 30, hexc("#8ab06a"), 0, hexc("#8ab06a"))
    c.blob(cx + 28, 100, 16, 14, hexc("#8ab06a"), 0, hexc("#8ab06a"))
    c.outline(arc_points(cx, 80, 76, 120, 300), 6, closed=False)
    c.line((cx, 150), (cx, c.h - 30), 10, OUTLINE)
    c.line((cx - 40, c.h - 22), (cx + 40, c.h - 22), 10, OUTLINE)
    return c.half()


def ladder():
    c = canvas(0.8, 2.8)
    for x0, x1 in ((40, 20), (130, 110)):
        c.line((x0, 10), (x1, c.h - 10), 10, WOOD)
    for k in range(1, 9):
        y = k * 60
        c.line((38 - k * 2, y), (128 - k * 2, y), 8, shade(WOOD, 0.8))
    return c.half()


def vase():
    c = canvas(0.7, 1.6)
    cx = c.w / 2
    floor_shadow(c, cx, 90)
    c.box(cx - 34, 200, cx + 34, c.h - 14, WOOD, 6)
    c.shape([(cx - 26, 200), (cx + 26, 200), (cx + 34, 140), (cx + 14, 100), (cx - 14, 100),
             (cx - 34, 140)], hexc("#6a8aa8"), 6)
    for dx, dy in ((-30, 40), (0, 20), (28, 44)):
        c.line((cx, 100), (cx + dx, dy + 14), 4, hexc("#6a5a3a"))
        c.blob(cx + dx, dy, 14, 12, hexc("#9a5a5a"), 4)
    return c.half()


def rocking_horse():
    c = canvas(1.6, 1.3)
    floor_shadow(c, c.w / 2, 260)
    c.outline(arc_points(c.w / 2, -160, 390, 62, 118, 16), 12)
    c.blob(150, 130, 80, 36, hexc("#e8d8c0"), 6)
    c.shape([(210, 110), (250, 40), (280, 56), (250, 120)], hexc("#e8d8c0"), 6)
    c.line((110, 160), (90, 214), 10, OUTLINE)
    c.line((200, 160), (220, 214), 10, OUTLINE)
    c.blob(250, 50, 8, 8, OUTLINE, 0)
    c.box(120, 100, 170, 118, hexc("#c83a3a"), 4)  # the worn red saddle
    return c.half()


def small_bed():
    c = canvas(2.2, 1.1)
    floor_shadow(c, c.w / 2, 400)
    c.box(20, 20, 50, c.h - 20, WOOD, 6, radius=6)
    c.box(c.w - 50, 60, c.w - 20, c.h - 20, WOOD, 6, radius=6)
    c.box(40, 110, c.w - 40, 170, hexc("#e8c8d0"), 6, radius=10)
    c.blob(100, 100, 40, 20, CREAM_PAPER, 5)
    return c.half()


def box_shelf():
    c = canvas(2.0, 1.0)
    c.line((10, 150), (c.w - 10, 150), 10, OUTLINE)
    for i, col in enumerate(("#8a5a3a", "#5a6a8a", "#9a7a3a", "#6a4a5a", "#7a8a5a")):
        x = 30 + i * 74
        c.box(x, 90, x + 60, 150, hexc(col), 5, radius=4)
        # His mark on every box: a little house drawn in one line.
        c.outline([(x + 18, 135), (x + 42, 135), (x + 18, 112), (x + 30, 100), (x + 42, 112)], 3,
                  CREAM_PAPER, closed=False)
    return c.half()


def hanging_lamp():
    c = canvas(0.9, 1.4)
    cx = c.w / 2
    c.line((cx, 0), (cx, 170), 5, OUTLINE)
    c.ellipse(cx, 250, 80, 30, (248, 208, 128, 70))
    c.shape([(cx - 60, 230), (cx + 60, 230), (cx + 24, 170), (cx - 24, 170)], hexc("#4a6a4a"), 6)
    c.blob(cx, 236, 16, 10, hexc("#f8d080"), 3)
    return c.half()


def trunk():
    c = canvas(1.4, 0.9)
    floor_shadow(c, c.w / 2, 240)
    c.box(20, 50, c.w - 20, c.h - 20, hexc("#5a4a3a"), 6, radius=10)
    c.line((20, 90), (c.w - 20, 90), 6, OUTLINE)
    for x in (70, c.w - 70):
        c.line((x, 50), (x, c.h - 20), 8, BRASSY)
    c.box(c.w / 2 - 14, 80, c.w / 2 + 14, 104, BRASSY, 4)
    return c.half()


def dummy():
    c = canvas(0.8, 2.0)
    cx = c.w / 2
    floor_shadow(c, cx, 100)
    c.shape([(cx - 40, 30), (cx + 40, 30), (cx + 56, 110), (cx + 36, 220), (cx - 36, 220),
             (cx - 56, 110)], hexc("#c8b8a0"), 6)
    c.blob(cx, 24, 18, 12, hexc("#8a7a6a"), 4)
    c.line((cx, 220), (cx, c.h - 30), 8, OUTLINE)
    for dx in (-40, 0, 40):
        c.line((cx, c.h - 40), (cx + dx, c.h - 16), 6, OUTLINE)
    return c.half()


def barrels():
    c = canvas(1.6, 1.2)
    floor_shadow(c, c.w / 2, 300)
    for x in (90, 230):
        c.blob(x, 130, 70, 96, hexc("#7a5a3a"), 6)
        for y in (70, 190):
            c.line((x - 62, y), (x + 62, y), 6, hexc("#4a4a4a"))
    return c.half()


def jars():
    c = canvas(1.4, 0.8)
    c.line((10, 130), (c.w - 10, 130), 10, OUTLINE)
    for i, col in enumerate(("#8a3a4a", "#6a7a3a", "#9a6a2a", "#5a3a5a")):
        x = 40 + i * 64
        c.box(x, 60, x + 46, 128, hexc(col), 5, radius=8)
        c.box(x + 4, 50, x + 42, 62, CREAM_PAPER, 3)
    return c.half()


def paper_boats():
    c = canvas(1.6, 0.7)
    c.line((10, 110), (c.w - 10, 110), 10, OUTLINE)
    for i in range(4):
        x = 50 + i * 74
        s = 1.0 - 0.12 * (i % 2)
        c.shape([(x - 30 * s, 80), (x + 30 * s, 80), (x + 20 * s, 104), (x - 20 * s, 104)],
                CREAM_PAPER, 4)
        c.shape([(x, 80 - 50 * s), (x, 80), (x + 26 * s, 80)], CREAM_PAPER, 4)
    return c.half()


def stone_urn():
    c = canvas(0.8, 1.0)
    cx = c.w / 2
    floor_shadow(c, cx, 110)
    c.box(cx - 30, c.h - 50, cx + 30, c.h - 16, hexc("#8a8a90"), 6)
    c.shape([(cx - 56, 60), (cx + 56, 60), (cx + 30, 150), (cx - 30, 150)], hexc("#9a9aa0"), 6)
    for dx in (-30, -6, 20, 38):
        c.line((cx + dx * 0.6, 60), (cx + dx, 20), 4, hexc("#6a5a3a"))
        c.blob(cx + dx, 20, 8, 6, hexc("#7a4a3a"), 3)
    return c.half()


def hall_table():
    c = canvas(1.6, 1.0)
    floor_shadow(c, c.w / 2, 280)
    c.box(20, 70, c.w - 20, 90, WOOD, 6)
    for x in (50, c.w - 50):
        c.line((x, 90), (x + (10 if x < c.w / 2 else -10), c.h - 16), 10, OUTLINE)
    c.shape([(110, 70), (210, 70), (196, 44), (124, 44)], hexc("#6a8aa8"), 5)
    return c.half()


def armchair():
    c = canvas(1.4, 1.2)
    floor_shadow(c, c.w / 2, 240)
    red = hexc("#8a3a3a")
    c.box(50, 20, c.w - 50, 150, red, 6, radius=30)
    c.box(30, 120, c.w - 30, 200, shade(red, 1.15), 6, radius=16)
    for x in (20, c.w - 60):
        c.box(x, 90, x + 40, 190, shade(red, 0.9), 6, radius=16)
    for x in (50, c.w - 50):
        c.line((x, 200), (x, c.h - 16), 10, OUTLINE)
    c.blob(c.w / 2, 130, 50, 10, shade(red, 0.8), 0)  # the dent he left
    return c.half()


def tea_table():
    c = canvas(0.9, 1.0)
    cx = c.w / 2
    floor_shadow(c, cx, 120)
    c.blob(cx, 80, 70, 14, WOOD, 6)
    c.line((cx, 90), (cx, c.h - 30), 10, OUTLINE)
    c.line((cx - 44, c.h - 20), (cx + 44, c.h - 20), 10, OUTLINE)
    c.box(cx - 20, 44, cx + 16, 72, CREAM_PAPER, 4, radius=4)
    c.outline([(cx + 16, 50), (cx + 28, 56), (cx + 16, 66)], 4, closed=False)
    c.blob(cx, 74, 32, 6, CREAM_PAPER, 3)
    return c.half()


def dining_chair():
    c = canvas(0.9, 1.3)
    floor_shadow(c, c.w / 2, 140)
    c.box(40, 14, c.w - 40, 130, WOOD, 6, radius=10)
    c.box(60, 34, c.w - 60, 110, hexc("#a86a4a"), 4, radius=6)
    c.box(30, 130, c.w - 30, 150, WOOD, 6)
    for x in (40, c.w - 40):
        c.line((x, 150), (x, c.h - 16), 8, OUTLINE)
    return c.half()


def high_chair():
    c = canvas(0.8, 1.4)
    floor_shadow(c, c.w / 2, 120)
    white = hexc("#e8e0d0")
    c.box(44, 14, c.w - 44, 110, white, 6, radius=12)
    c.box(30, 110, c.w - 30, 128, white, 6)
    c.line((24, 100), (c.w - 24, 100), 8, OUTLINE)  # the tray
    for x0, x1 in ((44, 20), (c.w - 44, c.w - 20)):
        c.line((x0, 128), (x1, c.h - 16), 8, OUTLINE)
    c.line((30, 210), (c.w - 30, 210), 6, OUTLINE)
    return c.half()


def herbs():
    c = canvas(0.9, 1.0)
    c.line((10, 16), (c.w - 10, 16), 8, OUTLINE)
    for i, col in enumerate(("#7a8a4a", "#9a9a6a", "#6a7a5a")):
        x = 40 + i * 50
        c.line((x, 16), (x, 60), 4, OUTLINE)
        c.shape([(x - 20, 60), (x + 20, 60), (x + 10, 150 + i * 14), (x - 10, 150 + i * 14)],
                hexc(col), 4)
        c.line((x - 14, 66), (x + 14, 66), 5, hexc("#c83a3a"))
    return c.half()


def butter_churn():
    c = canvas(0.7, 1.2)
    cx = c.w / 2
    floor_shadow(c, cx, 100)
    c.line((cx, 10), (cx, 80), 8, OUTLINE)
    c.shape([(cx - 36, 70), (cx + 36, 70), (cx + 48, c.h - 16), (cx - 48, c.h - 16)],
            hexc("#a8845a"), 6)
    for y in (110, 190):
        c.line((cx - 44, y), (cx + 44, y), 6, hexc("#4a4a4a"))
    return c.half()


def plant(kind):
    """A potted plant on the greenhouse tables: each kind its own shape, pot and all."""
    h = {"box_hedge": 1.3, "fern": 1.2, "cactus": 1.1, "geranium": 1.1, "tomato": 1.4,
         "ivy": 1.0, "lily": 1.3}[kind]
    c = canvas(0.9, h)
    cx, rim = c.w / 2, c.h - 64
    leaf, dark = hexc("#4a9a4a"), hexc("#3a7a3a")
    pot = {"ivy": hexc("#8a8a90"), "lily": hexc("#d8d0c0")}.get(kind, hexc("#b0603a"))
    if kind == "box_hedge":
        c.blob(cx, rim - 70, 62, 66, dark, 6)
        c.blob(cx - 20, rim - 96, 16, 14, leaf, 0)
    elif kind == "fern":
        for a in (-64, -36, -10, 14, 40, 66):
            t = math.radians(a - 90)
            c.line((cx, rim), (cx + 120 * math.cos(t), rim + 110 * math.sin(t)), 12, OUTLINE)
            c.line((cx, rim), (cx + 114 * math.cos(t), rim + 104 * math.sin(t)), 6,
                   hexc("#5aaa5a"))
    elif kind == "cactus":
        green = hexc("#5a8a4a")
        c.box(cx - 20, rim - 130, cx + 20, rim, green, 6, radius=18)
        c.box(cx - 58, rim - 100, cx - 26, rim - 50, green, 6, radius=12)
        c.box(cx + 26, rim - 116, cx + 58, rim - 66, green, 6, radius=12)
    elif kind == "geranium":
        c.blob(cx, rim - 44, 60, 44, dark, 6)
        for fx, fy in ((-30, -70), (14, -84), (40, -50), (-6, -40)):
            c.blob(cx + fx, rim + fy, 16, 16, hexc("#d84a5a"), 4)
    elif kind == "tomato":
        c.line((cx, rim), (cx, 14), 6, hexc("#8a6a3a"))
        for k, y in enumerate(range(40, int(rim) - 20, 44)):
            side = -1 if k % 2 else 1
            c.blob(cx + side * 30, y, 26, 16, leaf, 4)
        c.blob(cx - 28, rim - 60, 13, 13, hexc("#9ab04a"), 4)  # green, never red
        c.blob(cx + 26, rim - 110, 11, 11, hexc("#9ab04a"), 4)
    elif kind == "ivy":
        c.blob(cx, rim - 24, 54, 28, dark, 5)
        for k in range(4):
            x = cx + 40 + k * 10
            y = rim - 10 + k * 30
            c.blob(x, y, 14, 10, leaf, 4)
    else:  # lily
        c.line((cx, rim), (cx + 10, 40), 6, dark)
        for a in (-40, 30):
            t = math.radians(a - 90)
            c.blob(cx + 40 * math.cos(t), rim - 50 + 30 * math.sin(t), 30, 12, leaf, 4)
        c.shape([(cx + 10, 40), (cx - 26, 20), (cx - 10, 60), (cx + 30, 64), (cx + 44, 24)],
                hexc("#f4f0e8"), 5)
    c.shape([(cx - 48, rim), (cx + 48, rim), (cx + 34, c.h - 8), (cx - 34, c.h - 8)], pot, 6)
    return c.half()


def reading_chair():
    c = canvas(1.2, 1.2)
    floor_shadow(c, c.w / 2, 200)
    green = hexc("#3a5a3a")
    c.box(40, 10, c.w - 40, 150, green, 6, radius=40)
    c.box(20, 130, c.w - 20, 196, shade(green, 1.2), 6, radius=14)
    for x in (40, c.w - 40):
        c.line((x, 196), (x, c.h - 16), 10, OUTLINE)
    c.line((c.w - 60, 126), (c.w - 20, 118), 6, OUTLINE)  # the pipe
    c.blob(c.w - 22, 112, 8, 8, WOOD, 3)
    return c.half()


def book_pile():
    c = canvas(0.9, 0.7)
    floor_shadow(c, c.w / 2, 150)
    for i, col in enumerate(("#7a3a3a", "#3a5a7a", "#c8a050", "#4a6a3a")):
        y = c.h - 20 - (i + 1) * 26
        dx = (-8, 10, -4, 6)[i]
        c.box(30 + dx, y, c.w - 30 + dx - i * 10, y + 26, hexc(col), 4, radius=3)
    return c.half()


def linen_basket():
    c = canvas(0.9, 0.9)
    floor_shadow(c, c.w / 2, 150)
    wicker = hexc("#b89a60")
    c.blob(c.w / 2, 70, 70, 26, CREAM_PAPER, 5)
    c.shape([(20, 70), (c.w - 20, 70), (c.w - 36, c.h - 16), (36, c.h - 16)], wicker, 6)
    for y in (100, 130):
        c.line((30, y), (c.w - 30, y), 4, shade(wicker, 0.75))
    return c.half()


def doll_house():
    c = canvas(1.4, 1.0)
    floor_shadow(c, c.w / 2, 260)
    c.shape([(30, 80), (c.w / 2, 14), (c.w - 30, 80)], hexc("#8a3a3a"), 6)
    c.box(44, 80, c.w - 44, c.h - 16, hexc("#f0d8b0"), 6)
    for x in (80, 170):
        for y in (100, 150):
            c.box(x, y, x + 40, y + 34, hexc("#f8e8a0"), 4)
            c.blob(x + 20, y + 20, 6, 9, OUTLINE, 0)  # a paper girl at every window
    return c.half()


def toy_shelf():
    c = canvas(1.6, 0.8)
    c.line((10, 130), (c.w - 10, 130), 10, OUTLINE)
    for i in range(3):  # tin soldiers
        x = 30 + i * 26
        c.box(x, 70, x + 16, 126, hexc("#c83a3a"), 3)
        c.box(x, 56, x + 16, 70, OUTLINE, 0)
    c.shape([(150, 126), (120, 86), (180, 86)], hexc("#3a7aa8"), 4)  # a top
    c.line((150, 86), (150, 66), 5, OUTLINE)
    c.blob(240, 110, 36, 18, hexc("#8a8a90"), 4)  # a clockwork mouse
    c.line((274, 110), (300, 96), 4, OUTLINE)
    c.blob(220, 94, 6, 6, hexc("#e8c8c8"), 2)
    return c.half()


def stool():
    c = canvas(0.8, 1.0)
    floor_shadow(c, c.w / 2, 120)
    c.blob(c.w / 2, 50, 60, 16, WOOD, 6)
    for x0, x1 in ((50, 30), (c.w / 2, c.w / 2), (c.w - 50, c.w - 30)):
        c.line((x0, 60), (x1, c.h - 16), 9, OUTLINE)
    c.line((40, 140), (c.w - 40, 140), 6, OUTLINE)
    return c.half()


def lathe():
    c = canvas(1.6, 1.2)
    floor_shadow(c, c.w / 2, 280)
    c.box(20, 60, c.w - 20, 84, hexc("#5a5a60"), 6)
    c.box(40, 20, 100, 60, hexc("#7a7a80"), 5)
    c.box(c.w - 90, 30, c.w - 50, 60, hexc("#7a7a80"), 5)
    c.line((100, 40), (c.w - 90, 40), 5, BRASSY)
    for x in (50, c.w - 50):
        c.line((x, 84), (x, c.h - 16), 10, OUTLINE)
    c.blob(c.w / 2, 150, 40, 40, (0, 0, 0, 0), 8)  # the flywheel
    c.box(c.w / 2 - 60, c.h - 40, c.w / 2 + 60, c.h - 26, WOOD, 5)  # the worn treadle
    return c.half()


def hat_boxes():
    c = canvas(1.2, 0.9)
    floor_shadow(c, c.w / 2, 220)
    c.box(20, 80, 150, c.h - 16, hexc("#d8a8b8"), 6, radius=8)
    c.box(140, 100, c.w - 20, c.h - 16, hexc("#a8c0d8"), 6, radius=8)
    c.box(40, 20, 130, 80, hexc("#e8d8a0"), 6, radius=8)
    for x0, x1, y in ((30, 140, 110), (150, c.w - 30, 130)):
        c.line((x0, y), (x1, y), 4, OUTLINE)
    return c.half()


def rocking_chair():
    c = canvas(1.2, 1.3)
    floor_shadow(c, c.w / 2, 200)
    c.outline(arc_points(c.w / 2, -240, 480, 72, 108, 16), 10)
    c.line((60, 20), (80, 150), 10, WOOD)
    for y in (40, 80, 120):
        c.line((64, y), (c.w - 80, y + 10), 6, WOOD)
    c.line((c.w - 70, 40), (c.w - 60, 150), 10, WOOD)
    c.box(60, 140, c.w - 40, 160, WOOD, 6)
    for x in (70, c.w - 50):
        c.line((x, 160), (x, 232), 8, OUTLINE)
    return c.half()


def apple_crates():
    c = canvas(1.4, 1.0)
    floor_shadow(c, c.w / 2, 260)
    crate = hexc("#8a6a44")
    c.box(20, 90, 150, c.h - 16, crate, 6)
    c.box(130, 110, c.w - 20, c.h - 16, shade(crate, 0.85), 6)
    for x in range(36, 140, 28):
        c.blob(x + 8, 84, 14, 12, hexc("#6a7a3a"), 4)
    for x0, x1, y in ((24, 146, 140), (134, c.w - 24, 150)):
        c.line((x0, y), (x1, y), 5, shade(crate, 0.7))
    return c.half()


def wine_rack():
    c = canvas(1.4, 1.4)
    floor_shadow(c, c.w / 2, 240)
    c.box(20, 20, c.w - 20, c.h - 16, shade(WOOD, 0.6), 8)
    for k in range(1, 4):
        c.line((20, 20 + k * 60), (c.w - 20, 20 + k * 60), 8, WOOD)
    for x in (c.w / 3, 2 * c.w / 3):
        c.line((x, 20), (x, c.h - 16), 8, WOOD)
    # Empty cradles, and the last bottle.
    for row in range(4):
        for col in range(3):
            cx, cy = 20 + (col + 0.5) * (c.w - 40) / 3, 50 + row * 60
            c.blob(cx, cy, 18, 18, OUTLINE, 0)
    c.blob(c.w / 2, 110, 20, 20, hexc("#3a6a3a"), 4)
    return c.half()


def box_stack():
    c = canvas(1.0, 1.2)
    floor_shadow(c, c.w / 2, 170)
    y = c.h - 16
    for i, (w, h, col) in enumerate(((160, 60, "#6a4a5a"), (130, 52, "#5a6a8a"),
                                     (110, 46, "#8a5a3a"), (80, 40, "#9a7a3a"))):
        x = c.w / 2 - w / 2 + (-6, 8, -4, 6)[i]
        c.box(x, y - h, x + w, y, hexc(col), 5, radius=4)
        c.blob(x + w / 2, y - h / 2, 6, 6, BRASSY, 2)
        y -= h
    return c.half()


def snowdrops():
    c = canvas(0.8, 1.0)
    cx = c.w / 2
    c.box(cx - 34, 120, cx + 34, c.h - 14, (200, 220, 230, 150), 5, radius=8)
    for dx in (-24, 0, 22):
        c.line((cx + dx * 0.4, 126), (cx + dx, 40), 4, hexc("#4a8a4a"))
        c.shape([(cx + dx, 40), (cx + dx - 12, 70), (cx + dx, 80), (cx + dx + 12, 70)],
                hexc("#f4f4f0"), 3)
    return c.half()


def small_boots():
    c = canvas(0.9, 0.5)
    floor_shadow(c, c.w / 2, 150)
    for x in (30, 96):
        c.shape([(x, 20), (x + 36, 20), (x + 36, 60), (x + 58, 70), (x + 58, c.h - 16),
                 (x, c.h - 16)], hexc("#5a3a2a"), 5)
        c.line((x + 8, 34), (x + 30, 34), 3, CREAM_PAPER)
    return c.half()


PROPS = {"framed_seascape": lambda: framed("seascape"), "framed_lady": lambda: framed("lady"),
         "framed_motto": lambda: framed("motto"), "lamp_post": lamp_post,
         "wheelbarrow": wheelbarrow, "umbrella_stand": umbrella_stand, "barometer": barometer,
         "standing_lamp": standing_lamp, "plate_rack": plate_rack, "pans": pans, "broom": broom,
         "watering_can": watering_can, "sacks": sacks, "globe": globe, "ladder": ladder,
         "vase": vase, "rocking_horse": rocking_horse, "small_bed": small_bed,
         "box_shelf": box_shelf, "hanging_lamp": hanging_lamp, "trunk": trunk, "dummy": dummy,
         "barrels": barrels, "jars": jars, "paper_boats": paper_boats,
         "framed_ship": lambda: framed("ship"), "framed_silhouette": lambda: framed("silhouette"),
         "stone_urn": stone_urn, "hall_table": hall_table, "armchair": armchair,
         "tea_table": tea_table, "dining_chair": dining_chair, "high_chair": high_chair,
         "herbs": herbs, "butter_churn": butter_churn, "reading_chair": reading_chair,
         "book_pile": book_pile, "linen_basket": linen_basket, "doll_house": doll_house,
         "toy_shelf": toy_shelf, "stool": stool, "lathe": lathe, "hat_boxes": hat_boxes,
         "rocking_chair": rocking_chair, "apple_crates": apple_crates, "wine_rack": wine_rack,
         "snowdrops": snowdrops, "small_boots": small_boots, "box_stack": box_stack,
         "framed_boat": lambda: framed("boat")}
PROPS.update({"plant_" + k: (lambda k=k: plant(k)) for k in
              ("box_hedge", "fern", "cactus", "geranium", "tomato", "ivy", "lily")})


def main():
    out = {"photo_sketch": photo_sketch()}
    for name, paint in PROPS.items():
        out[name] = paint()
    os.makedirs(OUT, exist_ok=True)
    for name, c in out.items():
        c.save(os.path.join(OUT, name + ".png"))
    print("%d pictures in %s" % (len(out), OUT))


if __name__ == "__main__":
    main()
