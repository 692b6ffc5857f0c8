#!/usr/bin/env python3
"""The workshop clock's back: three nested rings, each with its notch (a brass wedge) and its
own pattern (studs, bars, plain), the plate behind them with the XII pointer the notches must
meet, the cogs geared to the rings, the clock back on the workshop wall and the little hatch
below it where the belt lies.

    python3 content/art/puzzles/make_p_rings.py
"""

from rotation_art import (BRASS, Canvas, annulus, cog, hexc, little_door, point_at, save,
                          shade)

P = "p_rings"
# (outer, inner) radius in units, the ring's metal and its pattern.
RINGS = [(2.8, 2.0, hexc("#8a6a4a"), "studs"), (1.95, 1.15, hexc("#6a7a8a"), "bars"),
         (1.1, 0.35, hexc("#9a5a4a"), "plain")]
COGS = [hexc("#b08a3a"), hexc("#8a8a7a"), hexc("#c07a4a")]


def ring(outer, inner, metal, pattern):
    s = 200  # pixels a unit at double size
    size = int(outer * s * 2) + 20
    c = Canvas(size, size)
    m = size / 2
    annulus(c, m, m, outer * s, inner * s, metal, 10)
    mid = (outer + inner) / 2 * s
    for k in range(12):
        deg = 15 + k * 30
        if pattern == "studs":
            x, y = point_at(m, m, mid, deg)
            c.blob(x, y, 14, 14, shade(metal, 1.3), 5)
        elif pattern == "bars":
            c.line(point_at(m, m, mid - 40, deg), point_at(m, m, mid + 40, deg), 12,
                   shade(metal, 0.6))
    # The notch: a bright wedge pointing out at twelve.
    wedge = [point_at(m, m, inner * s + 12, -12), point_at(m, m, outer * s - 4, 0),
             point_at(m, m, inner * s + 12, 12)]
    c.shape(wedge, BRASS, 6)
    return c.half()


def plate():
    c = Canvas(1280, 1320)
    c.blob(640, 680, 620, 620, hexc("#3a2e28"), 14)
    for deg in range(0, 360, 30):
        x, y = point_at(640, 680, 590, deg)
        c.blob(x, y, 10, 10, shade(BRASS, 0.7), 4)
    # The pointer at XII, over the rings' top.
    c.shape([(600, 0), (680, 0), (640, 70)], BRASS, 8)
    return c.half()


def cog_art(fill):
    c = Canvas(260, 260)
    cog(c, 130, 130, 120, 10, fill)
    return c.half()


def clock_back():
    c = Canvas(280, 280)
    c.box(8, 8, 272, 272, hexc("#5a4030"), 10, radius=20)
    for r, metal in ((110, hexc("#8a6a4a")), (76, hexc("#6a7a8a")), (42, hexc("#9a5a4a"))):
        c.blob(140, 140, r, r, metal, 8)
    c.shape([(128, 14), (152, 14), (140, 34)], BRASS, 4)
    return c.half()


def main():
    for i, (outer, inner, metal, pattern) in enumerate(RINGS):
        save(ring(outer, inner, metal, pattern), P, "ring_%d" % i)
    for i, fill in enumerate(COGS):
        save(cog_art(fill), P, "cog_%d" % i)
    save(plate(), P, "plate")
    save(clock_back(), P, "clock_back")
    save(little_door(200, 90, hexc("#5a4030"), BRASS, False, 8), P, "hatch_closed")
    save(little_door(200, 90, hexc("#5a4030"), BRASS, True, 8), P, "hatch_open")


if __name__ == "__main__":
    main()
