#!/usr/bin/env python3
"""Draws the art of the menu, the popups, the intro story, the films and the end scene.
Standard library only; run it again after changing a picture:

    python3 content/art/shell/make_art.py

Flat chunky shapes with dark outlines: a dusk palette outside, warm lamps, parchment panels.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)
from artkit import clamp, cover, mix  # noqa: E402
from mediafile import write_png  # noqa: E402

# --- palette ------------------------------------------------------------------------------
INK = (30, 20, 26)
WALNUT = (58, 36, 24)
WALNUT_LIGHT = (96, 62, 40)
BRASS = (176, 138, 74)
PARCHMENT = (243, 230, 200)
PARCHMENT_DARK = (214, 192, 150)
CREAM = (250, 240, 214)
SKY_TOP = (22, 18, 48)
SKY_MID = (74, 44, 88)
SKY_LOW = (214, 120, 72)
HOUSE = (30, 24, 36)
LAMP = (255, 200, 110)
LAMP_DEEP = (170, 96, 34)


class Canvas:
    """An RGBA picture; y = 0 is the top row. Shapes blend over what is there."""

    def __init__(self, w, h, color=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = bytearray(bytes(tuple(clamp(c) for c in color)) * (w * h))

    def blend(self, x, y, c, a):
        if a <= 0.0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        i = (y * self.w + x) * 4
        px = self.px
        if a >= 1.0:
            px[i], px[i + 1], px[i + 2], px[i + 3] = clamp(c[0]), clamp(c[1]), clamp(c[2]), 255
            return
        da = px[i + 3] / 255.0
        out_a = a + da * (1.0 - a)
        for k in range(3):
            px[i + k] = clamp((c[k] * a + px[i + k] * da * (1.0 - a)) / out_a)
        px[i + 3] = clamp(out_a * 255)

    def vgradient(self, stops):
        """stops: [(t, colour)] with t from 0 (top) to 1 (bottom); fills every row."""
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            for j in range(len(stops) - 1):
                if stops[j][0] <= t <= stops[j + 1][0]:
                    t0, c0 = stops[j]
                    t1, c1 = stops[j + 1]
                    c = mix(c0, c1, (t - t0) / max(1e-6, t1 - t0))
                    break
            else:
                c = stops[-1][1]
            row = bytes((clamp(c[0]), clamp(c[1]), clamp(c[2]), 255)) * self.w
            self.px[y * self.w * 4:(y + 1) * self.w * 4] = row

    def shape(self, x0, y0, x1, y1, inside):
        """inside(x, y) -> (colour, coverage) or None, for the pixel centres of a box."""
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                got = inside(x + 0.5, y + 0.5)
                if got is not None:
                    self.blend(x, y, got[0], got[1])

    def circle(self, cx, cy, r, color, alpha=1.0):
        def inside(x, y):
            a = cover(r - math.hypot(x - cx, y - cy))
            return (color, a * alpha) if a > 0 else None

        self.shape(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, inside)

    def ring(self, cx, cy, r, width, color):
        def inside(x, y):
            d = abs(math.hypot(x - cx, y - cy) - r)
            a = cover(width / 2 - d)
            return (color, a) if a > 0 else None

        self.shape(cx - r - width, cy - r - width, cx + r + width, cy + r + width, inside)

    def rect(self, x0, y0, x1, y1, color, alpha=1.0):
        self.shape(x0, y0, x1, y1, lambda x, y: (color, alpha))

    def rounded(self, x0, y0, x1, y1, r, fill):
        """fill(x, y, depth) -> colour, depth = distance inside the edge."""
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hw, hh = (x1 - x0) / 2, (y1 - y0) / 2

        def inside(x, y):
            qx = abs(x - cx) - (hw - r)
            qy = abs(y - cy) - (hh - r)
            out = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
            a = cover(-out)
            return (fill(x, y, -out), a) if a > 0 else None

        self.shape(x0 - 1, y0 - 1, x1 + 1, y1 + 1, inside)

    def line(self, x1, y1, x2, y2, width, color, alpha=1.0):
        vx, vy = x2 - x1, y2 - y1
        ll = vx * vx + vy * vy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x1) * vx + (y - y1) * vy) / ll))
            d = math.hypot(x - (x1 + vx * t), y - (y1 + vy * t))
            a = cover(width / 2 - d)
            return (color, a * alpha) if a > 0 else None

        pad = width / 2 + 1
        self.shape(min(x1, x2) - pad, min(y1, y2) - pad, max(x1, x2) + pad, max(y1, y2) + pad, inside)

    def polygon(self, pts, color, alpha=1.0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        edges = list(zip(pts, pts[1:] + pts[:1]))

        def inside(x, y):
            crossings = False
            best = 1e9
            for (ax, ay), (bx, by) in edges:
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    crossings = not crossings
                vx, vy = bx - ax, by - ay
                ll = vx * vx + vy * vy or 1e-9
                t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / ll))
                best = min(best, math.hypot(x - (ax + vx * t), y - (ay + vy * t)))
            a = cover(best if crossings else -best)
            return (color, a * alpha) if a > 0 else None

        self.shape(min(xs) - 1, min(ys) - 1, max(xs) + 1, max(ys) + 1, inside)

    def save(self, name):
        write_png(os.path.join(HERE, name), self.w, self.h, self.px)


# --- interface ------------------------------------------------------------------------------
def panel():
    w, h = 900, 600
    c = Canvas(w, h)

    def fill(x, y, depth):
        if depth < 18:
            return mix(WALNUT, WALNUT_LIGHT, depth / 18)
        if depth < 24:
            return BRASS if 20 <= depth < 23 else WALNUT
        # parchment, darker towards the frame
        edge = min(1.0, (depth - 24) / 90)
        return mix(PARCHMENT_DARK, PARCHMENT, edge)

    c.rounded(0, 0, w, h, 40, fill)
    c.save("panel.png")


def button():
    w, h = 420, 116
    c = Canvas(w, h)

    def fill(x, y, depth):
        if depth < 5:
            return (241, 228, 198)
        if depth < 9:
            return WALNUT
        return mix((214, 188, 146), (156, 120, 80), y / h)

    c.rounded(2, 2, w - 2, h - 2, 44, fill)
    c.save("button.png")

    # The switches: dark, so that their labels can be tinted white (on) or grey (off).
    d = Canvas(w, h)

    def dark(x, y, depth):
        if depth < 5:
            return (241, 228, 198)
        if depth < 9:
            return INK
        return mix(WALNUT_LIGHT, WALNUT, y / h)

    d.rounded(2, 2, w - 2, h - 2, 44, dark)
    d.save("button_dark.png")


def round_button(name, mark):
    s = 120
    c = Canvas(s, s)
    c.circle(60, 60, 57, CREAM)
    c.circle(60, 60, 52, WALNUT)
    c.circle(60, 60, 47, mix(WALNUT_LIGHT, WALNUT, 0.3))
    mark(c)
    c.save(name)


def close_mark(c):
    c.line(40, 40, 80, 80, 11, CREAM)
    c.line(80, 40, 40, 80, 11, CREAM)


def gear_mark(c):
    for k in range(8):
        a = k * math.pi / 4
        c.line(60 + math.cos(a) * 18, 60 + math.sin(a) * 18, 60 + math.cos(a) * 31,
               60 + math.sin(a) * 31, 11, CREAM)
    c.circle(60, 60, 23, CREAM)
    c.circle(60, 60, 9, WALNUT_LIGHT)


def bar():
    c = Canvas(820, 56)
    c.rounded(0, 0, 820, 56, 28, lambda x, y, d: CREAM if d < 4 else WALNUT)
    c.save("bar_frame.png")
    f = Canvas(800, 36)
    f.rounded(0, 0, 800, 36, 18, lambda x, y, d: mix(LAMP, LAMP_DEEP, y / 36))
    f.save("bar_fill.png")


def icon_placeholder():
    """The promotion list's icon until a game's own arrives: a little house on a tile."""
    c = Canvas(128, 128)
    c.rounded(0, 0, 128, 128, 22, lambda x, y, d: CREAM if d < 5 else WALNUT)
    c.polygon([(64, 30), (100, 62), (28, 62)], CREAM)
    c.rect(38, 62, 90, 98, CREAM)
    c.rect(58, 76, 70, 98, WALNUT)
    c.save("icon_placeholder.png")


def coin():
    c = Canvas(96, 96)
    c.circle(48, 48, 45, WALNUT)
    c.circle(48, 48, 40, (232, 186, 72))
    c.ring(48, 48, 30, 4, (176, 128, 40))
    c.polygon([(48, 28), (60, 48), (48, 68), (36, 48)], (250, 222, 140))
    c.save("coin.png")


# --- scenery --------------------------------------------------------------------------------
def stars(c, count, seed, bottom):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(0, c.w), rnd.uniform(0, c.h * bottom)
        c.circle(x, y, rnd.uniform(0.6, 1.6), (255, 250, 230), rnd.uniform(0.4, 0.9))


def tree(c, x, y, length, width, seed, color=(18, 14, 22)):
    rnd = random.Random(seed)

    def grow(x, y, angle, length, width, depth):
        x2 = x + math.cos(angle) * length
        y2 = y - math.sin(angle) * length
        c.line(x, y, x2, y2, width, color)
        if depth == 0:
            return
        grow(x2, y2, angle + 0.42 + rnd.uniform(-0.1, 0.1), length * 0.72, width * 0.65, depth - 1)
        grow(x2, y2, angle - 0.36 + rnd.uniform(-0.1, 0.1), length * 0.68, width * 0.65, depth - 1)

    grow(x, y, math.pi / 2, length, width, 5)


def house(c, cx, base, s, lit=(1, 1, 1, 1, 1, 1, 1), nursery=True):
    """A tall house with a gable roof and a tower; s = pixels per house unit (height ~1)."""

    def P(u, v):
        return (cx + u * s, base - v * s)

    body = [P(-0.42, 0), P(0.42, 0), P(0.42, 0.52), P(-0.42, 0.52)]
    roof = [P(-0.5, 0.5), P(0.5, 0.5), P(0, 0.86)]
    tower = [P(-0.36, 0), P(-0.2, 0), P(-0.2, 0.8), P(-0.36, 0.8)]
    spire = [P(-0.39, 0.78), P(-0.17, 0.78), P(-0.28, 1.04)]
    chimney = [P(0.2, 0.6), P(0.28, 0.6), P(0.28, 0.86), P(0.2, 0.86)]
    for part in (chimney, body, roof, tower, spire):
        c.polygon(part, HOUSE)
    windows = [(-0.32, 0.62, 0.08, 0.1), (-0.1, 0.3, 0.1, 0.12), (0.12, 0.3, 0.1, 0.12),
               (-0.32, 0.3, 0.08, 0.12), (-0.1, 0.06, 0.1, 0.12), (0.26, 0.06, 0.1, 0.12),
               (0.26, 0.3, 0.1, 0.12)]
    for k, (u, v, ww, wh) in enumerate(windows):
        x0, y1 = P(u, v)
        x1, y0 = P(u + ww, v + wh)
        if lit[k]:
            c.shape(x0, y0, x1, y1, lambda x, y, y0=y0, y1=y1: (mix(LAMP, LAMP_DEEP, (y - y0) / (y1 - y0)), 1.0))
        else:
            c.rect(x0, y0, x1, y1, (48, 40, 58))
        c.line((x0 + x1) / 2, y0, (x0 + x1) / 2, y1, max(1.5, s * 0.012), HOUSE)
        c.line(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, max(1.5, s * 0.012), HOUSE)
    # door
    dx0, dy1 = P(0.06, 0)
    dx1, dy0 = P(0.18, 0.2)
    c.rect(dx0, dy0, dx1, dy1, (58, 36, 28))


def fence(c, y, height, spacing, color=(12, 10, 16), gap=None):
    x = spacing / 2
    while x < c.w:
        if gap is None or not (gap[0] < x < gap[1]):
            c.line(x, y, x, y - height, max(2, spacing * 0.22), color)
            c.polygon([(x - spacing * 0.2, y - height), (x + spacing * 0.2, y - height),
                       (x, y - height - spacing * 0.45)], color)
        x += spacing
    for ry in (y - height * 0.25, y - height * 0.8):
        if gap is None:
            c.line(0, ry, c.w, ry, max(2, height * 0.06), color)
        else:
            c.line(0, ry, gap[0], ry, max(2, height * 0.06), color)
            c.line(gap[1], ry, c.w, ry, max(2, height * 0.06), color)


def ground(c, top, color=(13, 10, 18), seed=3):
    rnd = random.Random(seed)
    pts = [(0, c.h), (0, top)]
    x = 0
    while x < c.w:
        x += rnd.uniform(8, 18)
        pts.append((min(x, c.w), top + rnd.uniform(-4, 3)))
    pts.append((c.w, c.h))
    c.polygon(pts, color)


def dusk(w, h, name, road=False, lit=(1, 1, 1, 1, 1, 1, 1), gate=False):
    c = Canvas(w, h)
    c.vgradient([(0.0, SKY_TOP), (0.62, SKY_MID), (0.86, SKY_LOW), (1.0, SKY_LOW)])
    stars(c, int(w * h / 3000), w, 0.5)
    c.circle(w / 2 + h * 0.62, h * 0.2, h * 0.09, (250, 244, 214))
    c.circle(w / 2 + h * 0.62, h * 0.2, h * 0.14, (250, 240, 200), 0.12)
    house(c, w / 2, h * 0.84, h * 0.58, lit=lit)
    tree(c, w / 2 - h * 0.72, h * 0.86, h * 0.2, h * 0.035, 1)
    tree(c, w / 2 + h * 0.78, h * 0.88, h * 0.17, h * 0.03, 2)
    if w > 1.9 * h:
        tree(c, w / 2 - h * 1.05, h * 0.88, h * 0.16, h * 0.03, 4)
        tree(c, w / 2 + h * 1.08, h * 0.9, h * 0.15, h * 0.028, 5)
    fence(c, h * 0.9, h * 0.1, h * 0.035, gap=(w / 2 - h * 0.1, w / 2 + h * 0.1) if road else None)
    ground(c, h * 0.88)
    if road:
        c.polygon([(w / 2 - h * 0.06, h * 0.88), (w / 2 + h * 0.06, h * 0.88),
                   (w / 2 + h * 0.5, h), (w / 2 - h * 0.5, h)], (52, 40, 46))
    if gate:
        iron_gate(c, w / 2 - h * 0.1, w / 2 + h * 0.1, h * 0.9, h * 0.16)
    c.save(name)


def dawn(w, h, name):
    c = Canvas(w, h)
    c.vgradient([(0.0, (92, 120, 168)), (0.55, (238, 178, 150)), (0.85, (252, 214, 150)),
                 (1.0, (252, 214, 150))])
    c.circle(w / 2 - h * 0.55, h * 0.78, h * 0.12, (255, 236, 180))
    house(c, w / 2, h * 0.84, h * 0.58, lit=(0, 0, 0, 1, 0, 0, 0))
    tree(c, w / 2 - h * 0.72, h * 0.86, h * 0.2, h * 0.035, 1, (52, 40, 58))
    tree(c, w / 2 + h * 0.78, h * 0.88, h * 0.17, h * 0.03, 2, (52, 40, 58))
    fence(c, h * 0.9, h * 0.1, h * 0.035, (44, 34, 48), gap=(w / 2 - h * 0.1, w / 2 + h * 0.1))
    ground(c, h * 0.88, (58, 46, 54))
    c.save(name)


def letter_sheet(c, ox, oy, k=1.0):
    """The great-uncle's letter: a sheet of lines in his hand and a red wax seal."""
    def P(x, y):
        return (ox + x * k, oy + y * k)

    c.polygon([P(40, 30), P(600, 14), P(612, 398), P(28, 406)], (236, 222, 190))
    rnd = random.Random(8)
    for n in range(9):
        y = 80 + n * 32
        x1 = 90 + rnd.uniform(0, 20)
        x2 = 540 - rnd.uniform(0, 140 if n == 8 else 30)
        x = x1
        while x < x2:
            seg = rnd.uniform(18, 60)
            c.line(*P(x, y + rnd.uniform(-1.5, 1.5)), *P(min(x + seg, x2), y + rnd.uniform(-1.5, 1.5)),
                   3 * k, (62, 48, 70))
            x += seg + rnd.uniform(8, 14)
    c.circle(*P(520, 350), 26 * k, (150, 40, 36))
    c.circle(*P(520, 350), 18 * k, (120, 28, 28))


def letter():
    """The letter alone, for the trailer."""
    c = Canvas(640, 420)
    letter_sheet(c, 0, 0)
    c.save("story_letter.png")


def iron_gate(c, x0, x1, base, height, shut=True):
    """Two leaves of spear-topped bars between stone posts; shut, the leaves meet mid-way."""
    bar = (12, 10, 16)
    post = (44, 38, 50)
    pw = (x1 - x0) * 0.12
    c.rect(x0 - pw, base - height * 1.15, x0, base, post)
    c.rect(x1, base - height * 1.15, x1 + pw, base, post)
    if not shut:
        return
    n = 9
    for k in range(n):
        x = x0 + (x1 - x0) * (k + 0.5) / n
        top = base - height * (1.0 + 0.12 * math.sin(math.pi * (k + 0.5) / n))
        c.line(x, base, x, top, max(2, (x1 - x0) * 0.025), bar)
        c.polygon([(x - pw * 0.3, top), (x + pw * 0.3, top), (x, top - pw * 0.7)], bar)
    for t in (0.2, 0.75):
        c.line(x0, base - height * t, x1, base - height * t, max(2, height * 0.05), bar)
    c.line((x0 + x1) / 2, base, (x0 + x1) / 2, base - height * 1.1, max(2, (x1 - x0) * 0.04), bar)


def mira(c, x, base, s, color=(24, 18, 28)):
    """Mira from behind: hat, coat and the tuner's case; s = her height in pixels."""
    k = s / 220.0

    def P(u, v):
        return (x + (u - 50) * k, base - (220 - v) * k)

    c.circle(*P(50, 30), 17 * k, color)
    c.polygon([P(50, 12), P(80, 30), P(20, 30)], color)
    c.polygon([P(30, 48), P(70, 48), P(84, 176), P(16, 176)], color)
    c.line(*P(40, 176), *P(38, 214), 11 * k, color)
    c.line(*P(60, 176), *P(62, 214), 11 * k, color)
    c.rect(*P(74, 120), *P(98, 150), (70, 46, 30))
    c.line(*P(78, 120), *P(76, 80), 7 * k, color)


def story_pages():
    """One picture per page of the intro story, in its order. The text panel covers the lower
    third of the screen, so what each picture shows stands in its upper part."""
    w, h = 960, 540

    # 1: the letter on the table, under the lamp, its red seal in view.
    c = Canvas(w, h)
    c.vgradient([(0.0, (40, 26, 24)), (0.55, (70, 44, 30)), (1.0, (40, 26, 20))])
    c.circle(w * 0.5, h * 0.3, h * 0.6, LAMP, 0.10)
    c.circle(w * 0.5, h * 0.3, h * 0.38, LAMP, 0.10)
    for y in range(0, h, 36):
        c.line(0, y + 12, w, y + 6, 2, (34, 22, 18), 0.6)
    letter_sheet(c, w * 0.5 - 640 * 0.38, h * 0.04, 0.76)
    c.save("story_page_letter.png")

    # 2: Heron Lane at dusk: the tall house behind its shut iron gate, every window dark but
    # one, high in the tower.
    horizon = h * 0.6
    c = Canvas(w, h)
    c.vgradient([(0.0, SKY_TOP), (0.45, SKY_MID), (0.6, SKY_LOW), (1.0, SKY_LOW)])
    stars(c, 150, 21, 0.4)
    c.circle(w * 0.8, h * 0.14, h * 0.07, (250, 244, 214))
    c.circle(w * 0.8, h * 0.14, h * 0.11, (250, 240, 200), 0.12)
    house(c, w / 2, horizon - h * 0.02, h * 0.5, lit=(1, 0, 0, 0, 0, 0, 0))
    tree(c, w * 0.14, horizon, h * 0.15, h * 0.03, 1)
    tree(c, w * 0.86, horizon + 4, h * 0.13, h * 0.026, 2)
    gap = (w / 2 - h * 0.1, w / 2 + h * 0.1)
    fence(c, horizon + h * 0.02, h * 0.09, h * 0.03, gap=gap)
    ground(c, horizon, seed=4)
    c.polygon([(gap[0] + 8, horizon), (gap[1] - 8, horizon), (w / 2 + h * 0.6, h),
               (w / 2 - h * 0.6, h)], (52, 40, 46))
    iron_gate(c, gap[0], gap[1], horizon + h * 0.02, h * 0.13)
    c.save("story_page_lane.png")

    # 3: through the gate: Mira on the path inside, the gate slammed shut behind her.
    horizon = h * 0.5
    c = Canvas(w, h)
    c.vgradient([(0.0, SKY_TOP), (0.5, SKY_MID), (1.0, (120, 70, 96))])
    stars(c, 120, 31, 0.45)
    tree(c, w * 0.16, horizon, h * 0.13, h * 0.026, 6)
    tree(c, w * 0.85, horizon + 4, h * 0.12, h * 0.024, 7)
    fence(c, horizon + h * 0.02, h * 0.2, h * 0.05, gap=(w * 0.36, w * 0.64))
    ground(c, horizon, seed=5)
    c.polygon([(w * 0.38, horizon), (w * 0.62, horizon), (w * 0.95, h), (w * 0.05, h)],
              (52, 40, 46))
    iron_gate(c, w * 0.36, w * 0.64, horizon + h * 0.02, h * 0.3)
    for k in range(3):  # the slam: strokes off the leaves where they meet
        y = h * (0.22 + 0.06 * k)
        c.line(w * 0.53, y, w * (0.6 + 0.02 * k), y - h * 0.03, 4, CREAM, 0.85)
        c.line(w * 0.47, y, w * (0.4 - 0.02 * k), y - h * 0.03, 4, CREAM, 0.85)
    mira(c, w * 0.5, h * 0.64, h * 0.3)
    c.save("story_page_gate.png")

    # 4: the three locks on the bars, iron, silver and glass; a clock in every window behind.
    c = Canvas(w, h)
    c.vgradient([(0.0, SKY_TOP), (0.6, SKY_MID), (1.0, SKY_MID)])
    stars(c, 80, 41, 0.4)
    hs, base = h * 0.5, h * 0.62
    house(c, w / 2, base, hs, lit=(1, 1, 1, 1, 1, 1, 1))
    for (u, v, ww, wh) in [(-0.32, 0.62, 0.08, 0.1), (-0.1, 0.3, 0.1, 0.12), (0.12, 0.3, 0.1, 0.12),
                           (-0.32, 0.3, 0.08, 0.12), (-0.1, 0.06, 0.1, 0.12), (0.26, 0.06, 0.1, 0.12),
                           (0.26, 0.3, 0.1, 0.12)]:
        cx, cy = w / 2 + (u + ww / 2) * hs, base - (v + wh / 2) * hs
        r = min(ww, wh) * hs * 0.42
        c.circle(cx, cy, r + 2, INK)
        c.circle(cx, cy, r, CREAM)
        c.line(cx, cy, cx, cy - r * 0.8, 2.5, INK)
        c.line(cx, cy, cx + r * 0.55, cy, 2.5, INK)
    ground(c, base, seed=9)
    for k in range(13):  # the gate's bars, close up
        x = w * (k + 0.5) / 13
        c.line(x, 0, x, h, 12, (12, 10, 16))
    y = h * 0.16
    c.line(0, y + 4, w, y, 10, (60, 56, 64))  # the chain the locks hang on
    for (x, body, mark) in ((w * 0.2, (96, 98, 108), "bar"),
                            (w * 0.5, (200, 208, 220), "crescent"),
                            (w * 0.8, (169, 228, 242), "teardrop")):
        c.ring(x, y + 20, 30, 11, INK)
        c.rounded(x - 50, y + 24, x + 50, y + 130, 14,
                  lambda px, py, d, body=body: INK if d < 5 else body)
        if mark == "bar":
            c.rect(x - 24, y + 68, x + 24, y + 86, INK)
        elif mark == "crescent":
            c.circle(x, y + 77, 24, INK)
            c.circle(x + 11, y + 71, 20, body)
        else:  # glass, with a glint
            c.polygon([(x, y + 46), (x + 18, y + 84), (x, y + 102), (x - 18, y + 84)], INK)
            c.line(x - 32, y + 40, x - 32, y + 74, 6, (255, 255, 255), 0.7)
    c.save("story_page_locks.png")


# --- the final film's pieces (100 pixels to the unit) ---------------------------------------
def film_pieces():
    sky = Canvas(640, 360)
    sky.vgradient([(0.0, SKY_TOP), (0.7, SKY_MID), (1.0, (120, 70, 96))])
    stars(sky, 60, 11, 0.7)
    sky.save("film_sky_night.png")

    day = Canvas(640, 360)
    day.vgradient([(0.0, (92, 120, 168)), (0.6, (238, 178, 150)), (1.0, (252, 214, 150))])
    day.save("film_sky_dawn.png")

    sun = Canvas(200, 200)
    sun.circle(100, 100, 96, (255, 236, 180), 0.25)
    sun.circle(100, 100, 60, (255, 230, 160))
    sun.save("film_sun.png")

    h = Canvas(560, 480)
    house(h, 280, 470, 440, lit=(0, 0, 0, 0, 0, 0, 0))
    h.save("film_house.png")

    glow = Canvas(48, 64)
    glow.rect(0, 0, 48, 64, LAMP)
    glow.line(24, 0, 24, 64, 5, HOUSE)
    glow.line(0, 32, 48, 32, 5, HOUSE)
    glow.save("film_window.png")

    girl = Canvas(40, 64)
    girl.circle(20, 14, 9, (36, 26, 40))
    girl.polygon([(8, 62), (32, 62), (26, 22), (14, 22)], (36, 26, 40))
    girl.line(26, 28, 36, 8, 5, (36, 26, 40))  # the waving arm
    girl.save("film_girl.png")

    leaf = Canvas(200, 280)
    for k in range(6):
        x = 16 + k * 34
        leaf.line(x, 40, x, 276, 9, INK)
        leaf.polygon([(x - 9, 42), (x + 9, 42), (x, 14)], INK)
    for y in (90, 250):
        leaf.line(8, y, 192, y, 10, INK)
    leaf.ring(100, 170, 40, 7, INK)
    leaf.save("film_gate_leaf.png")

    mira = Canvas(100, 220)
    coat = (24, 18, 28)
    mira.circle(50, 30, 17, coat)
    mira.polygon([(50, 12), (80, 30), (20, 30)], coat)  # a hat brim
    mira.polygon([(30, 48), (70, 48), (84, 176), (16, 176)], coat)
    mira.line(40, 176, 38, 214, 11, coat)
    mira.line(60, 176, 62, 214, 11, coat)
    mira.rect(74, 120, 98, 150, (70, 46, 30))  # the tuner's case
    mira.line(78, 120, 76, 80, 7, coat)
    mira.save("film_mira.png")

    clock = Canvas(100, 100)
    clock.circle(50, 50, 47, WALNUT)
    clock.circle(50, 50, 41, CREAM)
    for k in range(12):
        a = k * math.pi / 6
        clock.line(50 + math.cos(a) * 32, 50 + math.sin(a) * 32, 50 + math.cos(a) * 38,
                   50 + math.sin(a) * 38, 3 if k % 3 else 5, INK)
    clock.circle(50, 50, 4, INK)
    clock.save("film_clock.png")

    # The hand fills the upper half only: sprites turn about their centre.
    hand = Canvas(12, 72)
    hand.polygon([(6, 2), (10, 36), (2, 36)], INK)
    hand.save("film_hand.png")

    field = Canvas(640, 140)
    ground(field, 20, (44, 34, 48), 9)
    field.polygon([(290, 20), (350, 20), (560, 140), (80, 140)], (86, 70, 72))
    field.save("film_ground.png")


def main():
    panel()
    button()
    round_button("button_close.png", close_mark)
    round_button("button_settings.png", gear_mark)
    bar()
    coin()
    icon_placeholder()
    dusk(1260, 540, "bg_menu_21.png")
    dusk(960, 540, "bg_menu_16.png")
    dusk(720, 540, "bg_menu_tablet.png")
    dusk(960, 540, "story_lane.png", road=True)
    dawn(960, 540, "end_dawn.png")
    letter()
    story_pages()
    film_pieces()


if __name__ == "__main__":
    main()
