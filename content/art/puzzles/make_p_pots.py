#!/usr/bin/env python3
"""Draws p_pots: the greenhouse bench with four pots, the four flowers (rose, tulip, lily,
daisy, each of its own outline), the seed labels that say which flower a pot wants, the pots
as they stand in the greenhouse, and the potting box.

    python3 content/art/puzzles/make_p_pots.py
"""

import math

from board_shapes import (BRASS, CREAM, OUTLINE, U, board, canvas, cupboard_pair, hexc, shade,
                          star, write_all)

CLAY = hexc("#b0603a")
LEAF = hexc("#4a9a4a")
FLOWERS = ["rose", "tulip", "lily", "daisy"]


def bloom(c, kind, cx, cy, r):
    w = max(4, int(r * 0.1))
    if kind == "rose":
        c.blob(cx, cy, r * 0.8, r * 0.75, hexc("#c83a4a"), w)
        for k in (0.55, 0.3):
            c.outline([(cx + r * k * math.cos(math.radians(a)), cy + r * k * math.sin(math.radians(a)))
                       for a in range(0, 330, 30)], w, closed=False)
    elif kind == "tulip":
        c.shape([(cx - r * 0.7, cy - r * 0.8), (cx - r * 0.35, cy - r * 0.3), (cx, cy - r * 0.9),
                 (cx + r * 0.35, cy - r * 0.3), (cx + r * 0.7, cy - r * 0.8),
                 (cx + r * 0.6, cy + r * 0.4), (cx, cy + r * 0.75), (cx - r * 0.6, cy + r * 0.4)],
                hexc("#f0c030"), w)
    elif kind == "lily":
        c.shape(star(cx, cy, r * 0.95, r * 0.35, 6), hexc("#f0a8c8"), w)
        c.circle(cx, cy, r * 0.15, BRASS)
    else:  # daisy
        for i in range(12):
            t = math.radians(i * 30)
            c.blob(cx + r * 0.6 * math.cos(t), cy + r * 0.6 * math.sin(t), r * 0.22, r * 0.22,
                   (250, 250, 245, 255), w)
        c.blob(cx, cy, r * 0.35, r * 0.35, hexc("#f0c030"), w)


def flower(kind):
    c = canvas(1.2, 1.6)
    c.line((0.6 * U, 0.6 * U), (0.6 * U, 1.6 * U), 14, OUTLINE)
    c.line((0.6 * U, 0.6 * U), (0.6 * U, 1.6 * U), 6, LEAF)
    c.shape([(0.6 * U, 1.3 * U), (0.25 * U, 1.05 * U), (0.6 * U, 1.15 * U)], LEAF, 6)
    bloom(c, kind, 0.6 * U, 0.55 * U, 0.45 * U)
    return c.half()


def pot():
    c = canvas(1.4, 1.1)
    c.shape([(0.1 * U, 0.1 * U), (1.3 * U, 0.1 * U), (1.3 * U, 0.3 * U), (1.15 * U, 0.3 * U),
             (1.0 * U, 1.0 * U), (0.4 * U, 1.0 * U), (0.25 * U, 0.3 * U), (0.1 * U, 0.3 * U)],
            CLAY, 10)
    c.line((0.25 * U, 0.3 * U), (1.15 * U, 0.3 * U), 8, OUTLINE)
    return c.half()


def label(kind):
    """A seed packet on a stick: the flower the pot was sown for."""
    c = canvas(0.8, 0.9)
    # The stick stops inside the pot: a longer one pokes out under its foot.
    c.line((0.4 * U, 0.6 * U), (0.4 * U, 0.78 * U), 10, OUTLINE)
    c.box(10, 10, c.w - 10, 0.62 * U, CREAM, 8, radius=10)
    bloom(c, kind, 0.4 * U, 0.33 * U, 0.22 * U)
    return c.half()


def bench():
    c = board(9.4, 4.6, hexc("#7a6a58"), hexc("#4a3a2a"))
    c.box(60, 3.3 * U, c.w - 60, 3.5 * U, hexc("#8c6a48"), 8)
    return c


def pots_in_room(kinds):
    """The bench in the greenhouse, its pots holding `kinds`: as found, and once solved."""
    c = canvas(2.8, 1.4)
    c.box(10, 0.95 * U, c.w - 10, 1.1 * U, hexc("#8c6a48"), 8)
    for i, kind in enumerate(kinds):
        x = (0.4 + i * 0.67) * U
        c.line((x, 0.3 * U), (x, 0.7 * U), 6, OUTLINE)
        bloom(c, kind, x, 0.3 * U, 0.2 * U)
        c.shape([(x - 0.2 * U, 0.65 * U), (x + 0.2 * U, 0.65 * U), (x + 0.15 * U, 0.95 * U),
                 (x - 0.15 * U, 0.95 * U)], CLAY, 6)
    return c.half()


def main():
    closed, opened = cupboard_pair(1.2, 1.0, hexc("#8c6a48"))
    pics = {"pot": pot(), "bench": bench().half(), "pots": pots_in_room(("tulip", "daisy", "rose", "lily")),
            "pots_solved": pots_in_room(FLOWERS),
            "potting_closed": closed, "potting_open": opened}
    for kind in FLOWERS:
        pics["flower_" + kind] = flower(kind)
        pics["label_" + kind] = label(kind)
    write_all("p_pots", pics)


if __name__ == "__main__":
    main()
