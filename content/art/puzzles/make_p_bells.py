#!/usr/bin/env python3
"""Draws p_bells: the kitchen's bell board (six lamps, a high and a low pull), its lamps lit,
the cabinet it hides in, and the cook's note on the wall.

    python3 content/art/puzzles/make_p_bells.py
"""

from board_shapes import (BRASS, CREAM, OUTLINE, U, board, canvas, cupboard_pair, hexc, lamp,
                          shade, write_all)

WOOD = hexc("#7a5034")
SILVER = hexc("#c8ccd4")


def bell(c, cx, cy, r, fill):
    """A hand bell: dome, flared rim, clapper."""
    c.shape([(cx - r * 0.55, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.7),
             (cx + r * 0.75, cy + r * 0.35), (cx + r, cy + r * 0.6), (cx - r, cy + r * 0.6),
             (cx - r * 0.75, cy + r * 0.35)], fill, max(5, int(r * 0.12)))
    c.blob(cx, cy - r * 0.8, r * 0.16, r * 0.16, fill, max(4, int(r * 0.08)))
    c.blob(cx, cy + r * 0.78, r * 0.18, r * 0.14, OUTLINE, 0)


def arrow(c, cx, cy, s, up):
    d = -1 if up else 1
    c.shape([(cx, cy + d * s), (cx - s * 0.8, cy), (cx - s * 0.3, cy), (cx - s * 0.3, cy - d * s),
             (cx + s * 0.3, cy - d * s), (cx + s * 0.3, cy), (cx + s * 0.8, cy)], CREAM, 6)


def pull(high):
    """A pull: a small bell with an up arrow (high) or a big one with a down arrow (low)."""
    c = canvas(1.6, 1.4)
    c.box(16, 16, c.w - 16, c.h - 16, shade(WOOD, 1.25), 10, radius=40)
    if high:
        bell(c, 0.55 * U, 0.72 * U, 0.28 * U, SILVER)
        arrow(c, 1.15 * U, 0.7 * U, 0.26 * U, True)
    else:
        bell(c, 0.6 * U, 0.7 * U, 0.42 * U, BRASS)
        arrow(c, 1.2 * U, 0.7 * U, 0.26 * U, False)
    return c.half()


def bell_board():
    c = board(7.6, 5.0, WOOD, shade(WOOD, 0.7))
    # Six dark sockets the lamps light up in.
    for i in range(6):
        x = (3.8 - 2.5 + i) * U
        c.blob(x, 0.8 * U, 0.3 * U, 0.3 * U, hexc("#3a2c2a"), 10)
    # Two rails the pulls hang on.
    for y in (2.15, 3.85):
        c.line((1.4 * U, y * U), (6.2 * U, y * U), 14, OUTLINE)
    return c


def note():
    """The cook's note: high, high, low, high, low, low, in bells and arrows."""
    c = canvas(2.6, 1.0)
    c.shape([(10, 14), (c.w - 18, 6), (c.w - 8, c.h - 12), (16, c.h - 8)], CREAM, 8)
    for i, high in enumerate((True, True, False, True, False, False)):
        x = (0.32 + i * 0.39) * U
        if high:
            bell(c, x, 0.42 * U, 0.12 * U, SILVER)
            arrow(c, x, 0.78 * U, 0.1 * U, True)
        else:
            bell(c, x, 0.42 * U, 0.17 * U, BRASS)
            arrow(c, x, 0.82 * U, 0.1 * U, False)
    return c.half()


def cabinet_face(c):
    for x, high in ((0.45, True), (0.95, False)):
        c.line((x * U, 0.3 * U), (x * U, 1.2 * U), 8, OUTLINE)
        c.blob(x * U, 1.3 * U, 0.12 * U if high else 0.18 * U, 0.1 * U, SILVER if high else BRASS, 5)


def main():
    closed, opened = cupboard_pair(1.4, 2.2, shade(WOOD, 1.1), face=cabinet_face)
    write_all("p_bells", {"board": bell_board().half(), "lamp_on": lamp(True),
                          "pull_high": pull(True), "pull_low": pull(False), "note": note(),
                          "bell_cabinet_closed": closed, "bell_cabinet_open": opened})


if __name__ == "__main__":
    main()
