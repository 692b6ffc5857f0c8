"""What the art of the rotation puzzles shares: cutting a picture into tiles, the compass
rose of the mosaic, clock faces and their hands, rings and cogs. Standard library only, on
pngdraw, drawn at twice the size and halved like the rest of the house (100 px a unit)."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, OUTLINE, hexc, shade, regular, star  # noqa: E402,F401
import artkit  # noqa: E402
from artkit import BRASS, CREAM, DARK, RED, crop  # noqa: E402,F401


def save(canvas, puzzle, name):
    artkit.save(canvas, os.path.join(HERE, puzzle), name + ".png")


def tiles(picture, n, edge=6):
    """The picture (already halved) cut into n x n tiles, row by row from the top, each with a
    dark edge so that the cuts read as tiles."""
    size = picture.w // n
    out = []
    for row in range(n):
        for col in range(n):
            tile = crop(picture, col * size, row * size, size, size)
            for (x0, y0, x1, y1) in ((0, 0, size, edge // 2), (0, size - edge // 2, size, size),
                                     (0, 0, edge // 2, size), (size - edge // 2, 0, size, size)):
                tile.rect(x0, y0, x1, y1, OUTLINE)
            out.append(tile)
    return out


def point_at(cx, cy, r, deg):
    """A point r from the centre, deg clockwise from twelve o'clock (y goes down)."""
    t = math.radians(deg)
    return (cx + r * math.sin(t), cy - r * math.cos(t))


def rose(c, cx, cy, r):
    """A compass rose: four long points, four short, each half light and half dark, north red
    and crowned with a ring, so it reads the right way up in shape as well as colour."""
    c.blob(cx, cy, r * 0.72, r * 0.72, hexc("#e8d8b0"), 8)
    c.blob(cx, cy, r * 0.62, r * 0.62, hexc("#f3e6c8"), 4)
    for deg, length, light, dark in [(a, r * 0.6, hexc("#9a8a70"), hexc("#5a4a3a"))
                                     for a in (45, 135, 225, 315)] + \
                                    [(a, r, CREAM, hexc("#3a3050")) for a in (90, 180, 270)] + \
                                    [(0, r, hexc("#f08080"), RED)]:
        tip = point_at(cx, cy, length, deg)
        left = point_at(cx, cy, length * 0.2, deg - 45)
        right = point_at(cx, cy, length * 0.2, deg + 45)
        c.shape([(cx, cy), left, tip], light, 5)
        c.shape([(cx, cy), tip, right], dark, 5)
    crown = point_at(cx, cy, r * 1.12, 0)
    c.blob(crown[0], crown[1], r * 0.09, r * 0.09, RED, 5)
    c.blob(cx, cy, r * 0.08, r * 0.08, BRASS, 4)


def dial_ticks(c, cx, cy, r, width=10, colour=OUTLINE):
    """Twelve marks round a face; XII, III, VI and IX longer and thicker."""
    for i in range(12):
        big = i % 3 == 0
        a = point_at(cx, cy, r * (0.78 if big else 0.86), i * 30)
        b = point_at(cx, cy, r * 0.97, i * 30)
        c.line(a, b, width * (1.6 if big else 1.0), colour)
    top = point_at(cx, cy, r * 0.66, 0)
    c.blob(top[0], top[1], r * 0.06, r * 0.06, RED, 4)


def hand(c, cx, cy, length, width, deg, fill, tip="arrow"):
    """A clock hand from the centre, deg clockwise from XII; the hour hand ends in a diamond,
    the minute hand in an arrow."""
    end = point_at(cx, cy, length, deg)
    c.line((cx, cy), end, width + 8, OUTLINE)
    c.line((cx, cy), end, width, fill)
    size = width * 1.6
    if tip == "diamond":
        pts = [point_at(end[0], end[1], size, deg + a) for a in (0, 90, 180, 270)]
    else:
        pts = [point_at(end[0], end[1], size * 1.2, deg), point_at(end[0], end[1], size, deg + 120),
               point_at(end[0], end[1], size, deg - 120)]
    c.shape(pts, fill, 5)


def cog(c, cx, cy, r, teeth, fill):
    pts = []
    for i in range(teeth * 4):
        rr = r if (i // 2) % 2 == 0 else r * 0.8
        t = math.radians(360 * i / (teeth * 4))
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    c.shape(pts, fill, 6)
    c.blob(cx, cy, r * 0.3, r * 0.3, shade(fill, 0.6), 5)
    # A spoke, so its turning shows.
    c.line((cx, cy), (cx, cy - r * 0.75), 10, OUTLINE)


def annulus(c, cx, cy, outer, inner, fill, edge=8):
    c.circle(cx, cy, outer + edge / 2, OUTLINE)
    c.circle(cx, cy, outer - edge / 2, fill)
    c.circle(cx, cy, inner + edge / 2, OUTLINE)
    c.circle(cx, cy, inner - edge / 2, (0, 0, 0, 0))


def little_door(w, h, fill, knob, open_, radius=0):
    """A small drawer or hatch in pixels at double size: shut with its knob, or open on the
    dark inside."""
    c = Canvas(w, h)
    c.box(6, 6, w - 6, h - 6, fill, 8, radius=radius)
    if open_:
        c.rect(20, 20, w - 20, h - 20, DARK)
    else:
        c.blob(w / 2, h / 2, 11, 11, knob, 5)
    return c.half()
