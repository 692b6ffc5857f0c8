#!/usr/bin/env python3
"""Draws Lise's drawing: five drums in a row (big, small, small, middle, big), each strip with
its beat counted in pips under it. The five torn strips, the outline they are laid on, the
empty frame on the nursery wall, the torn scraps in it and the mended drawing framed.

    python3 content/art/puzzles/make_p_drawing.py
"""

from board_shapes import Canvas, OUTLINE, hexc, regular, write_all

P = "p_drawing"
PAPER = hexc("#f6efdc")
FAINT = hexc("#b8aa90")
FRAME = hexc("#b07a3a")
DRUMS = ["big", "small", "small", "middle", "big"]
COLOUR = {"big": hexc("#c8323c"), "middle": hexc("#3a6ab0"), "small": hexc("#e0b030")}
SIZE = {"big": 0.42, "middle": 0.34, "small": 0.26}


def drum(c, kind, cx, cy, w, fill, width, edge=OUTLINE):
    """A child's drum: round for the big one, square for the middle, a triangle for the small."""
    r = SIZE[kind] * w
    if kind == "big":
        c.blob(cx, cy, r, r, fill, width, edge)
    elif kind == "middle":
        c.box(cx - r, cy - r, cx + r, cy + r, fill, width, edge)
    else:
        c.shape(regular(cx, cy + r * 0.25, r * 1.3, 3), fill, width, edge)


def pips(c, n, cx, y, r, fill):
    for i in range(n):
        c.circle(cx + (i - (n - 1) / 2) * r * 2.6, y, r, fill)


def strip(i, w=240, h=400):
    c = Canvas(w, h)
    # Torn edges: a zigzag on both long sides, each strip its own.
    left = [(10 + (12 if (k + i) % 2 else 0), 10 + k * (h - 20) / 10) for k in range(11)]
    right = [(w - 10 - (12 if (k + i) % 2 == 0 else 0), h - 10 - k * (h - 20) / 10)
             for k in range(11)]
    c.shape(left + right, PAPER, 8)
    drum(c, DRUMS[i], w / 2, h * 0.42, w, COLOUR[DRUMS[i]], 8)
    pips(c, i + 1, w / 2, h * 0.82, 10, OUTLINE)
    return c.half()


def outline():
    c = Canvas(1240, 420)
    for i, kind in enumerate(DRUMS):
        x0 = 20 + i * 240
        for k in range(0, 380, 30):
            c.line((x0, 20 + k), (x0, 20 + min(k + 15, 380)), 5, FAINT)
            c.line((x0 + 240, 20 + k), (x0 + 240, 20 + min(k + 15, 380)), 5, FAINT)
        for k in range(0, 240, 30):
            c.line((x0 + k, 20), (x0 + min(k + 15, 240), 20), 5, FAINT)
            c.line((x0 + k, 400), (x0 + min(k + 15, 240), 400), 5, FAINT)
        drum(c, kind, x0 + 120, 20 + 400 * 0.42, 240, hexc("#4a3a40"), 5, FAINT)
        pips(c, i + 1, x0 + 120, 20 + 400 * 0.82, 9, FAINT)
    return c.half()


def frame(content):
    c = Canvas(380, 260)
    c.box(8, 8, 372, 252, FRAME, 10)
    c.box(34, 34, 346, 226, hexc("#e8dcc0") if content == "mended" else hexc("#4a3038"), 6)
    if content == "mended":
        for i, kind in enumerate(DRUMS):
            drum(c, kind, 66 + i * 62, 118, 62, COLOUR[kind], 4)
            pips(c, i + 1, 66 + i * 62, 190, 4, OUTLINE)
    elif content == "torn":
        for i in range(5):
            x = 50 + i * 60
            c.shape([(x, 60 + (i % 2) * 20), (x + 40, 50), (x + 46, 200), (x + 4, 210)],
                    PAPER, 4)
    return c.half()


def main():
    out = {"outline": outline(), "frame": frame("empty"), "torn": frame("torn"),
           "framed": frame("mended")}
    for i in range(5):
        out["strip_%d" % (i + 1)] = strip(i)
    write_all(P, out)


if __name__ == "__main__":
    main()
