"""Draws the gameplay screen: its round buttons (hint, map, back, skip, reset, close), the two
walking arrows, the inventory slot, the note board, the map of rooms (panel, room tiles, the
red marker, the sign of a room not visited yet), the notebook (its pages and corners), the tap ring and Mira.

    python3 content/art/gameplay/make_gameplay_art.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from pngdraw import Canvas, OUTLINE, hexc, shade, rounded, arc, regular, star  # noqa: E402

CREAM = hexc("#f3e6c8")
PLUM = hexc("#3a2a44")
BRASS = hexc("#d8a23a")
RED = hexc("#c8323c")
W = 12


def round_button(icon):
    """A 120 px round button: a plum disc with a brass rim and a cream pictogram."""
    c = Canvas(240, 240)
    c.blob(120, 120, 104, 104, BRASS, W)
    c.blob(120, 120, 84, 84, PLUM, 8)
    icon(c)
    return c.half()


def icon_hint(c):
    c.blob(120, 104, 38, 38, CREAM, 8)
    c.box(100, 138, 140, 168, CREAM, 8, radius=6)
    c.line((106, 184), (134, 184), 10, CREAM)


def icon_map(c):
    pts = [(64, 76), (100, 62), (140, 78), (176, 64), (176, 164), (140, 178), (100, 162),
           (64, 176)]
    c.shape(pts, CREAM, 8)
    c.line((100, 62), (100, 162), 6, OUTLINE)
    c.line((140, 78), (140, 178), 6, OUTLINE)


def icon_back(c):
    c.outline(arc(128, 128, 44, 180, 450, 16), 16, CREAM, closed=False)
    c.shape([(60, 110), (104, 90), (104, 150)], CREAM, 4)


def icon_skip(c):
    for x in (78, 126):
        c.shape([(x, 76), (x + 44, 120), (x, 164)], CREAM, 6)


def icon_reset(c):
    c.outline(arc(120, 124, 46, 200, 480, 18), 16, CREAM, closed=False)
    c.shape([(150, 54), (186, 84), (140, 98)], CREAM, 4)


def icon_close(c):
    c.line((84, 84), (156, 156), 18, CREAM)
    c.line((156, 84), (84, 156), 18, CREAM)


def arrow(right):
    c = Canvas(280, 280)
    c.blob(140, 140, 120, 120, (58, 42, 68, 170), W)
    pts = [(104, 70), (190, 140), (104, 210), (104, 174), (80, 174), (80, 106), (104, 106)]
    if not right:
        pts = [(280 - x, y) for (x, y) in pts]
    c.shape(pts, CREAM, 10)
    return c.half()


def slot():
    c = Canvas(240, 240)
    c.box(12, 12, 228, 228, (58, 42, 68, 190), W, radius=30)
    c.box(30, 30, 210, 210, (243, 230, 200, 40), 6, edge=(216, 162, 58, 255), radius=22)
    return c.half()


def slot_chosen():
    """The chosen slot's frame: a lit brass ring with a soft glow, open in the middle."""
    c = Canvas(264, 264)
    c.box(4, 4, 260, 260, (255, 214, 120, 70), 0, edge=(255, 214, 120, 70), radius=40)
    c.box(14, 14, 250, 250, (0, 0, 0, 0), 14, edge=(255, 226, 140, 255), radius=32)
    c.box(32, 32, 232, 232, (255, 240, 200, 46), 4, edge=(255, 246, 220, 255), radius=24)
    return c.half()


def board():
    c = Canvas(1800, 200)
    c.box(10, 10, 1790, 190, (40, 28, 46, 225), W, edge=BRASS, radius=60)
    return c.half()


def map_panel():
    c = Canvas(1500, 920)
    c.box(10, 10, 1490, 910, hexc("#e8dcc0"), 16, radius=30)
    # Floors of the house, faintly ruled.
    for y in (250, 460, 670):
        c.line((60, y), (1440, y), 6, hexc("#c8b898"))
    return c


def map_room():
    c = Canvas(400, 200)
    c.box(12, 12, 388, 188, hexc("#f8f0dc"), W, edge=hexc("#5a4030"), radius=24)
    return c.half()


def map_red():
    c = Canvas(400, 200)
    c.outline(rounded(8, 8, 392, 192, 28), 14, RED)
    return c.half()


def map_unvisited():
    """The map's sign on a room not visited yet: two faint footprints still to be made, so
    it does not read as a lock on a room that is open on foot."""
    c = Canvas(120, 140)
    ink = hexc("#8a7a6a")
    for cx, cy in ((40, 92), (80, 48)):
        c.ellipse(cx, cy - 8, 15, 22, ink)  # the sole
        c.ellipse(cx, cy + 26, 11, 11, ink)  # the heel
    return c.half()


BOOK_FIRST_RULE = 114
BOOK_RULE_PITCH = 32.6


def book_spread():
    """The open notebook: two pages with a spine, 12 x 7 units at 100 px to the unit."""
    c = Canvas(1200, 700)
    c.box(20, 30, 1180, 690, hexc("#6b3b2a"), 14, radius=26)
    c.box(50, 50, 600, 660, hexc("#f4ead2"), 10, radius=12)
    c.box(600, 50, 1150, 660, hexc("#f4ead2"), 10, radius=12)
    # Ruled at the pitch of the pages' text (36-point lines over a 1080-high view of 8.4
    # units), so the written lines sit on the rules.
    for k in range(16):
        y = round(BOOK_FIRST_RULE + k * BOOK_RULE_PITCH)
        c.line((80, y), (570, y), 3, hexc("#d8ccb0"))
        c.line((630, y), (1120, y), 3, hexc("#d8ccb0"))
    c.rect(592, 50, 608, 660, hexc("#c8b898"))
    return c


def book_corner(next_page):
    c = Canvas(240, 240)
    pts = [(230, 10), (230, 230), (10, 230)]
    if not next_page:
        pts = [(240 - x, y) for (x, y) in pts]
    c.shape(pts, hexc("#e0d0b0"), W)
    tip = (150, 170) if next_page else (90, 170)
    d = 1 if next_page else -1
    c.shape([(tip[0] - 30 * d, tip[1] - 30), (tip[0] + 10 * d, tip[1]),
             (tip[0] - 30 * d, tip[1] + 30)], PLUM, 6)
    return c.half()


def page_drawing(kind):
    """Small pictures for the notebook's pages (the gate's locks, the number grid)."""
    c = Canvas(440, 200)
    if kind == "locks":
        c.box(30, 40, 90, 160, hexc("#6d7078"), W, radius=8)         # bar
        pts = arc(220, 100, 60, 60, 300, 20) + arc(247, 100, 43, 280, 80, 20)
        c.shape(pts, hexc("#c9d2dc"), W)                               # crescent
        drop = arc(370, 115, 45, -20, 200, 20) + [(370, 36)]
        c.shape(drop, hexc("#a9e4f2"), W)                              # teardrop
    else:
        c.box(120, 10, 320, 190, hexc("#f8f0dc"), 8)
        for i in (1, 2):
            c.line((120 + i * 66, 10), (120 + i * 66, 190), 6, OUTLINE)
            c.line((120, 10 + i * 60), (320, 10 + i * 60), 6, OUTLINE)
    return c.half()


def tap_ring():
    c = Canvas(256, 256)
    c.ellipse(128, 128, 112, 112, (243, 230, 200, 230))
    c.ellipse(128, 128, 84, 84, (0, 0, 0, 0))
    c.ellipse(128, 128, 40, 40, (243, 230, 200, 120))
    return c.half()


def mira(stride=0.0):
    """Mira from the side, facing right: coat, scarf, hat and a tuner's case. 80 x 200.

    `stride` from -1 to 1 swings her legs and her arm for the frames of her walk."""
    c = Canvas(160, 400)
    coat = hexc("#5a6a8a")
    c.shape([(56, 150), (104, 150), (124, 330), (36, 330)], coat, W)             # coat
    step = 22 * stride
    for hip, foot in ((64, 60 - step), (96, 100 + step)):                         # legs
        c.line((hip, 330), (foot, 386), 18, OUTLINE)
        c.shape([(foot - 10, 384), (foot + 16, 384), (foot + 20, 396), (foot - 14, 396)],
                OUTLINE, 4)
    hand = (128 - 10 * stride, 270)
    c.line((100, 170), hand, 20, OUTLINE)                                         # arm
    c.line((100, 170), hand, 10, shade(coat, 0.85))
    c.box(hand[0] - 16, 262, hand[0] + 28, 300, hexc("#6b3b2a"), 8, radius=6)     # the case
    c.blob(84, 110, 34, 38, hexc("#f0d0b0"), W)                                   # head
    c.shape([(52, 100), (60, 70), (112, 66), (120, 96)], hexc("#6a3a2a"), 8)     # hair
    c.shape([(40, 82), (130, 82), (118, 66), (100, 40), (66, 40), (54, 66)], PLUM, 8)  # hat
    c.shape([(58, 146), (108, 146), (112, 164), (54, 164)], RED, 6)              # scarf
    c.circle(104, 112, 4, OUTLINE)                                                 # eye
    return c.half()


def letterbox():
    """The yard's letterbox on its post, as it stands in the room."""
    c = Canvas(200, 320)
    c.box(88, 150, 112, 316, hexc("#4a3826"), 6)                                  # post
    c.box(30, 40, 170, 160, RED, W, radius=22)                                     # box
    c.box(60, 80, 140, 96, OUTLINE, 4, radius=6)                                   # slot
    return c.half()


def letterbox_close():
    """The letterbox seen close up: its slot, its hinge and a tag with the house number."""
    c = Canvas(480, 360)
    c.box(20, 20, 460, 340, RED, W, radius=40)
    c.box(110, 90, 370, 130, OUTLINE, 6, radius=12)                                # slot
    c.box(200, 210, 280, 290, CREAM, 6, radius=10)                                 # tag
    c.line((225, 230), (225, 270), 8, OUTLINE)                                     # "1"
    c.line((255, 230), (255, 270), 8, OUTLINE)                                     # "1"
    c.blob(420, 180, 14, 14, BRASS, 4)                                             # hinge
    return c.half()


def main():
    out = {
        "button_hint": round_button(icon_hint), "button_map": round_button(icon_map),
        "button_back": round_button(icon_back), "button_skip": round_button(icon_skip),
        "button_reset": round_button(icon_reset), "button_close": round_button(icon_close),
        "arrow_left": arrow(False), "arrow_right": arrow(True), "slot": slot(), "slot_chosen": slot_chosen(),
        "board": board(), "map_panel": map_panel(), "map_room": map_room(),
        "map_red": map_red(), "map_unvisited": map_unvisited(), "book_spread": book_spread(),
        "book_next": book_corner(True), "book_previous": book_corner(False),
        "page_locks": page_drawing("locks"), "page_grid": page_drawing("grid"),
        "tap_ring": tap_ring(), "mira": mira(),
        # Her walk: four frames, legs apart, together, apart the other way, together.
        "mira_walk_0": mira(1.0), "mira_walk_1": mira(0.0), "mira_walk_2": mira(-1.0),
        "mira_walk_3": mira(0.0),
        "letterbox": letterbox(), "letterbox_close": letterbox_close(),
    }
    for name, c in out.items():
        c.save(os.path.join(HERE, name + ".png"))
    print("%d pictures in %s" % (len(out), HERE))


if __name__ == "__main__":
    main()
