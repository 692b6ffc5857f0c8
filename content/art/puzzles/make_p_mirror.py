#!/usr/bin/env python3
"""The attic's mirror: the reflection of the attic (window and moon, Mira with her lamp, the
floorboards) cut into nine tiles, the gilt frame around them, the standing mirror in the
attic and the little drawer in its foot that holds the green pane.

    python3 content/art/puzzles/make_p_mirror.py
"""

from rotation_art import (BRASS, CREAM, OUTLINE, Canvas, hexc, little_door, save, shade,
                          tiles)

P = "p_mirror"
GLASS = hexc("#5a6a80")
FLOOR = hexc("#4a3a30")
COAT = hexc("#3a5a8a")


def reflection():
    c = Canvas(1080, 1080)
    # The wall fades from the lamp-lit top to the dark floor, so every tile shows its up.
    for y in range(0, 720, 12):
        c.rect(0, y, 1080, y + 12, shade(GLASS, 1.35 - y / 900.0))
    c.rect(0, 720, 1080, 1080, FLOOR)
    for y in (790, 870, 960, 1050):
        c.line((0, y), (1080, y), 8, shade(FLOOR, 0.7))
    # The arched window with the moon, top left.
    c.shape([(90, 420), (90, 200), (150, 110), (250, 80), (350, 110), (410, 200), (410, 420)],
            hexc("#1d2a52"), 12)
    c.circle(300, 190, 60, hexc("#f3e6c8"))
    c.circle(330, 170, 55, hexc("#1d2a52"))
    c.line((250, 90), (250, 420), 12, OUTLINE)
    # Mira in the middle, her hat and coat, the lamp held out to the right.
    c.shape([(440, 560), (640, 560), (700, 960), (380, 960)], COAT, 10)
    c.blob(540, 470, 70, 80, hexc("#f0c8a0"), 10)
    c.shape([(430, 420), (650, 420), (600, 350), (480, 350)], hexc("#3a3050"), 10)
    c.line((640, 640), (820, 600), 22, COAT)
    c.box(790, 560, 880, 680, BRASS, 10, radius=12)
    c.poly([(835, 540), (815, 600), (855, 600)], hexc("#f0c070"))
    # A trunk on the floor, bottom right.
    c.box(760, 820, 1040, 1000, hexc("#8a5a34"), 10, radius=14)
    c.line((760, 880), (1040, 880), 10, OUTLINE)
    c.blob(900, 920, 22, 22, BRASS, 6)
    return c.half()


def frame():
    c = Canvas(1280, 1280)
    c.box(10, 10, 1270, 1270, BRASS, 16, radius=60)
    c.box(70, 70, 1210, 1210, shade(BRASS, 0.75), 10, radius=30)
    c.rect(100, 100, 1180, 1180, hexc("#20242c"))
    for (x, y) in ((40, 40), (1240, 40), (40, 1240), (1240, 1240)):
        c.blob(x, y, 26, 26, CREAM, 6)
    return c.half()


def standing_mirror():
    c = Canvas(260, 520)
    c.line((60, 500), (130, 420), 14, OUTLINE)
    c.line((200, 500), (130, 420), 14, OUTLINE)
    c.box(20, 10, 240, 430, BRASS, 10, radius=60)
    c.box(44, 34, 216, 406, GLASS, 8, radius=44)
    c.line((70, 120), (130, 60), 10, shade(GLASS, 1.4))
    return c.half()


def main():
    for i, tile in enumerate(tiles(reflection(), 3)):
        save(tile, P, "tile_%d" % i)
    save(frame(), P, "frame")
    save(standing_mirror(), P, "mirror")
    save(little_door(200, 100, shade(BRASS, 0.8), CREAM, False), P, "drawer_closed")
    save(little_door(200, 100, shade(BRASS, 0.8), CREAM, True), P, "drawer_open")


if __name__ == "__main__":
    main()
