"""Draws the item icons of the inventory bar (also the look of loose items in the rooms):
one 128x128 PNG per item, art/items/<id>.png, and for the items lying in the rooms their
placed look, art/items/<id>_placed.png. Flat shapes with thick dark outlines; every
colour cue also has a shape (gems, panes, suits, key bows).

    python3 content/art/items/make_items.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, OUTLINE, hexc, shade, rounded, star, regular, arc  # noqa: E402

S = 256  # drawn at twice the size, then halved for smooth edges
W = 12   # outline width at drawing size

BRASS = hexc("#d8a23a")
IRON = hexc("#6d7078")
SILVER = hexc("#c9d2dc")
GLASS = hexc("#a9e4f2")
WOOD = hexc("#9a6234")
PAPER = hexc("#f4ead2")
RED = hexc("#c8323c")
BLACK = hexc("#2a2430")


# --- pieces ---

def key(c, color, bow):
    """A key lying diagonally, with its bow drawn by `bow(c, x, y, r)`."""
    c.line((96, 120), (214, 120), 30, OUTLINE)
    c.line((96, 120), (214, 120), 18, color)
    for x in (176, 204):
        c.rect(x - 10, 120, x + 8, 164, OUTLINE)
        c.rect(x - 4, 120, x + 2, 156, color)
    bow(c, 72, 120, 46)


def ring_bow(color):
    def draw(c, x, y, r):
        c.blob(x, y, r, r, color, W)
        c.ellipse(x, y, r * 0.45 + W / 2, r * 0.45 + W / 2, OUTLINE)
        c.ellipse(x, y, r * 0.45 - W / 2, r * 0.45 - W / 2, (0, 0, 0, 0))
    return draw


def shaped_bow(points_of, color):
    def draw(c, x, y, r):
        c.shape(points_of(x, y, r), color, W)
    return draw


def heart(x, y, r):
    pts = []
    for i in range(48):
        t = 2 * math.pi * i / 48
        hx = 16 * math.sin(t) ** 3
        hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x + hx * r / 17, y - hy * r / 17))
    return pts


def crescent(x, y, r):
    outer = arc(x, y, r, 60, 300, 20)
    inner = arc(x + r * 0.45, y, r * 0.72, 280, 80, 20)
    return outer + inner


def teardrop(x, y, r):
    pts = arc(x, y + r * 0.25, r * 0.75, -20, 200, 20)
    pts.append((x, y - r * 1.05))
    return pts


def diamond(x, y, r):
    return [(x, y - r), (x + r * 0.75, y), (x, y + r), (x - r * 0.75, y)]


def leaf(x, y, r):
    return arc(x - r * 0.5, y, r * 1.1, -55, 55, 12) + arc(x + r * 0.5, y, r * 1.1, 125, 235, 12)


def club(c, x, y, r, color):
    for (dx, dy) in ((0, -0.45), (-0.48, 0.1), (0.48, 0.1)):
        c.circle(x + dx * r, y + dy * r, r * 0.42 + W / 2, OUTLINE)
    c.shape([(x - r * 0.15, y), (x + r * 0.15, y), (x + r * 0.35, y + r), (x - r * 0.35, y + r)],
            color, W)
    for (dx, dy) in ((0, -0.45), (-0.48, 0.1), (0.48, 0.1)):
        c.circle(x + dx * r, y + dy * r, r * 0.42 - W / 2, color)


def spade(c, x, y, r, color):
    pts = heart(x, y + r * 0.1, r)
    pts = [(px, 2 * y - py + r * 0.1) for (px, py) in pts]
    c.shape([(x - r * 0.15, y + r * 0.3), (x + r * 0.15, y + r * 0.3), (x + r * 0.4, y + r),
             (x - r * 0.4, y + r)], color, W)
    c.shape(pts, color, W)


# Stroke glyphs for the card values, in a 0..1 box.
GLYPHS = {
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.6), (0.78, 0.6)]],
    "3": [[(0, 0), (1, 0), (0.45, 0.45), (1, 0.72), (0.6, 1), (0, 1)]],
    "7": [[(0, 0), (1, 0), (0.35, 1)]],
    "9": [[(1, 0.5), (0, 0.5), (0, 0), (1, 0), (1, 1), (0.1, 1)]],
}


def glyph(c, ch, x, y, size, color, width=10):
    for stroke in GLYPHS[ch]:
        pts = [(x + px * size * 0.7, y + py * size) for (px, py) in stroke]
        c.outline(pts, width, color, closed=False)


def card(c, value, suit, red):
    color = RED if red else BLACK
    c.box(56, 24, 200, 232, PAPER, W, radius=18)
    glyph(c, value, 72, 40, 44, color)
    if suit == "hearts":
        c.shape(heart(128, 140, 46), color, W)
    elif suit == "diamonds":
        c.shape(diamond(128, 140, 56), color, W)
    elif suit == "clubs":
        club(c, 128, 132, 46, color)
    else:
        spade(c, 128, 120, 46, color)


def gem(c, points, color):
    c.shape(points, color, W)
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    c.poly([(cx + (p[0] - cx) * 0.45, cy + (p[1] - cy) * 0.45) for p in points],
           shade(color, 1.35))
    c.circle(cx - 20, cy - 22, 10, (255, 255, 255, 200))


def pane(c, points, color):
    c.shape(points, (color[0], color[1], color[2], 200), W)
    c.line((points[0][0] * 0.6 + 128 * 0.4, points[0][1] * 0.6 + 128 * 0.4), (128, 128), 8,
           (255, 255, 255, 150))


def clock_hand(c, length, color):
    tip = 128 - length
    c.shape([(120, 200), (136, 200), (134, tip + 40), (148, tip + 36), (128, tip),
             (108, tip + 36), (122, tip + 40)], color, W)
    c.blob(128, 200, 20, 20, color, W)


def gear_shape(cx, cy, r, teeth):
    pts = []
    for i in range(teeth * 4):
        t = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (1, 2) else r * 0.78
        pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
    return pts


# --- the items ---

def draw(item, full=False):
    c = Canvas(S, S)
    k = item
    if k == "notebook":
        c.box(52, 36, 204, 224, hexc("#6b3b2a"), W, radius=14)
        c.rect(70, 36, 84, 224, shade(hexc("#6b3b2a"), 0.7))
        c.box(100, 80, 184, 124, PAPER, 8, radius=6)
        c.line((188, 150), (188, 232), 10, RED)
    elif k.startswith("card_"):
        suit, value, red = {"card_hearts": ("hearts", "7", True),
                            "card_clubs": ("clubs", "3", False),
                            "card_diamonds": ("diamonds", "9", True),
                            "card_spades": ("spade", "A", False)}[k]
        card(c, value, suit, red)
    elif k == "hand_hour":
        clock_hand(c, 110, BLACK)
    elif k == "hand_minute":
        clock_hand(c, 170, BLACK)
    elif k == "key_greenhouse":
        key(c, hexc("#5f9a4a"), shaped_bow(leaf, hexc("#5f9a4a")))
    elif k == "key_winding":
        c.line((128, 70), (128, 220), 30, OUTLINE)
        c.line((128, 70), (128, 220), 18, BRASS)
        c.shape([(128, 90), (50, 40), (40, 110), (128, 110)], BRASS, W)
        c.shape([(128, 90), (206, 40), (216, 110), (128, 110)], BRASS, W)
    elif k == "key_stairgate":
        key(c, IRON, ring_bow(IRON))
    elif k == "key_iron":
        key(c, IRON, shaped_bow(lambda x, y, r: rounded(x - r * 0.3, y - r, x + r * 0.3, y + r, 8),
                                IRON))
    elif k == "key_nursery":
        key(c, hexc("#d98aa5"), ring_bow(hexc("#d98aa5")))
    elif k == "key_small":
        c2 = Canvas(S, S)
        key(c2, BRASS, ring_bow(BRASS))
        # Smaller: every other pixel of the full key, centred.
        for y in range(64, 192):
            for x in range(64, 192):
                si = ((2 * (y - 64)) * S + 2 * (x - 64)) * 4
                di = (y * S + x) * 4
                c.px[di:di + 4] = c2.px[si:si + 4]
    elif k == "key_heart":
        key(c, hexc("#c8505a"), shaped_bow(heart, hexc("#c8505a")))
    elif k == "key_star":
        key(c, hexc("#e0c040"), shaped_bow(lambda x, y, r: star(x, y, r, r * 0.45), hexc("#e0c040")))
    elif k == "key_silver":
        key(c, SILVER, shaped_bow(crescent, SILVER))
    elif k == "key_glass":
        key(c, GLASS, shaped_bow(teardrop, GLASS))
    elif k == "drumstick":
        c.line((60, 200), (190, 70), 26, OUTLINE)
        c.line((60, 200), (190, 70), 14, WOOD)
        c.blob(196, 62, 26, 26, hexc("#e8d8b0"), W)
    elif k == "music_cylinder":
        c.box(48, 92, 208, 164, BRASS, W, radius=20)
        for x in range(70, 200, 18):
            for y in (104, 128, 150):
                if (x * 7 + y) % 3:
                    c.circle(x, y, 4, shade(BRASS, 0.6))
        c.line((28, 128), (48, 128), 14, OUTLINE)
        c.line((208, 128), (228, 128), 14, OUTLINE)
    elif k == "gem_sapphire":
        gem(c, regular(128, 128, 80, 24), hexc("#3050c8"))
    elif k == "gem_ruby":
        gem(c, [(128, 40), (214, 196), (42, 196)], hexc("#c82838"))
    elif k == "gem_emerald":
        gem(c, [(52, 52), (204, 52), (204, 204), (52, 204)], hexc("#2a9a58"))
    elif k == "cake_knife":
        c.shape([(40, 150), (160, 90), (170, 112), (60, 168)], SILVER, W)
        c.shape([(160, 96), (222, 64), (232, 84), (172, 114)], WOOD, W)
    elif k == "scissors":
        c.line((80, 60), (170, 190), 18, OUTLINE)
        c.line((176, 60), (86, 190), 18, OUTLINE)
        c.line((80, 60), (170, 190), 8, SILVER)
        c.line((176, 60), (86, 190), 8, SILVER)
        for x in (80, 176):
            c.blob(x + (20 if x < 128 else -20), 206, 22, 22, RED, W)
            c.ellipse(x + (20 if x < 128 else -20), 206, 12, 12, (0, 0, 0, 0))
    elif k == "safe_dial":
        c.blob(128, 128, 86, 86, IRON, W)
        c.blob(128, 128, 52, 52, SILVER, W)
        for i in range(12):
            t = math.radians(i * 30)
            c.line((128 + 64 * math.cos(t), 128 + 64 * math.sin(t)),
                   (128 + 78 * math.cos(t), 128 + 78 * math.sin(t)), 6, PAPER)
        c.line((128, 128), (128, 88), 12, OUTLINE)
    elif k == "window_hook":
        c.outline(arc(150, 90, 40, 180, 420, 20), 26, OUTLINE, closed=False)
        c.outline(arc(150, 90, 40, 180, 420, 20), 14, IRON, closed=False)
        c.line((110, 90), (110, 210), 26, OUTLINE)
        c.line((110, 90), (110, 210), 14, IRON)
    elif k == "rope":
        pts = [(60 + 136 * i / 20, 120 + 50 * math.sin(math.pi * i / 20 * 2)) for i in range(21)]
        c.outline(pts, 22, OUTLINE, closed=False)
        c.outline(pts, 10, hexc("#e0b060"), closed=False)
        for x, y in ((48, 110), (208, 110)):
            c.box(x - 14, y - 40, x + 14, y + 20, RED, W, radius=10)
    elif k == "gear":
        c.shape(gear_shape(128, 128, 92, 10), BRASS, W)
        c.blob(128, 128, 26, 26, shade(BRASS, 0.6), W)
    elif k == "crank":
        c.line((70, 190), (70, 90), 26, OUTLINE)
        c.line((70, 90), (180, 90), 26, OUTLINE)
        c.line((70, 190), (70, 90), 14, IRON)
        c.line((70, 90), (180, 90), 14, IRON)
        c.box(166, 60, 200, 150, WOOD, W, radius=14)
    elif k == "spring":
        pts = []
        for i in range(121):
            t = i / 120 * 2 * math.pi * 4.5
            r = 16 + 70 * i / 120
            pts.append((128 + r * math.cos(t), 128 + r * math.sin(t)))
        c.outline(pts, 16, OUTLINE, closed=False)
        c.outline(pts, 7, SILVER, closed=False)
    elif k == "belt":
        c.blob(128, 128, 92, 60, hexc("#7a4a2a"), W)
        c.ellipse(128, 128, 64 + W / 2, 34 + W / 2, OUTLINE)
        c.ellipse(128, 128, 64 - W / 2, 34 - W / 2, (0, 0, 0, 0))
        c.box(186, 100, 226, 156, BRASS, W, radius=4)
    elif k == "lever":
        c.box(60, 180, 196, 220, IRON, W, radius=6)
        c.line((128, 190), (170, 60), 26, OUTLINE)
        c.line((128, 190), (170, 60), 14, SILVER)
        c.blob(172, 56, 24, 24, RED, W)
    elif k == "fuse":
        c.box(70, 96, 186, 160, (220, 240, 250, 170), W, radius=20)
        c.line((90, 128), (166, 128), 6, hexc("#b08020"))
        for x in (44, 212):
            c.box(x - 26, 92, x + 26, 164, BRASS, W, radius=8)
    elif k == "relic_doll":
        c.shape([(128, 110), (184, 220), (72, 220)], hexc("#6a80c0"), W)
        c.blob(128, 80, 40, 40, hexc("#f0d0b0"), W)
        c.shape(arc(128, 70, 46, 180, 360, 12), hexc("#7a4a2a"), W)
    elif k == "relic_ribbon":
        c.shape([(128, 110), (50, 70), (50, 150)], hexc("#4070d0"), W)
        c.shape([(128, 110), (206, 70), (206, 150)], hexc("#4070d0"), W)
        c.shape([(120, 120), (90, 220), (116, 210)], hexc("#4070d0"), W)
        c.shape([(136, 120), (166, 220), (140, 210)], hexc("#4070d0"), W)
        c.blob(128, 110, 20, 20, shade(hexc("#4070d0"), 0.8), W)
    elif k == "relic_locket":
        c.outline(arc(128, 90, 50, 200, 340, 12), 10, hexc("#d8a23a"), closed=False)
        c.shape(heart(128, 150, 60), BRASS, W)
        c.circle(116, 136, 8, (255, 255, 255, 200))
    elif k == "pane_violet":
        pane(c, crescent(128, 128, 90), hexc("#8a50c8"))
    elif k == "pane_amber":
        pane(c, regular(128, 128, 90, 6, 0), hexc("#e09a28"))
    elif k == "pane_green":
        pane(c, diamond(128, 128, 96), hexc("#3aa860"))
    else:
        raise SystemExit("no drawing for " + k)
    return c if full else c.half()


def lying(icon, angle, squash):
    """The icon laid flat on the floor and seen from the front: turned by `angle` degrees,
    squashed upright by `squash`, over a soft shadow. At drawing size, like draw()."""
    c = Canvas(S, S)
    cx, cy = S / 2, S * 0.58
    c.ellipse(cx + 6, cy + 10, S * 0.44, S * 0.44 * squash, (20, 14, 24, 90))
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    for y in range(S):
        v = (y - cy) / squash
        for x in range(S):
            u = x - cx
            sx = int(S / 2 + u * cos + v * sin)
            sy = int(S / 2 - u * sin + v * cos)
            if 0 <= sx < S and 0 <= sy < S:
                si = (sy * S + sx) * 4
                if icon.px[si + 3]:
                    c.span(y, x, x + 1, tuple(icon.px[si:si + 4]))
    return c.half()


# How the items that lie loose in the rooms look there (art/items/<id>_placed.png): the
# notebook on the yard's bench, the card on the path, the gear on the attic floor.
PLACED = {"notebook": (70, 0.55), "card_hearts": (-20, 0.5), "gear": (0, 0.45)}


ITEMS = ["notebook", "card_hearts", "hand_hour", "key_greenhouse", "drumstick", "card_clubs",
         "key_winding", "card_diamonds", "music_cylinder", "card_spades", "hand_minute",
         "gem_sapphire", "gem_ruby", "cake_knife", "gem_emerald", "key_stairgate", "key_iron",
         "key_nursery", "scissors", "safe_dial", "key_small", "key_heart", "key_star",
         "key_silver", "window_hook", "rope", "gear", "crank", "spring", "belt", "lever", "fuse",
         "relic_doll", "key_glass", "pane_violet", "pane_amber", "pane_green", "relic_ribbon",
         "relic_locket"]


def main():
    for item in ITEMS:
        draw(item).save(os.path.join(HERE, item + ".png"))
    for item, (angle, squash) in PLACED.items():
        lying(draw(item, full=True), angle, squash).save(os.path.join(HERE, item + "_placed.png"))
    print("%d item icons and %d placed looks in %s" % (len(ITEMS), len(PLACED), HERE))


if __name__ == "__main__":
    main()
