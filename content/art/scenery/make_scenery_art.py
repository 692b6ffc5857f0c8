#!/usr/bin/env python3
"""Draws the house's furniture in its two states (closed, open), the open doorways, the main
gate and its three locks, the lit nursery window, the crow and the shadow of the films, and
the set dressing that cannot be tapped. Same style as the rooms: flat shapes, thick dark
outlines, drawn at twice the size and halved (100 pixels to the unit).

    python3 content/art/scenery/make_scenery_art.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, OUTLINE, hexc, shade, arc, regular, star  # noqa: E402
from artkit import BRASS, CREAM, DARK, RED  # noqa: E402

DOOR_COLOURS = {"wood": "#8a5a34", "green": "#4a6a4a", "glass": "#6a8a7a",
                "nursery": "#d8a0a0", "cellar": "#4a4038", "library": "#5a3a2a",
                "workshop": "#6a6a6a"}


# --- doors ---

def doorway(fill):
    """A door standing open: the dark room behind, the leaf swung towards the viewer."""
    c = Canvas(240, 480)
    c.box(12, 12, 228, 470, hexc("#3a2818"), 10)
    c.rect(34, 34, 206, 470, DARK)
    c.rect(34, 380, 206, 470, hexc("#2a1e1a"))
    # A sliver of warm light on the floor beyond.
    c.poly([(90, 470), (150, 470), (170, 400), (110, 400)], hexc("#f0c070", 90))
    leaf = [(206, 34), (236, 18), (236, 478), (206, 470)]
    c.shape(leaf, fill, 8)
    c.blob(226, 260, 8, 8, BRASS, 4)
    return c.half()


def stair_gate_open():
    c = Canvas(240, 480)
    c.box(12, 12, 228, 470, (60, 70, 80, 60), 10)
    for x in range(24, 60, 12):
        c.line((x, 20), (x, 465), 8, OUTLINE)
    c.line((20, 160), (64, 160), 8, OUTLINE)
    c.line((20, 320), (64, 320), 8, OUTLINE)
    return c.half()


def hatch_open():
    c = Canvas(320, 160)
    c.box(10, 10, 310, 150, DARK, 10)
    c.shape([(10, 10), (310, 10), (290, 0), (30, 0)], hexc("#6a4a30"), 6)
    return c.half()


def rope_on_ring():
    c = Canvas(60, 200)
    c.blob(30, 20, 14, 14, (0, 0, 0, 0), 8)
    for i in range(0, 180, 20):
        c.line((30 + (6 if i % 40 else -6), 30 + i), (30 + (-6 if i % 40 else 6), 50 + i), 10,
               hexc("#c86a6a"))
    c.blob(30, 190, 10, 10, hexc("#8a5a34"), 4)
    return c.half()


# --- furniture: (closed, open) pairs ---

def cupboard(fill, width=280, height=480, shelves=3):
    closed = Canvas(width, height)
    closed.box(10, 10, width - 10, height - 10, fill, 10)
    closed.rect(width // 2 - 3, 20, width // 2 + 3, height - 20, OUTLINE)
    for x in (width // 2 - 22, width // 2 + 22):
        closed.blob(x, height // 2, 8, 8, BRASS, 4)
    opened = Canvas(width, height)
    opened.box(10, 10, width - 10, height - 10, DARK, 10)
    step = (height - 40) / (shelves + 1)
    for i in range(1, shelves + 1):
        y = 20 + i * step
        opened.rect(20, y - 6, width - 20, y + 6, shade(fill, 0.8))
    opened.shape([(0, 10), (22, 0), (22, height), (0, height - 10)], fill, 6)
    opened.shape([(width, 10), (width - 22, 0), (width - 22, height), (width, height - 10)], fill, 6)
    return closed.half(), opened.half()


def bin_box(fill, lid):
    closed = Canvas(240, 160)
    closed.box(10, 40, 230, 150, fill, 8, radius=10)
    closed.box(4, 20, 236, 56, lid, 8, radius=14)
    closed.blob(120, 38, 14, 8, BRASS, 4)
    opened = Canvas(240, 160)
    opened.box(10, 40, 230, 150, fill, 8, radius=10)
    opened.rect(24, 50, 216, 70, DARK)
    opened.shape([(4, 40), (236, 40), (220, 4), (20, 4)], lid, 8)
    return closed.half(), opened.half()


def sideboard():
    wood = hexc("#6a3e26")
    closed = Canvas(480, 240)
    closed.box(10, 30, 470, 200, wood, 10)
    closed.rect(10, 10, 470, 36, shade(wood, 1.2))
    closed.outline([(10, 10), (470, 10), (470, 36), (10, 36)], 6)
    for x in (170, 310):
        closed.rect(x - 3, 36, x + 3, 200, OUTLINE)
    for x in (150, 190, 290, 330):
        closed.blob(x, 118, 7, 7, BRASS, 4)
    for x in (30, 450):
        closed.line((x, 200), (x, 236), 12, OUTLINE)
    opened = Canvas(480, 240)
    opened.box(10, 30, 470, 200, wood, 10)
    opened.rect(10, 10, 470, 36, shade(wood, 1.2))
    opened.outline([(10, 10), (470, 10), (470, 36), (10, 36)], 6)
    opened.rect(176, 44, 304, 192, DARK)
    opened.shape([(176, 44), (150, 34), (150, 202), (176, 192)], shade(wood, 1.1), 6)
    opened.shape([(304, 44), (330, 34), (330, 202), (304, 192)], shade(wood, 1.1), 6)
    for x in (30, 450):
        opened.line((x, 200), (x, 236), 12, OUTLINE)
    return closed.half(), opened.half()


def chest(fill):
    closed = Canvas(320, 220)
    closed.box(10, 70, 310, 210, fill, 10)
    closed.box(4, 30, 316, 84, shade(fill, 1.15), 10, radius=20)
    closed.box(140, 70, 180, 110, BRASS, 6)
    opened = Canvas(320, 220)
    opened.box(10, 70, 310, 210, fill, 10)
    opened.rect(24, 80, 296, 110, DARK)
    opened.shape([(4, 70), (316, 70), (300, 4), (20, 4)], shade(fill, 1.15), 8)
    return closed.half(), opened.half()


def fusebox():
    grey = hexc("#5a6a5a")
    closed = Canvas(200, 260)
    closed.box(10, 10, 190, 250, grey, 10)
    closed.rect(30, 40, 170, 46, OUTLINE)
    closed.shape([(80, 100), (120, 100), (90, 150), (120, 150), (80, 210), (95, 160), (70, 160)],
                 hexc("#e8c040"), 4)
    opened = Canvas(200, 260)
    opened.box(10, 10, 190, 250, DARK, 10)
    for y in (60, 110, 160):
        opened.box(40, y, 160, y + 30, hexc("#8a9a8a"), 4)
    opened.line((150, 200), (150, 240), 12, hexc("#e8c040"))
    return closed.half(), opened.half()


def letterbox_flap(open_):
    """The close-up's slot: its flap shut, or lifted with the dark slot behind."""
    c = Canvas(300, 100)
    if open_:
        c.box(20, 40, 280, 90, DARK, 6, radius=12)
        c.shape([(20, 40), (280, 40), (270, 6), (30, 6)], shade(RED, 1.15), 6)
    else:
        c.box(20, 30, 280, 80, shade(RED, 1.15), 6, radius=12)
        c.line((40, 55), (260, 55), 4, OUTLINE)
    return c.half()


def clock_case(open_):
    wood = hexc("#5a3422")
    c = Canvas(220, 500)
    c.box(20, 10, 200, 490, wood, 10)
    c.blob(110, 100, 70, 70, CREAM, 8)
    for i in range(12):
        t = math.radians(i * 30)
        c.line((110 + 56 * math.sin(t), 100 - 56 * math.cos(t)),
               (110 + 64 * math.sin(t), 100 - 64 * math.cos(t)), 5, OUTLINE)
    if open_:
        c.rect(50, 200, 170, 460, DARK)
        c.shape([(50, 200), (24, 190), (24, 470), (50, 460)], shade(wood, 1.2), 6)
    else:
        c.box(50, 200, 170, 460, shade(wood, 1.2), 6)
        c.line((110, 210), (110, 380), 6, BRASS)
        c.blob(110, 400, 26, 26, BRASS, 5)
    return c.half()


def clock_hand(length, width):
    c = Canvas(40, 160)
    c.shape([(20, 150), (20 - width, 150 - length * 0.2), (20, 150 - length),
             (20 + width, 150 - length * 0.2)], OUTLINE, 2)
    return c.half()


# --- the main gate ---

def main_gate(open_):
    c = Canvas(480, 600)
    c.box(0, 80, 40, 600, hexc("#6a6a7a"), 8)
    c.box(440, 80, 480, 600, hexc("#6a6a7a"), 8)
    if open_:
        for side in (0, 1):
            x0 = 40 if side == 0 else 380
            for x in range(x0 + 10, x0 + 60, 16):
                c.line((x, 100), (x, 590), 10, OUTLINE)
        c.poly([(140, 600), (340, 600), (300, 360), (180, 360)], hexc("#f0d8a0", 90))
    else:
        pts = arc(240, 200, 200, 180, 360, 24)
        c.outline(pts, 12, closed=False)
        for x in range(60, 430, 30):
            c.line((x, 150 if abs(x - 240) < 120 else 200), (x, 590), 10, OUTLINE)
        c.line((40, 330), (440, 330), 12, OUTLINE)
        c.line((40, 520), (440, 520), 12, OUTLINE)
        c.line((240, 100), (240, 590), 14, OUTLINE)
    return c.half()


def lock(shape, open_):
    c = Canvas(120, 160)
    c.outline(arc(60, 50, 34, 180, 360, 12), 12, closed=False)
    if open_:
        c.line((26, 50), (26, 20), 12, OUTLINE)
    c.box(14, 50, 106, 150, BRASS if not open_ else shade(BRASS, 1.2), 8, radius=10)
    fill = CREAM if open_ else OUTLINE
    if shape == "bar":
        c.rect(38, 90, 82, 108, fill)
    elif shape == "crescent":
        c.circle(60, 100, 24, fill)
        c.circle(70, 94, 20, shade(BRASS, 1.2) if open_ else BRASS)
    else:  # teardrop
        c.poly([(60, 70), (78, 110), (60, 128), (42, 110)], fill)
    return c.half()


# --- films and windows ---

def nursery_glow():
    c = Canvas(120, 100)
    c.box(0, 0, 120, 100, hexc("#f8e090"), 8, radius=4)
    for x, y in ((30, 40), (60, 30), (90, 46)):
        c.shape([(x - 12, y), (x, y - 6), (x + 12, y), (x, y + 4)], OUTLINE, 2)
        c.line((x, y - 6), (x, 0), 2, OUTLINE)
    return c.half()


def crow():
    c = Canvas(160, 100)
    c.shape([(10, 60), (60, 40), (80, 10), (96, 40), (150, 50), (100, 70), (60, 80)], OUTLINE, 2)
    c.circle(128, 50, 4, hexc("#e8c040"))
    return c.half()


def shadow():
    c = Canvas(160, 320)
    c.blob(80, 60, 40, 46, (20, 14, 24, 170), 0)
    c.poly([(30, 100), (130, 100), (150, 320), (10, 320)], (20, 14, 24, 150))
    return c.half()


def family_photo():
    """The Crane family in 1911, in sepia: Tobias, Marta and little Lise between them."""
    c = Canvas(900, 640)
    c.box(10, 10, 890, 630, hexc("#c8a050"), 12)
    c.rect(50, 50, 850, 590, hexc("#d8c0a0"))
    c.rect(50, 420, 850, 590, hexc("#b89a78"))
    sepia = hexc("#6a4a34")
    for x, top, r in ((300, 150, 46), (600, 170, 42), (450, 300, 30)):
        c.blob(x, top, r, r * 1.15, sepia, 0)
        c.poly([(x - r * 1.6, top + r * 1.2), (x + r * 1.6, top + r * 1.2),
                (x + r * 2.0, 590), (x - r * 2.0, 590)], sepia)
    c.shape([(430, 420), (470, 420), (480, 460), (420, 460)], hexc("#f3e6c8"), 4)  # a toy boat
    return c.half()


def painting(stage):
    """Lise's portrait in a gilt frame, cut open along three lines, one more at each stage."""
    c = Canvas(300, 360)
    c.box(10, 10, 290, 350, BRASS, 10)
    c.rect(40, 40, 260, 320, hexc("#3a4a6a"))
    c.blob(150, 150, 50, 58, (20, 14, 24, 255), 0)
    c.poly([(80, 320), (220, 320), (200, 210), (100, 210)], (20, 14, 24, 255))
    cuts = [((60, 60), (240, 60)), ((240, 60), (240, 300)), ((60, 60), (60, 300))]
    for a, b in cuts[:stage]:
        c.line(a, b, 8, CREAM)
    if stage == 3:
        c.poly([(60, 60), (240, 60), (240, 300), (60, 300)], DARK)
        c.shape([(60, 300), (240, 300), (250, 340), (50, 340)], hexc("#3a4a6a"), 6)
    return c.half()


def wall_safe(open_):
    c = Canvas(180, 180)
    c.box(10, 10, 170, 170, hexc("#6a6a72"), 8)
    if open_:
        c.rect(30, 30, 150, 150, DARK)
        c.shape([(10, 10), (-4, 20), (-4, 160), (10, 170)], hexc("#8a8a92"), 4)
    else:
        c.blob(90, 90, 36, 36, hexc("#4a4a52"), 6)
        c.line((90, 90), (90, 60), 6, CREAM)
    return c.half()


def gramophone():
    c = Canvas(260, 300)
    c.box(40, 200, 220, 290, hexc("#6a3e26"), 8)
    c.ellipse(130, 200, 80, 14, OUTLINE)
    c.line((170, 196), (170, 120), 10, BRASS)
    c.shape([(170, 130), (120, 20), (250, 10), (210, 60)], BRASS, 8)
    return c.half()


def projector():
    c = Canvas(240, 220)
    c.box(40, 80, 200, 180, hexc("#3a3a44"), 8, radius=10)
    for x in (80, 160):
        c.blob(x, 60, 34, 34, hexc("#5a5a64"), 8)
    c.box(196, 110, 236, 150, hexc("#8a8a94"), 6)
    for x in (60, 180):
        c.line((x, 180), (x, 216), 10, OUTLINE)
    return c.half()


def beam():
    c = Canvas(600, 240)
    c.poly([(0, 110), (0, 130), (600, 230), (600, 10)], hexc("#f8f0c8", 70))
    return c.half()


def puppet(kind):
    """A shadow puppet on the attic wall: bird, key, moon or bell."""
    c = Canvas(200, 200)
    ink = (20, 14, 24, 230)
    if kind == "bird":
        c.poly([(20, 110), (90, 80), (110, 30), (130, 80), (190, 100), (120, 130)], ink)
    elif kind == "key":
        c.blob(50, 100, 34, 34, ink, 0)
        c.rect(80, 92, 180, 108, ink)
        c.rect(150, 108, 166, 136, ink)
    elif kind == "moon":
        c.circle(100, 100, 70, ink)
        c.circle(130, 80, 60, (0, 0, 0, 0))
    else:
        c.poly([(60, 150), (140, 150), (125, 60), (100, 40), (75, 60)], ink)
        c.circle(100, 165, 14, ink)
    return c.half()


def cake(cut):
    c = Canvas(240, 180)
    c.ellipse(120, 160, 110, 16, CREAM)
    if cut:
        c.shape([(30, 150), (30, 80), (110, 60), (110, 150)], hexc("#f0c0c8"), 6)
        c.shape([(140, 150), (140, 70), (210, 80), (210, 150)], hexc("#f0c0c8"), 6)
        c.rect(44, 100, 96, 112, hexc("#8a3a4a"))
    else:
        c.shape([(30, 150), (30, 80), (120, 60), (210, 80), (210, 150)], hexc("#f0c0c8"), 6)
        for x in (70, 120, 170):
            c.circle(x, 70, 10, RED)
    return c.half()


def skylight():
    c = Canvas(260, 200)
    c.box(10, 10, 250, 190, hexc("#1d2a52"), 10)
    c.rect(126, 10, 134, 190, OUTLINE)
    c.rect(10, 96, 250, 104, OUTLINE)
    for x, y in ((60, 50), (190, 140), (90, 150)):
        c.circle(x, y, 4, CREAM)
    c.box(200, 80, 236, 120, BRASS, 4)
    return c.half()


def starlings():
    c = Canvas(200, 100)
    for x, y in ((30, 60), (80, 30), (130, 50), (170, 20)):
        c.poly([(x - 14, y), (x, y - 8), (x + 14, y), (x, y + 4)], OUTLINE)
    return c.half()


def nest():
    c = Canvas(200, 100)
    c.ellipse(100, 70, 90, 28, hexc("#7a5a3a"))
    for x in range(30, 180, 20):
        c.line((x, 50), (x + 30, 90), 4, hexc("#5a3e26"))
    return c.half()


def candles():
    c = Canvas(240, 200)
    for x, h in ((60, 100), (120, 130), (180, 90)):
        c.box(x - 14, 196 - h, x + 14, 196, CREAM, 6)
    return c.half()


def flames():
    c = Canvas(240, 200)
    for x, h in ((60, 100), (120, 130), (180, 90)):
        y = 196 - h
        c.poly([(x, y - 40), (x + 10, y - 14), (x, y), (x - 10, y - 14)], hexc("#f0b040"))
        c.circle(x, y - 60, 26, hexc("#f0c070", 60))
    return c.half()


def altar():
    c = Canvas(400, 240)
    c.box(20, 60, 380, 230, hexc("#5a6a5a"), 10)
    c.rect(0, 40, 400, 70, hexc("#7a8a7a"))
    c.outline([(0, 40), (400, 40), (400, 70), (0, 70)], 6)
    for x in (100, 200, 300):
        c.ellipse(x, 40, 36, 10, hexc("#3a4a3a"))
    return c.half()


def relic_part(kind):
    c = Canvas(100, 100)
    if kind == "doll":
        c.blob(50, 30, 18, 20, hexc("#f0d0b0"), 5)
        c.shape([(30, 50), (70, 50), (80, 96), (20, 96)], hexc("#d8a0a0"), 5)
    elif kind == "ribbon":
        c.shape([(50, 50), (10, 20), (10, 80)], hexc("#4a7ac8"), 5)
        c.shape([(50, 50), (90, 20), (90, 80)], hexc("#4a7ac8"), 5)
    else:
        c.blob(50, 60, 28, 32, BRASS, 6)
        c.line((50, 28), (50, 4), 4, BRASS)
    return c.half()


def mural(lit):
    """Lise with her paper boat on the frozen pond, painted on the shrine's wall."""
    c = Canvas(600, 360)
    c.box(10, 10, 590, 350, hexc("#4a5a6a") if lit else hexc("#1e2620"), 10)
    if lit:
        c.ellipse(300, 280, 240, 50, hexc("#c8d8e8"))
        c.blob(250, 170, 24, 28, OUTLINE, 0)
        c.poly([(220, 290), (280, 290), (270, 200), (230, 200)], OUTLINE)
        c.shape([(340, 270), (400, 270), (388, 290), (352, 290)], CREAM, 4)
        c.shape([(360, 270), (372, 230), (384, 270)], CREAM, 4)
    return c.half()


def girl():
    c = Canvas(160, 320)
    ink = (200, 220, 240, 150)
    c.blob(80, 60, 36, 40, ink, 0)
    c.poly([(40, 110), (120, 110), (140, 316), (20, 316)], ink)
    return c.half()


def glint():
    """A soft diagonal band of light that passes over what can be tapped now and then."""
    c = Canvas(200, 200)
    for i, a in enumerate((40, 70, 110, 70, 40)):
        x = 60 + i * 16
        c.poly([(x, 200), (x + 16, 200), (x + 76, 0), (x + 60, 0)], (255, 248, 220, a))
    return c.half()


def suit_card(suit):
    """A card of the dining room's lock: cream, with one big suit in the middle."""
    c = Canvas(200, 280)
    c.box(10, 10, 190, 270, CREAM, 8, radius=16)
    ink = RED if suit in ("heart", "diamond") else OUTLINE
    if suit == "heart":
        c.circle(78, 116, 30, ink)
        c.circle(122, 116, 30, ink)
        c.poly([(50, 128), (150, 128), (100, 196)], ink)
    elif suit == "diamond":
        c.poly([(100, 70), (150, 140), (100, 210), (50, 140)], ink)
    elif suit == "spade":
        c.circle(78, 150, 30, ink)
        c.circle(122, 150, 30, ink)
        c.poly([(50, 140), (150, 140), (100, 70)], ink)
        c.poly([(100, 150), (120, 210), (80, 210)], ink)
    else:  # club
        for x, y in ((100, 104), (72, 148), (128, 148)):
            c.circle(x, y, 26, ink)
        c.poly([(100, 140), (120, 212), (80, 212)], ink)
    return c.half()


def seal(broken):
    """The wax seal beside a puzzle: whole and red while unsolved, broken gold once solved."""
    c = Canvas(100, 100)
    if broken:
        c.shape([(10, 50), (30, 14), (48, 40), (40, 90), (14, 80)], BRASS, 5)
        c.shape([(56, 44), (72, 12), (92, 40), (88, 84), (60, 92)], BRASS, 5)
    else:
        c.blob(50, 50, 40, 40, RED, 6)
        c.blob(50, 50, 22, 22, shade(RED, 0.8), 4)
    return c.half()


# --- set dressing, never tapped ---

def dining_table():
    c = Canvas(560, 220)
    c.box(10, 40, 550, 70, hexc("#6a3e26"), 8)
    c.poly([(30, 40), (530, 40), (500, 20), (60, 20)], hexc("#f3e6c8"))
    c.outline([(30, 40), (530, 40), (500, 20), (60, 20)], 6)
    for x in (50, 510):
        c.line((x, 70), (x, 214), 14, OUTLINE)
    for x in (180, 380):
        c.rect(x - 4, 4, x + 4, 22, CREAM)
        c.circle(x, 0, 8, hexc("#f0c070"))
    return c.half()


def stove():
    c = Canvas(300, 300)
    c.box(10, 60, 290, 290, hexc("#2e2e34"), 10)
    c.rect(0, 40, 300, 64, hexc("#4a4a52"))
    c.outline([(0, 40), (300, 40), (300, 64), (0, 64)], 6)
    c.box(60, 130, 240, 240, hexc("#1a1a1e"), 8, radius=8)
    c.poly([(100, 230), (200, 230), (170, 180), (150, 200), (130, 170)], hexc("#e87a30"))
    c.box(120, 0, 180, 44, hexc("#2e2e34"), 8)
    return c.half()


def bookshelf():
    c = Canvas(300, 460)
    c.box(10, 10, 290, 450, hexc("#4a2e1e"), 10)
    colours = ["#7a3a3a", "#3a5a7a", "#c8a050", "#4a6a4a", "#6a4a7a"]
    for row, y in enumerate((40, 150, 260, 370)):
        x = 26
        i = row
        while x < 270:
            w = 18 + (i * 7) % 14
            c.box(x, y, min(x + w, 274), y + 80, hexc(colours[i % 5]), 4)
            x += w + 2
            i += 1
        c.rect(20, y + 80, 280, y + 92, OUTLINE)
    return c.half()


def main():
    out = {}
    for name, colour in DOOR_COLOURS.items():
        out["doorway_" + name] = doorway(hexc(colour))
    out["stair_gate_open"] = stair_gate_open()
    out["hatch_open"] = hatch_open()
    out["rope_on_ring"] = rope_on_ring()
    pairs = {"coat_cupboard": cupboard(hexc("#5a3a2a")),
             "wardrobe": cupboard(hexc("#d8a0a0"), 300, 500, 2),
             "bread_bin": bin_box(hexc("#c8c0a8"), hexc("#a8a090")),
             "sideboard": sideboard(),
             "toy_chest": chest(hexc("#7a9ac8")),
             "workbench": bin_box(hexc("#7a5a3a"), hexc("#8a6a4a")),
             "fusebox": fusebox()}
    for name, (closed, opened) in pairs.items():
        out[name + "_closed"] = closed
        out[name + "_open"] = opened
    out["letterbox_flap_closed"] = letterbox_flap(False)
    out["letterbox_flap_open"] = letterbox_flap(True)
    out["clock_case_closed"] = clock_case(False)
    out["clock_case_open"] = clock_case(True)
    out["hand_hour_part"] = clock_hand(80, 8)
    out["hand_minute_part"] = clock_hand(120, 6)
    out["main_gate_closed"] = main_gate(False)
    out["main_gate_open"] = main_gate(True)
    for shape in ("bar", "crescent", "teardrop"):
        out["lock_%s_closed" % shape] = lock(shape, False)
        out["lock_%s_open" % shape] = lock(shape, True)
    out["nursery_glow"] = nursery_glow()
    out["crow"] = crow()
    out["shadow"] = shadow()
    out["family_photo"] = family_photo()
    for stage in range(4):
        out["painting_%d" % stage] = painting(stage)
    out["wall_safe_closed"] = wall_safe(False)
    out["wall_safe_open"] = wall_safe(True)
    out["gramophone"] = gramophone()
    out["projector"] = projector()
    out["beam"] = beam()
    for kind in ("bird", "key", "moon", "bell"):
        out["puppet_" + kind] = puppet(kind)
    out["cake_whole"] = cake(False)
    out["cake_cut"] = cake(True)
    out["skylight"] = skylight()
    out["starlings"] = starlings()
    out["nest"] = nest()
    out["candles"] = candles()
    out["flames"] = flames()
    out["altar"] = altar()
    for kind in ("doll", "ribbon", "locket"):
        out["relic_%s_part" % kind] = relic_part(kind)
    out["mural_dark"] = mural(False)
    out["mural_lit"] = mural(True)
    out["girl"] = girl()
    out["glint"] = glint()
    for suit in ("spade", "heart", "diamond", "club"):
        out["card_face_" + suit] = suit_card(suit)
    out["seal_whole"] = seal(False)
    out["seal_broken"] = seal(True)
    out["dining_table"] = dining_table()
    out["stove"] = stove()
    out["bookshelf"] = bookshelf()
    for name, c in out.items():
        c.save(os.path.join(HERE, name + ".png"))
    print("%d pictures in %s" % (len(out), HERE))


if __name__ == "__main__":
    main()
