"""Draws the thirteen rooms of the house and the pieces that join them: one background per
room (art/rooms/<room>.png) and the passage sprites (doors, arch, stairs, hatch, ladder,
steps). A background is painted in 1280 x 360 coordinates and saved three times that size,
3840 x 1080, so that a screen 1080 pixels tall shows it pixel for pixel; it spans 25.6 x 7.2
units with the floor at y = -2.4, and is drawn twice finer again and averaged down, for
smooth edges.
Blue dusk outside, warm lamps upstairs, green gloom below; at most five colours a room.

Furniture that opens, moves or is used lives in its own sprites, not here.

    python3 content/art/rooms/make_rooms.py
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, FineCanvas, OUTLINE, hexc, shade, rounded, arc, regular, star  # noqa: E402

W, H = 1280, 360  # the painters' coordinates
SCALE = 3  # saved at 3840 x 1080
FLOOR = 300  # the floor line, from the top
random.seed(7)


# --- pieces of rooms ---

def bands(c, top, bottom, colours):
    """Horizontal bands from top to bottom, one per colour."""
    step = (bottom - top) / len(colours)
    for i, col in enumerate(colours):
        c.rect(0, top + i * step, W, top + (i + 1) * step + 1, col)


def wallpaper(c, base, stripe, every=48, width=10):
    c.rect(0, 0, W, FLOOR, base)
    for x in range(0, W, every):
        c.rect(x, 0, x + width, FLOOR, stripe)


def floorboards(c, wood, gap):
    c.rect(0, FLOOR, W, H, wood)
    c.rect(0, FLOOR, W, FLOOR + 6, OUTLINE)
    for y in range(FLOOR + 18, H, 18):
        c.rect(0, y, W, y + 2, gap)
    for i, y in enumerate(range(FLOOR + 6, H, 18)):
        for x in range(-60 + (i % 2) * 90, W, 180):
            c.rect(x, y, x + 3, y + 18, gap)


def skirting(c, col):
    c.rect(0, FLOOR - 18, W, FLOOR, col)
    c.rect(0, FLOOR - 20, W, FLOOR - 16, OUTLINE)


def window(c, x, y, w, h, sky, frame):
    c.box(x, y, x + w, y + h, sky, 8, radius=4)
    c.rect(x + w / 2 - 4, y, x + w / 2 + 4, y + h, frame)
    c.rect(x, y + h / 2 - 4, x + w, y + h / 2 + 4, frame)
    c.box(x - 10, y + h, x + w + 10, y + h + 12, frame, 6)


def arched_window(c, x, y, w, h, sky, frame):
    pts = arc(x + w / 2, y + w / 2, w / 2, 180, 360, 16) + [(x + w, y + h), (x, y + h)]
    c.shape(pts, sky, 8)
    c.rect(x + w / 2 - 4, y + 4, x + w / 2 + 4, y + h, frame)


def frame_picture(c, x, y, w, h, fill, inner):
    c.box(x, y, x + w, y + h, fill, 8)
    c.rect(x + 14, y + 14, x + w - 14, y + h - 14, inner)


def lamp(c, x, y, glow, shade_col):
    for r, a in ((120, 30), (80, 40), (45, 60)):
        c.circle(x, y + 30, r, (glow[0], glow[1], glow[2], a))
    c.line((x, 0), (x, y), 4, OUTLINE)
    c.shape([(x - 30, y + 30), (x + 30, y + 30), (x + 18, y), (x - 18, y)], shade_col, 6)


def rug(c, x, w, col, edge):
    c.shape([(x, FLOOR + 36), (x + w, FLOOR + 36), (x + w + 30, FLOOR + 56),
              (x - 30, FLOOR + 56)], col, 6)
    c.rect(x + 10, FLOOR + 44, x + w - 10, FLOOR + 48, edge)


def clock_face(c, x, y, r, face, hands=(210, 90)):
    c.blob(x, y, r, r, face, 6)
    for i in range(12):
        t = math.radians(i * 30)
        c.line((x + (r - 10) * math.cos(t), y + (r - 10) * math.sin(t)),
               (x + (r - 4) * math.cos(t), y + (r - 4) * math.sin(t)), 3, OUTLINE)
    for length, angle in ((r * 0.5, hands[0]), (r * 0.8, hands[1])):
        t = math.radians(angle - 90)
        c.line((x, y), (x + length * math.cos(t), y + length * math.sin(t)), 5, OUTLINE)


def stars(c, count, top, bottom, col):
    for _ in range(count):
        x, y = random.randint(0, W), random.randint(top, bottom)
        c.circle(x, y, random.choice((1.5, 2, 2.5)), col)


def shelf(c, x, y, w, wood, books):
    c.box(x, y, x + w, y + 12, wood, 6)
    bx = x + 10
    while bx < x + w - 24:
        bw = random.randint(14, 24)
        bh = random.randint(34, 52)
        c.box(bx, y - bh, bx + bw, y, random.choice(books), 4)
        bx += bw + 3


# --- the rooms ---

def yard(c):
    bands(c, 0, FLOOR, [hexc("#1d2a52"), hexc("#263766"), hexc("#34497a"), hexc("#4a5f8c")])
    stars(c, 60, 0, 150, hexc("#f3e6c8", 200))
    c.circle(1130, 70, 34, hexc("#f3e6c8"))
    # The house front, its door where the passage sprite stands (x 0 of the room).
    c.shape([(470, FLOOR), (470, 120), (640, 40), (810, 120), (810, FLOOR)], hexc("#3a2f45"), 8)
    for wx in (500, 720):
        window(c, wx, 150, 60, 70, hexc("#e8c070"), OUTLINE)
    window(c, 610, 70, 60, 50, hexc("#f0d080"), OUTLINE)  # the nursery window, upstairs
    # Fence, lawn and the path to the door.
    c.rect(0, FLOOR - 4, W, H, hexc("#2f4a34"))
    c.rect(0, FLOOR - 8, W, FLOOR - 2, OUTLINE)
    c.poly([(600, FLOOR), (680, FLOOR), (760, H), (520, H)], hexc("#8c7a66"))
    for x in range(10, 420, 40):
        c.line((x, FLOOR - 70), (x, FLOOR), 8, OUTLINE)
        c.shape([(x - 6, FLOOR - 70), (x, FLOOR - 84), (x + 6, FLOOR - 70)], OUTLINE, 2)
    c.line((0, FLOOR - 56), (420, FLOOR - 56), 6, OUTLINE)
    # The bench on the left, where the notebook lies.
    c.box(305, FLOOR - 62, 455, FLOOR - 48, hexc("#7a5236"), 6)
    for x in (319, 441):
        c.line((x, FLOOR - 48), (x, FLOOR - 12), 8, OUTLINE)
    # Bare trees, clear of the main gate (x 70-190 here) and of the greenhouse.
    for tx in (262, 1246):
        c.line((tx, FLOOR), (tx, FLOOR - 160), 16, OUTLINE)
        for a in (-50, -20, 25, 55):
            t = math.radians(a - 90)
            c.line((tx, FLOOR - 110), (tx + 70 * math.cos(t), FLOOR - 110 + 70 * math.sin(t)), 7,
                   OUTLINE)
    glasshouse(c, 1115)


def glasshouse(c, door_x):
    """The greenhouse the yard's glass door opens into: panes on a white frame, a pitched
    glass roof, the door (a sprite) in the middle of its front."""
    x0, x1, eave, ridge = door_x - 78, door_x + 78, FLOOR - 138, FLOOR - 190
    glass, frame = hexc("#7fa8a0"), hexc("#e8f0e8")
    c.shape([(x0, FLOOR), (x0, eave), (door_x, ridge), (x1, eave), (x1, FLOOR)], glass, 6)
    for x in range(x0 + 26, x1 - 10, 26):
        top = eave - (ridge - eave) * (1 - abs(x - door_x) / (door_x - x0))
        c.line((x, FLOOR - 2), (x, top + 4), 4, frame)
    for y in (FLOOR - 46, FLOOR - 92, eave):
        c.line((x0 + 4, y), (x1 - 4, y), 4, frame)
    c.outline([(x0, FLOOR), (x0, eave), (door_x, ridge), (x1, eave), (x1, FLOOR)], 6)
    # Leaves pressed against the glass inside.
    for lx, ly, r in ((x0 + 22, FLOOR - 30, 16), (x1 - 24, FLOOR - 36, 20), (x1 - 44, FLOOR - 20, 12)):
        c.blob(lx, ly, r, r * 0.8, hexc("#4a8a5a"), 3)


def greenhouse(c):
    bands(c, 0, FLOOR, [hexc("#3b5c5a"), hexc("#46706a"), hexc("#548076")])
    for x in range(0, W, 80):
        c.line((x, 0), (x, FLOOR), 6, hexc("#e8f0e8"))
    for y in (60, 140, 220):
        c.line((0, y), (W, y), 6, hexc("#e8f0e8"))
    c.rect(0, FLOOR, W, H, hexc("#7a6a58"))
    c.rect(0, FLOOR, W, FLOOR + 6, OUTLINE)
    # Potting tables; the plants on them are props of their own, each its own kind.
    for x0 in (140, 860):
        c.box(x0, FLOOR - 80, x0 + 280, FLOOR - 66, hexc("#8c6a48"), 6)
        for lx in (x0 + 14, x0 + 266):
            c.line((lx, FLOOR - 66), (lx, FLOOR), 8, OUTLINE)


def hall(c):
    wallpaper(c, hexc("#5a2e32"), hexc("#642f36"))
    skirting(c, hexc("#3a2420"))
    floorboards(c, hexc("#6a4a30"), hexc("#4c3422"))
    rug(c, 300, 680, hexc("#7a3a3a"), hexc("#c8a050"))
    lamp(c, 640, 40, hexc("#f0c070"), hexc("#c89040"))
    frame_picture(c, 140, 60, 120, 90, hexc("#c8a050"), hexc("#3a3040"))
    window(c, 1040, 70, 90, 120, hexc("#263766"), OUTLINE)


def parlor(c):
    wallpaper(c, hexc("#2e4a3e"), hexc("#34523f"), 64, 18)
    skirting(c, hexc("#22302a"))
    floorboards(c, hexc("#7a5234"), hexc("#5a3c26"))
    rug(c, 420, 460, hexc("#3a5a7a"), hexc("#d8c080"))
    arched_window(c, 820, 50, 110, 170, hexc("#2a3c6a"), OUTLINE)
    frame_picture(c, 240, 70, 150, 110, hexc("#c8a050"), hexc("#50405a"))
    lamp(c, 620, 30, hexc("#f0c070"), hexc("#e0d0a0"))


def dining(c):
    wallpaper(c, hexc("#6a4a2a"), hexc("#725030"), 40, 6)
    skirting(c, hexc("#3a2a1a"))
    floorboards(c, hexc("#5a3a24"), hexc("#42281a"))
    # The chandelier.
    c.line((640, 0), (640, 50), 5, OUTLINE)
    c.shape([(560, 60), (720, 60), (680, 80), (600, 80)], hexc("#d8a23a"), 6)
    for x in (570, 610, 670, 710):
        c.rect(x - 4, 40, x + 4, 62, hexc("#f3e6c8"))
        c.circle(x, 34, 7, hexc("#f0c070"))
    window(c, 160, 70, 90, 120, hexc("#263766"), OUTLINE)
    window(c, 1030, 70, 90, 120, hexc("#263766"), OUTLINE)


def kitchen(c):
    wallpaper(c, hexc("#c8c0a8"), hexc("#bcb49c"), 32, 2)
    for y in range(150, FLOOR, 30):
        for x in range(0, W, 30):
            c.rect(x, y, x + 28, y + 28, hexc("#e8e0cc") if (x // 30 + y // 30) % 2 else
                   hexc("#d8d0bc"))
    skirting(c, hexc("#5a4a3a"))
    c.rect(0, FLOOR, W, H, hexc("#8a6a4a"))
    for x in range(0, W, 60):
        for y in range(FLOOR, H, 30):
            if (x // 60 + y // 30) % 2:
                c.rect(x, y, x + 60, y + 30, hexc("#6a4a34"))
    c.rect(0, FLOOR, W, FLOOR + 6, OUTLINE)
    window(c, 560, 50, 140, 90, hexc("#34497a"), OUTLINE)
    shelf(c, 160, 110, 220, hexc("#8a6a4a"), [hexc("#c8c0a8"), hexc("#a05a3a")])
    clock_face(c, 1000, 90, 40, hexc("#f3e6c8"))


def library(c):
    wallpaper(c, hexc("#3a2a24"), hexc("#40302a"), 80, 40)
    books = [hexc("#7a3a3a"), hexc("#3a5a7a"), hexc("#4a6a3a"), hexc("#c8a050")]
    for x0 in (40, 920):
        c.box(x0, 20, x0 + 320, FLOOR - 4, hexc("#5a3a24"), 8)
        for y in (100, 180, 260):
            shelf(c, x0 + 10, y, 300, hexc("#6a4a30"), books)
    skirting(c, hexc("#2a1e18"))
    floorboards(c, hexc("#4a3020"), hexc("#34221a"))
    lamp(c, 640, 40, hexc("#f0c070"), hexc("#4a7a4a"))


def landing(c):
    wallpaper(c, hexc("#6a5a3a"), hexc("#74623e"), 56, 10)
    skirting(c, hexc("#3a2e20"))
    floorboards(c, hexc("#7a5a3a"), hexc("#5a4028"))
    # The banister over the stairwell.
    c.rect(0, FLOOR - 90, 360, FLOOR - 80, OUTLINE)
    for x in range(10, 360, 28):
        c.line((x, FLOOR - 80), (x, FLOOR), 6, OUTLINE)
    for x in (520, 800):
        lamp(c, x, 30, hexc("#f8d080"), hexc("#e8c890"))
    window(c, 1100, 60, 90, 120, hexc("#263766"), OUTLINE)


def nursery(c):
    wallpaper(c, hexc("#e8c8c8"), hexc("#f0d4d0"), 40, 20)
    for x in range(20, W, 80):
        for y in (40, 120, 200):
            c.shape(star(x + (y // 40 % 2) * 40, y, 9, 4), hexc("#f8e8a0"), 3)
    skirting(c, hexc("#a07070"))
    floorboards(c, hexc("#b08a64"), hexc("#8a6a4a"))
    rug(c, 480, 320, hexc("#a0c0e0"), hexc("#f3e6c8"))
    window(c, 840, 60, 100, 120, hexc("#263766"), hexc("#f3e6c8"))
    lamp(c, 340, 40, hexc("#f8d080"), hexc("#f0b0b0"))


def workshop(c):
    wallpaper(c, hexc("#5a4a3a"), hexc("#5f4e3e"), 64, 4)
    # A wall of tools and a clockmaker's window.
    c.box(120, 60, 460, 200, hexc("#8a6a4a"), 8)
    for x in range(150, 440, 36):
        c.line((x, 80), (x, 80 + random.randint(40, 90)), 6, hexc("#9aa0a8"))
    window(c, 900, 60, 140, 110, hexc("#34497a"), OUTLINE)
    skirting(c, hexc("#3a2e20"))
    floorboards(c, hexc("#6a5038"), hexc("#4a3828"))
    lamp(c, 700, 30, hexc("#f8d080"), hexc("#7a7a7a"))


def attic(c):
    c.rect(0, 0, W, FLOOR, hexc("#4a3a2e"))
    # Rafters under the roof.
    for x in range(-200, W + 200, 160):
        c.line((x, 0), (x + 120, FLOOR), 14, hexc("#3a2a20"))
    c.poly([(0, 0), (W, 0), (W, 40), (0, 40)], hexc("#2e2018"))
    arched_window(c, 580, 60, 120, 120, hexc("#1d2a52"), OUTLINE)  # the skylight wall
    floorboards(c, hexc("#6a5038"), hexc("#4a3828"))
    for x in (200, 1040):
        for r, a in ((90, 25), (50, 35)):
            c.circle(x, 120, r, (240, 220, 160, a))


def cellar(c):
    c.rect(0, 0, W, FLOOR, hexc("#2a3a30"))
    for y in range(0, FLOOR, 40):
        for x in range(-40 + (y // 40 % 2) * 40, W, 80):
            c.box(x + 4, y + 4, x + 76, y + 36, hexc("#34483a"), 4)
    c.rect(0, FLOOR, W, H, hexc("#1e2a22"))
    c.rect(0, FLOOR, W, FLOOR + 6, OUTLINE)
    for x in (300, 960):
        c.line((x, 0), (x, 40), 4, OUTLINE)
        c.circle(x, 48, 10, hexc("#6a7a50"))


def shrine(c):
    c.rect(0, 0, W, FLOOR, hexc("#1a2430"))
    c.shape(arc(640, 260, 300, 180, 360, 24) + [(940, FLOOR), (340, FLOOR)], hexc("#243444"), 8)
    for x in (380, 900):
        c.box(x - 22, 120, x + 22, FLOOR, hexc("#3a4a5a"), 6)
    c.rect(0, FLOOR, W, H, hexc("#141c24"))
    c.rect(0, FLOOR, W, FLOOR + 6, OUTLINE)
    for r, a in ((160, 20), (100, 30)):
        c.circle(640, 200, r, (200, 220, 255, a))


ROOMS = {"yard": yard, "greenhouse": greenhouse, "hall": hall, "parlor": parlor,
         "dining": dining, "kitchen": kitchen, "library": library, "landing": landing,
         "nursery": nursery, "workshop": workshop, "attic": attic, "cellar": cellar,
         "shrine": shrine}


# --- the passages: 120 x 240 (doors) drawn at twice the size ---

def door(fill, glass=None):
    c = Canvas(240, 480)
    c.box(12, 12, 228, 470, hexc("#3a2818"), 10)
    c.box(34, 34, 206, 470, fill, 10)
    if glass:
        c.box(60, 60, 180, 220, glass, 8)
    else:
        c.box(60, 60, 180, 210, shade(fill, 0.85), 6)
    c.box(60, 260, 180, 430, shade(fill, 0.85), 6)
    c.blob(180, 260, 12, 12, hexc("#d8a23a"), 6)
    return c.half()


def arch_sprite():
    c = Canvas(320, 480)
    pts = arc(160, 160, 150, 180, 360, 20) + [(310, 470), (10, 470)]
    c.shape(pts, hexc("#d8c8a8"), 12)
    inner = arc(160, 170, 110, 180, 360, 20) + [(270, 480), (50, 480)]
    c.poly(inner, hexc("#2a1c18"))
    return c.half()


def stairs(up):
    c = Canvas(320, 480)
    for i in range(6):
        y = 470 - i * 60 if up else 120 + i * 60
        x0 = 20 + i * 20 if up else 20 + i * 16
        c.box(x0, y - 60, 300 - (i * 20 if up else i * 16), y, hexc("#7a5a3a"), 8)
    c.line((30, 470), (30, 60) if up else (30, 120), 10, OUTLINE)
    return c.half()


def hatch():
    c = Canvas(320, 160)
    c.box(10, 10, 310, 150, hexc("#6a4a30"), 10)
    for x in (110, 210):
        c.rect(x - 4, 16, x + 4, 144, hexc("#4a3020"))
    c.blob(160, 80, 22, 22, (0, 0, 0, 0), 10)
    return c.half()


def ladder():
    c = Canvas(200, 560)
    for x in (30, 170):
        c.line((x, 10), (x, 550), 22, OUTLINE)
        c.line((x, 10), (x, 550), 10, hexc("#8a6a4a"))
    for y in range(60, 550, 80):
        c.line((30, y), (170, y), 18, OUTLINE)
        c.line((30, y), (170, y), 8, hexc("#8a6a4a"))
    return c.half()


def iron_gate():
    c = Canvas(240, 480)
    c.box(12, 12, 228, 470, (60, 70, 80, 120), 10)
    for x in range(40, 220, 36):
        c.line((x, 20), (x, 465), 10, OUTLINE)
        c.shape([(x - 8, 24), (x, 6), (x + 8, 24)], OUTLINE, 2)
    c.line((20, 160), (220, 160), 10, OUTLINE)
    c.line((20, 320), (220, 320), 10, OUTLINE)
    return c.half()


def dust_sheet():
    c = Canvas(440, 260)
    pts = [(20, 250), (40, 90), (120, 40), (220, 20), (320, 40), (400, 90), (420, 250)]
    c.shape(pts, hexc("#d8d0c0"), 10)
    for x in (140, 230, 320):
        c.line((x, 60), (x - 20, 240), 6, hexc("#b8b0a0"))
    return c.half()


def main():
    for name, paint in ROOMS.items():
        c = FineCanvas(W, H, factor=2, scale=SCALE)
        paint(c)
        c.save(os.path.join(HERE, name + ".png"))
    pieces = {"door_wood": door(hexc("#8a5a34")), "door_green": door(hexc("#4a6a4a")),
              "door_glass": door(hexc("#6a8a7a"), hexc("#a9d4c8")),
              "door_nursery": door(hexc("#d8a0a0")), "door_cellar": door(hexc("#4a4038")),
              "door_library": door(hexc("#5a3a2a")), "door_workshop": door(hexc("#6a6a6a")),
              "arch": arch_sprite(), "stairs_up": stairs(True), "stairs_down": stairs(False),
              "hatch": hatch(), "ladder": ladder(), "stair_gate": iron_gate(),
              "dust_sheet": dust_sheet()}
    for name, c in pieces.items():
        c.save(os.path.join(HERE, name + ".png"))
    print("%d rooms and %d passages in %s" % (len(ROOMS), len(pieces), HERE))


if __name__ == "__main__":
    main()
