#!/usr/bin/env python3
"""The landing's sliding portrait: Lise's silhouette with her paper boat by the pond under
the moon, cut into a 3 x 3 grid whose bottom-left and top-right cells are blank. Writes the
seven parts (part_<x>_<y>.png, 1.6 units each, x and y from 1, y upwards), the board's
frame, and the portrait as it hangs on the landing's wall, which shows the whole picture.

    python3 content/art/puzzles/make_p_portrait.py
"""

import os

from board_shapes import Canvas, OUTLINE, hexc, regular, star, crop, folder

OUT = folder("p_portrait")
GILT = hexc("#d8a23a")
SKY = hexc("#2e3f6e")
SKY_LOW = hexc("#49608e")
MOON = hexc("#f3e6c8")
WATER = hexc("#5c8aa6")
GRASS = hexc("#4a6a4a")
BLANK = hexc("#1a1216")
SIL = hexc("#221a22")
PAPER = hexc("#f6f0e0")
BLANKS = ((1, 1), (3, 3))


def picture(s):
    """The whole picture on a square of 960 * s pixels (drawn at twice the final size)."""
    n = int(960 * s)
    c = Canvas(n, n)
    p = lambda v: v * s  # noqa: E731
    c.rect(0, 0, n, p(560), SKY)
    c.rect(0, p(400), n, p(560), SKY_LOW)
    c.rect(0, p(560), n, p(700), GRASS)
    c.rect(0, p(700), n, n, WATER)
    for x in range(0, 960, 120):
        c.line((p(x + 20), p(800)), (p(x + 90), p(800)), p(8), hexc("#8ab0c4"))
    c.blob(p(480), p(150), p(90), p(90), MOON, p(10))
    c.blob(p(520), p(130), p(70), p(70), SKY, 0)
    for (x, y) in ((380, 80), (620, 220), (440, 300), (150, 420), (800, 420)):
        c.shape(star(p(x), p(y), p(26), p(11)), MOON, p(6))
    # The house far off on the right, the willow on the left.
    c.shape([(p(660), p(560)), (p(660), p(430)), (p(760), p(350)), (p(860), p(430)),
             (p(860), p(560))], SIL, p(6))
    c.rect(p(740), p(460), p(780), p(500), GILT)
    c.shape([(p(60), p(560)), (p(90), p(330)), (p(130), p(560))], SIL, p(6))
    c.blob(p(100), p(320), p(90), p(70), SIL, p(6))
    # Lise, a silhouette, and her paper boat on the water.
    c.blob(p(470), p(470), p(42), p(46), SIL, p(6))
    c.shape([(p(420), p(520)), (p(520), p(520)), (p(570), p(700)), (p(370), p(700))], SIL,
            p(6))
    c.line((p(430), p(700)), (p(430), p(740)), p(18), SIL)
    c.line((p(510), p(700)), (p(510), p(740)), p(18), SIL)
    c.line((p(520), p(560)), (p(600), p(650)), p(18), SIL)
    c.shape([(p(560), p(790)), (p(760), p(790)), (p(720), p(840)), (p(600), p(840))], PAPER,
            p(6))
    c.shape([(p(600), p(790)), (p(660), p(700)), (p(720), p(790))], PAPER, p(6))
    c.shape(regular(p(300), p(880), p(40), 6), hexc("#6a8a4a"), p(6))
    # The corners that stay blank.
    for (x, y) in BLANKS:
        x0, y0 = (x - 1) * 320 * s, (3 - y) * 320 * s
        c.rect(x0, y0, x0 + 320 * s, y0 + 320 * s, BLANK)
    return c


def parts(whole):
    for x in (1, 2, 3):
        for y in (1, 2, 3):
            if (x, y) in BLANKS:
                continue
            part = crop(whole, (x - 1) * 320, (3 - y) * 320, 320, 320)
            part.outline([(3, 3), (317, 3), (317, 317), (3, 317)], 6, OUTLINE)
            part.half().save(os.path.join(OUT, "part_%d_%d.png" % (x, y)))


def frame():
    """5.2 units: the gilt frame round the grid, dark where a part is missing."""
    c = Canvas(1040, 1040)
    c.box(4, 4, 1036, 1036, GILT, 10, radius=16)
    c.box(36, 36, 1004, 1004, BLANK, 8)
    for k in (1, 2):
        c.line((40 + k * 320, 40), (40 + k * 320, 1000), 4, hexc("#3a2e36"))
        c.line((40, 40 + k * 320), (1000, 40 + k * 320), 4, hexc("#3a2e36"))
    return c.half()


def on_the_wall():
    """1.8 units: the portrait in its gilt frame on the landing."""
    c = Canvas(360, 360)
    c.box(4, 4, 356, 356, GILT, 8, radius=8)
    inner = picture(0.3)
    for y in range(inner.h):
        start = ((36 + y) * c.w + 36) * 4
        c.px[start:start + inner.w * 4] = inner.px[y * inner.w * 4:(y + 1) * inner.w * 4]
    c.outline([(36, 36), (324, 36), (324, 324), (36, 324)], 6, OUTLINE)
    return c.half()


def niche():
    """1.2 x 1.0 units: the little alcove that opens in the wall beside the portrait."""
    c = Canvas(240, 200)
    c.shape([(10, 190), (10, 70), (120, 10), (230, 70), (230, 190)], hexc("#6a5a3a"), 8)
    c.shape([(36, 180), (36, 84), (120, 36), (204, 84), (204, 180)], BLANK, 6)
    return c.half()


def main():
    os.makedirs(OUT, exist_ok=True)
    niche().save(os.path.join(OUT, "niche.png"))
    parts(picture(1.0))
    frame().save(os.path.join(OUT, "frame.png"))
    on_the_wall().save(os.path.join(OUT, "portrait.png"))


if __name__ == "__main__":
    main()
