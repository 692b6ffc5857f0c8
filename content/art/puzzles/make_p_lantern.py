#!/usr/bin/env python3
"""The shrine's lantern: dark and lit in the room, the view of its three pane slots (hexagon,
diamond, crescent), its glow, and the alcove where the locket lies once the mural is lit.

    python3 content/art/puzzles/make_p_lantern.py
"""

from socket_shapes import Canvas, OUTLINE, hexc, save, socket, CREAM, DARK

P = "p_lantern"
IRON = hexc("#3a4a5a")
SLOTS = ("hexagon", "diamond", "crescent")


def lantern(lit):
    c = Canvas(200, 320)
    c.shape([(60, 10), (140, 10), (160, 50), (40, 50)], IRON, 6)
    c.box(40, 50, 160, 270, hexc("#f0c070") if lit else hexc("#1a2430"), 8)
    for x in (80, 120):
        c.rect(x - 4, 50, x + 4, 270, OUTLINE)
    c.shape([(30, 270), (170, 270), (150, 310), (50, 310)], IRON, 6)
    return c.half()


def board():
    c = Canvas(1500, 1100)
    c.shape([(550, 20), (950, 20), (1100, 160), (400, 160)], IRON, 12)
    c.box(300, 160, 1200, 960, hexc("#243444"), 12, radius=20)
    c.shape([(260, 960), (1240, 960), (1120, 1080), (380, 1080)], IRON, 12)
    return c.half()


def glow():
    c = Canvas(800, 800)
    for r, a in ((380, 25), (280, 40), (180, 60)):
        c.circle(400, 400, r, hexc("#f0c070", a))
    return c.half()


def alcove():
    c = Canvas(240, 240)
    c.shape([(20, 230), (20, 100), (60, 40), (120, 20), (180, 40), (220, 100), (220, 230)],
            hexc("#141c24"), 8)
    return c.half()


def main():
    save(lantern(False), P, "lantern_dark.png")
    save(lantern(True), P, "lantern_lit.png")
    save(board(), P, "board.png")
    save(glow(), P, "glow.png")
    save(alcove(), P, "alcove.png")
    for kind in SLOTS:
        save(socket(kind, 360, DARK, CREAM), P, "slot_%s.png" % kind)


if __name__ == "__main__":
    main()
