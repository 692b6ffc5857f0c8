#!/usr/bin/env python3
"""Draws the nursery's three drums: in the room (with the big drum's hatch, open), and each
drum of the puzzle's view with the shape painted on its front (big round, middle square,
small triangle), so no drum is told by its colour alone.

    python3 content/art/puzzles/make_p_drums.py
"""

from board_shapes import Canvas, hexc, regular, BRASS, CREAM, write_all

P = "p_drums"
BODY = {"big": hexc("#c8323c"), "middle": hexc("#3a6ab0"), "small": hexc("#e0b030")}


def emblem(c, kind, cx, cy, r):
    if kind == "big":
        c.blob(cx, cy, r, r, CREAM, 8)
    elif kind == "middle":
        c.box(cx - r, cy - r, cx + r, cy + r, CREAM, 8)
    else:
        c.shape(regular(cx, cy + r * 0.2, r * 1.2, 3), CREAM, 8)


def drum(c, kind, x0, y0, w, h):
    """A drum standing on the floor: its body, the skin on top and its emblem in front."""
    skin = h * 0.16
    c.box(x0, y0 + skin, x0 + w, y0 + h, BODY[kind], 10)
    for i in range(1, 6):
        x = x0 + w * i / 6
        c.line((x, y0 + skin * 1.5), (x, y0 + h - 8), 6, BRASS)
    c.blob(x0 + w / 2, y0 + skin, w / 2, skin, CREAM, 10)
    emblem(c, kind, x0 + w / 2, y0 + skin + (h - skin) * 0.55, min(w, h) * 0.17)


def view_drum(kind, size):
    c = Canvas(size, size)
    drum(c, kind, 12, 12, size - 24, size - 24)
    return c.half()


def room():
    c = Canvas(400, 220)
    drum(c, "big", 10, 30, 150, 180)
    drum(c, "small", 170, 110, 90, 100)
    drum(c, "middle", 270, 70, 120, 140)
    return c.half()


def hatch():
    c = Canvas(120, 120)
    c.box(10, 10, 110, 110, hexc("#2a1a1e"), 8, radius=10)
    return c.half()


def main():
    out = {"drums_room": room(), "hatch_open": hatch(), "drum_big": view_drum("big", 520),
           "drum_small": view_drum("small", 320), "drum_middle": view_drum("middle", 420)}
    write_all(P, out)


if __name__ == "__main__":
    main()
