#!/usr/bin/env python3
"""Draws the workshop's gem spindles and their puzzle: the spindles on the workbench shelf
and the jewel case beside them, the board, the four spindles (the last one with its velvet
cushion), six gems whose sizes are the clue, and the glow round a lifted gem. Drawn at twice
the size and halved, 100 pixels to the unit.

    python3 content/art/puzzles/make_p_tower.py
"""

from board_shapes import Canvas, hexc, shade, BRASS, write_all

P = "p_tower"
WOOD = hexc("#7a5a3a")
VELVET = hexc("#8a2a4a")
GEMS = ["#f0e0a0", "#e8a040", "#d86a3a", "#c83a5a", "#8a4aa8", "#4a6ac8"]


def gem_width(value):
    return 0.8 + 0.25 * value


def gem(value):
    """A cut gem seen from the side; gem 6 is the widest, gem 1 the narrowest."""
    w = int(gem_width(value) * 200)
    h = 124
    c = Canvas(w, h)
    fill = hexc(GEMS[value - 1])
    outline = [(8, 62), (28, 12), (w - 28, 12), (w - 8, 62), (w // 2, h - 8)]
    c.shape(outline, fill, 8)
    # The table on top catches the light; facets run down to the point.
    c.poly([(28, 12), (w - 28, 12), (w - 8, 62), (8, 62)], shade(fill, 1.2))
    c.outline([(8, 62), (w - 8, 62)], 5, closed=False)
    for x in (w // 3, 2 * w // 3):
        c.line((x, 62), (w // 2, h - 12), 4, shade(fill, 0.7))
    c.outline(outline, 8)
    return c.half()


def spindle(final):
    """A brass rod on a wooden foot; the final one stands on a velvet cushion."""
    c = Canvas(520, 980)
    c.box(240, 30, 280, 900, BRASS, 8, radius=16)
    c.blob(260, 30, 26, 26, BRASS, 8)
    if final:
        c.box(20, 880, 500, 966, VELVET, 8, radius=30)
        for x in (110, 260, 410):
            c.blob(x, 920, 12, 12, shade(VELVET, 1.4), 4)
    else:
        c.box(60, 890, 460, 962, WOOD, 8, radius=20)
    return c.half()


def board():
    c = Canvas(2400, 1260)
    c.box(10, 10, 2390, 1250, hexc("#4a3426"), 12, radius=60)
    c.box(50, 50, 2350, 1210, hexc("#5e4230"), 8, radius=44)
    return c.half()


def light():
    c = Canvas(560, 200)
    c.ellipse(280, 100, 270, 94, hexc("#fff2a0", 150))
    c.ellipse(280, 100, 200, 62, hexc("#fff8d0", 200))
    return c.half()


def spindles_entry():
    """The spindles in the workshop: four little rods with gems on a board."""
    c = Canvas(380, 260)
    c.box(10, 200, 370, 250, WOOD, 8, radius=10)
    for i, stack in enumerate(((5, 3, 1), (6, 2), (), (4,))):
        x = 55 + i * 90
        c.line((x, 40), (x, 205), 10, hexc("#22181e"))
        c.line((x, 40), (x, 205), 5, BRASS)
        for j, v in enumerate(stack):
            w = 12 + 6 * v
            c.box(x - w, 176 - j * 30, x + w, 200 - j * 30, hexc(GEMS[v - 1]), 5, radius=6)
    return c.half()


def jewel_case(opened):
    c = Canvas(220, 130)
    c.box(8, 50, 212, 122, VELVET, 8, radius=10)
    if opened:
        c.box(8, 8, 212, 44, shade(VELVET, 0.8), 8, radius=10)
        c.rect(28, 60, 192, 112, hexc("#3a1020"))
    else:
        c.box(8, 26, 212, 62, shade(VELVET, 1.2), 8, radius=10)
        c.blob(110, 60, 12, 10, BRASS, 5)
    return c.half()


def main():
    out = {"board": board(), "spindle": spindle(False), "spindle_final": spindle(True),
           "light": light(), "spindles": spindles_entry(), "jewel_case_closed": jewel_case(False),
           "jewel_case_open": jewel_case(True)}
    for v in range(1, 7):
        out["gem_%d" % v] = gem(v)
    write_all(P, out)


if __name__ == "__main__":
    main()
