#!/usr/bin/env python3
"""Draws p_mobile: the nursery mobile's four birds on their strings (owl, wren, robin,
swallow, each of its own outline), its bar, the mobile as it hangs in the room, the star box
it keeps its reward in, and the rhyme card for the wardrobe.

    python3 content/art/puzzles/make_p_mobile.py
"""

from board_shapes import (BRASS, CREAM, OUTLINE, U, canvas, hexc, pips, shade, star,
                          write_all)

COLOURS = {"owl": hexc("#8a6a4a"), "wren": hexc("#c8a070"), "robin": hexc("#b07050"),
           "swallow": hexc("#3a4a8a")}
ORDER = ["owl", "wren", "wren", "robin", "swallow"]  # the rhyme


def bird(c, kind, cx, cy, r):
    """A bird facing right; each kind has its own outline (tufts, tail up, plump, fork)."""
    fill = COLOURS[kind]
    w = max(4, int(r * 0.1))
    if kind == "owl":
        c.shape([(cx - r * 0.6, cy - r * 0.55), (cx - r * 0.35, cy - r * 1.0),
                 (cx - r * 0.15, cy - r * 0.6), (cx + r * 0.15, cy - r * 0.6),
                 (cx + r * 0.35, cy - r * 1.0), (cx + r * 0.6, cy - r * 0.55),
                 (cx + r * 0.7, cy + r * 0.5), (cx, cy + r * 0.9), (cx - r * 0.7, cy + r * 0.5)],
                fill, w)
        for dx in (-0.28, 0.28):
            c.blob(cx + dx * r, cy - r * 0.3, r * 0.22, r * 0.22, CREAM, w)
            c.circle(cx + dx * r, cy - r * 0.3, r * 0.09, OUTLINE)
        c.poly([(cx - r * 0.08, cy - r * 0.05), (cx + r * 0.08, cy - r * 0.05),
                (cx, cy + r * 0.15)], BRASS)
        return
    if kind == "wren":
        c.shape([(cx - r * 0.3, cy), (cx - r * 0.75, cy - r * 0.95), (cx - r * 0.5, cy - r * 1.0),
                 (cx - r * 0.05, cy - r * 0.2)], fill, w)
        c.blob(cx + r * 0.1, cy + r * 0.05, r * 0.5, r * 0.42, fill, w)
        c.blob(cx + r * 0.45, cy - r * 0.3, r * 0.25, r * 0.25, fill, w)
        beak = [(cx + r * 0.68, cy - r * 0.35), (cx + r * 0.95, cy - r * 0.28),
                (cx + r * 0.68, cy - r * 0.2)]
    elif kind == "robin":
        c.shape([(cx - r * 0.5, cy + r * 0.05), (cx - r * 1.0, cy + r * 0.2),
                 (cx - r * 0.95, cy + r * 0.45), (cx - r * 0.4, cy + r * 0.35)], fill, w)
        c.blob(cx, cy + r * 0.1, r * 0.62, r * 0.55, fill, w)
        c.blob(cx + r * 0.3, cy + r * 0.05, r * 0.3, r * 0.32, hexc("#e05a3a"), 0)
        c.blob(cx + r * 0.45, cy - r * 0.42, r * 0.28, r * 0.28, fill, w)
        for dx in (-0.1, 0.15):
            c.line((cx + dx * r, cy + r * 0.6), (cx + dx * r, cy + r * 0.95), w, OUTLINE)
        beak = [(cx + r * 0.7, cy - r * 0.48), (cx + r * 0.98, cy - r * 0.4),
                (cx + r * 0.7, cy - r * 0.32)]
    else:  # swallow: slim, wings back, long forked tail
        c.shape([(cx + r * 0.9, cy - r * 0.2), (cx + r * 0.2, cy - r * 0.35),
                 (cx - r * 0.4, cy - r * 0.2), (cx - r * 1.0, cy - r * 0.7),
                 (cx - r * 0.65, cy - r * 0.05), (cx - r * 1.0, cy + r * 0.45),
                 (cx - r * 0.35, cy + r * 0.15), (cx + r * 0.3, cy + r * 0.15)], fill, w)
        c.shape([(cx, cy - r * 0.2), (cx - r * 0.5, cy - r * 0.85), (cx + r * 0.2, cy - r * 0.3)],
                shade(fill, 0.8), w)
        c.blob(cx + r * 0.55, cy - r * 0.05, r * 0.12, r * 0.1, CREAM, 0)
        c.circle(cx + r * 0.65, cy - r * 0.22, r * 0.06, CREAM)
        return
    c.circle(cx + r * 0.52, cy - (r * 0.35 if kind == "wren" else r * 0.47), r * 0.07, OUTLINE)
    c.poly(beak, BRASS)


def swing(kind):
    """A bird on its string; the string runs up out of the picture's top."""
    c = canvas(1.4, 3.4)
    c.line((0.7 * U, 0), (0.7 * U, 2.3 * U), 8, OUTLINE)
    bird(c, kind, 0.7 * U, 2.8 * U, 0.6 * U)
    return c.half()


def ceiling():
    """The nursery ceiling with the mobile's bar along its lower edge; the strings run up
    behind it."""
    c = canvas(16.0, 2.4)
    c.rect(0, 0, c.w, 1.9 * U, hexc("#e8c8c8"))
    c.rect(0, 1.9 * U, c.w, 1.96 * U, shade(hexc("#e8c8c8"), 0.7))
    for x in range(20, c.w, 160):
        c.shape(star(x, 0.9 * U, 18, 8), hexc("#f8e8a0"), 4)
    c.line((8.0 * U, 0), (8.0 * U, 2.1 * U), 10, OUTLINE)
    c.line((3.3 * U, 2.1 * U), (12.7 * U, 2.1 * U), 34, OUTLINE)
    c.line((3.3 * U, 2.1 * U), (12.7 * U, 2.1 * U), 20, hexc("#c8a070"))
    c.blob(8.0 * U, 2.1 * U, 0.18 * U, 0.18 * U, BRASS, 8)
    return c.half()


def hanging():
    """The mobile as it hangs in the nursery."""
    c = canvas(2.0, 1.8)
    c.line((1.0 * U, 0), (1.0 * U, 0.4 * U), 6, OUTLINE)
    c.line((0.15 * U, 0.4 * U), (1.85 * U, 0.4 * U), 14, OUTLINE)
    for i, kind in enumerate(("owl", "wren", "robin", "swallow")):
        x = (0.25 + i * 0.5) * U
        y = (1.0 + (i % 2) * 0.35) * U
        c.line((x, 0.4 * U), (x, y - 0.2 * U), 4, OUTLINE)
        bird(c, kind, x, y, 0.2 * U)
    return c.half()


def star_box(open_):
    c = canvas(1.1, 1.1)
    m = c.w / 2
    if open_:
        c.shape(star(m, m + 10, 0.5 * U, 0.25 * U), hexc("#2a2030"), 10)
        c.shape([(m - 0.4 * U, 0.35 * U), (m + 0.4 * U, 0.35 * U), (m + 0.3 * U, 0.1 * U),
                 (m - 0.3 * U, 0.1 * U)], hexc("#f0d060"), 8)
    else:
        c.shape(star(m, m + 10, 0.5 * U, 0.25 * U), hexc("#f0d060"), 10)
        c.blob(m, m + 10, 0.07 * U, 0.07 * U, OUTLINE, 0)
    return c.half()


def rhyme_card():
    """Kept in the wardrobe: the birds in the rhyme's order, numbered by dots."""
    c = canvas(1.3, 2.2)
    c.box(8, 8, c.w - 8, c.h - 8, CREAM, 8, radius=16)
    for i, kind in enumerate(ORDER):
        y = (0.26 + i * 0.41) * U
        pips(c, 0.28 * U, y, i + 1, 0.32 * U)
        bird(c, kind, 0.85 * U, y, 0.18 * U)
    return c.half()


def main():
    pics = {"ceiling": ceiling(), "mobile": hanging(), "star_closed": star_box(False),
            "star_open": star_box(True), "rhyme_card": rhyme_card()}
    for kind in COLOURS:
        pics["swing_" + kind] = swing(kind)
    write_all("p_mobile", pics)


if __name__ == "__main__":
    main()
