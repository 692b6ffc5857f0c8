#!/usr/bin/env python3
"""The attic's telescope: four lens wheels, each with one line across it ending in a star, the
tube they sit in, the telescope on its legs in the attic, and the star chart on the wall
(rolled, and unrolled once the sky comes clear: the star door's clue, five stars of four to
eight points where the door wants them).

    python3 content/art/puzzles/make_p_telescope.py
"""

import math

from rotation_art import BRASS, OUTLINE, Canvas, hexc, save, shade, star

P = "p_telescope"
NIGHT = hexc("#1d2a52")
# The star door's places, in its units; the star of i + 4 points belongs on PLACES[i].
PLACES = [(-2, 1.5), (-0.5, 0.8), (0.6, 1.6), (1.8, 0.2), (0.2, -1.2)]


def wheel():
    c = Canvas(460, 460)
    c.blob(230, 230, 216, 216, BRASS, 12)
    for k in range(16):
        t = math.radians(k * 22.5)
        c.blob(230 + 196 * math.cos(t), 230 + 196 * math.sin(t), 8, 8, shade(BRASS, 0.7), 3)
    c.blob(230, 230, 176, 176, hexc("#9ab8d0"), 8)
    # The line, and the star at its right end that tells one end from the other.
    c.line((60, 230), (380, 230), 20, OUTLINE)
    c.shape(star(392, 230, 48, 20, 5, 0), hexc("#f0c070"), 6)
    c.blob(230, 230, 14, 14, OUTLINE, 0)
    return c.half()


def tube():
    c = Canvas(2100, 360)
    c.box(10, 90, 2000, 270, hexc("#4a3a50"), 12, radius=40)
    c.box(1980, 130, 2090, 230, shade(BRASS, 0.8), 10, radius=16)
    c.line((40, 180), (1960, 180), 8, shade(hexc("#4a3a50"), 1.3))
    return c.half()


def telescope():
    c = Canvas(360, 480)
    for foot in (60, 180, 300):
        c.line((180, 250), (foot, 470), 16, OUTLINE)
    c.shape([(20, 160), (300, 40), (330, 110), (50, 230)], hexc("#4a3a50"), 10)
    c.shape([(300, 40), (350, 20), (360, 80), (330, 110)], BRASS, 8)
    c.blob(180, 200, 26, 26, BRASS, 8)
    return c.half()


def chart(open_):
    if not open_:
        c = Canvas(360, 80)
        c.box(10, 14, 350, 66, hexc("#e8d8b0"), 8, radius=26)
        c.line((40, 40), (320, 40), 6, shade(hexc("#e8d8b0"), 0.7))
        return c.half()
    c = Canvas(680, 480)
    c.box(10, 10, 670, 470, hexc("#e8d8b0"), 10, radius=16)
    c.rect(40, 40, 640, 440, NIGHT)
    for i, (x, y) in enumerate(PLACES):
        cx, cy = 340 + x * 110, 240 - (y - 0.2) * 110
        c.shape(star(cx, cy, 40, 17, i + 4), hexc("#f0d070"), 6)
    return c.half()


def main():
    save(wheel(), P, "wheel")
    save(tube(), P, "tube")
    save(telescope(), P, "telescope")
    save(chart(False), P, "chart_closed")
    save(chart(True), P, "chart_open")


if __name__ == "__main__":
    main()
