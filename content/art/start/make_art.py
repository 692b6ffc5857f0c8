#!/usr/bin/env python3
"""Draws the art of the Start scene: a dusk sky, the old house, a moon, a bare tree,
an iron fence and a button. Standard library only; run it again after changing a picture:

    python3 content/art/start/make_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)
from artkit import clamp, cover, mix  # noqa: E402
from mediafile import write_png  # noqa: E402


def write_picture(name, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255, y = 0 at the top row."""
    rgba = bytearray()
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixel(x, y)
            rgba += bytes((clamp(r), clamp(g), clamp(b), clamp(a)))
    write_png(os.path.join(HERE, name), width, height, rgba)


def scatter(x, y):
    """A fixed pseudo-random number in [0, 1) for a pixel (an integer hash, no pattern)."""
    h = (x * 374761393 + y * 668265263 + 0x9E3779B9) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000)


# --- sky: a dusk gradient, deep violet above, ember orange at the horizon ---------------
def sky(x, y):
    t = y / 179.0
    top, mid, low = (22, 18, 48), (74, 44, 88), (214, 120, 72)
    c = mix(top, mid, t / 0.65) if t < 0.65 else mix(mid, low, (t - 0.65) / 0.35)
    # a few fixed stars in the upper sky
    if t < 0.45 and scatter(x, y) < 0.0025:
        c = mix(c, (255, 250, 230), 0.8)
    return (*c, 255)


# --- moon: a pale disc with a soft glow ---------------------------------------------------
def moon(x, y):
    cx = cy = 47.5
    d = math.hypot(x - cx, y - cy)
    disc = cover(28 - d)
    glow = max(0.0, 1.0 - (d - 28) / 20.0) ** 2 * 0.35 if d > 28 else 0.0
    crater = 0.12 if math.hypot(x - 38, y - 40) < 6 or math.hypot(x - 55, y - 58) < 4 else 0.0
    if disc > 0:
        c = mix((250, 244, 214), (200, 196, 170), crater / 0.12 * 0.5 if crater else 0)
        return (*c, 255 * max(disc, glow))
    return (250, 240, 200, 255 * glow)


# --- house: a tall silhouette with a gable roof, a tower and lit windows ------------------
def inside_house(x, y):
    # body 40..216 wide, 96..255 high (y from the top)
    if 40 <= x < 216 and 110 <= y < 256:
        return True
    # main roof: a triangle over the body
    if 96 - 0 <= y < 110 + 1 and abs(x - 128) <= (y - 40) * 1.3:
        return True
    if 40 <= y < 110 and abs(x - 128) <= (y - 40) * 1.3 and 30 <= x < 226:
        return True
    # tower on the left with a spire
    if 52 <= x < 92 and 60 <= y < 256:
        return True
    if 14 <= y < 60 and abs(x - 72) <= (y - 14) * 0.45:
        return True
    # chimney
    if 170 <= x < 184 and 50 <= y < 90:
        return True
    return False


WINDOWS = [(64, 80, 16, 22), (110, 130, 20, 28), (150, 130, 20, 28), (64, 140, 16, 24),
           (110, 186, 20, 28), (186, 186, 20, 28), (186, 130, 20, 28)]
DOOR = (146, 206, 26, 50)


def house(x, y):
    if not inside_house(x, y):
        return (0, 0, 0, 0)
    wall = (30, 24, 36)
    for wx, wy, ww, wh in WINDOWS:
        if wx <= x < wx + ww and wy <= y < wy + wh:
            # mullions split each window in four
            if x == wx + ww // 2 or y == wy + wh // 2:
                return (*wall, 255)
            glow = 1.0 - (y - wy) / (wh * 2.0)
            return (*mix((150, 90, 30), (255, 200, 110), glow), 255)
    dx, dy, dw, dh = DOOR
    if dx <= x < dx + dw and dy <= y < dy + dh:
        return (58, 36, 28, 255)
    # faint clapboard lines
    shade = 6 if y % 8 == 0 else 0
    return (wall[0] + shade, wall[1] + shade, wall[2] + shade, 255)


# --- tree: a bare trunk with forking branches, drawn as thick line segments ---------------
def branches():
    segs = []

    def grow(x, y, angle, length, width, depth):
        x2 = x + math.cos(angle) * length
        y2 = y - math.sin(angle) * length
        segs.append((x, y, x2, y2, width))
        if depth == 0:
            return
        grow(x2, y2, angle + 0.45, length * 0.72, width * 0.65, depth - 1)
        grow(x2, y2, angle - 0.38, length * 0.68, width * 0.65, depth - 1)

    grow(64, 200, math.pi / 2, 52, 11, 5)
    return segs


TREE = branches()


def tree(x, y):
    best = 0.0
    for x1, y1, x2, y2, w in TREE:
        vx, vy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * vx + (y - y1) * vy) / (vx * vx + vy * vy)))
        d = math.hypot(x - (x1 + vx * t), y - (y1 + vy * t))
        best = max(best, cover(w / 2 - d))
        if best >= 1.0:
            break
    return (18, 14, 22, 255 * best)


# --- fence: iron railings with spear tips, tiles side by side ------------------------------
def fence(x, y):
    # bars every 16 px, two rails
    local = x % 16
    bar = 6 <= local < 10 and y >= 12
    tip = y < 12 and abs(local - 8) <= (y - 2) * 0.3 and y >= 2
    rail = 20 <= y < 24 or 52 <= y < 56
    if bar or tip or rail:
        return (12, 10, 16, 255)
    return (0, 0, 0, 0)


# --- ground: dark earth with a ragged grass edge along the top -----------------------------
def ground(x, y):
    edge = 3 + int(scatter(x, 7) * 5)
    if y < edge:
        return (0, 0, 0, 0)
    shade = 4 * scatter(x // 3, y // 3)
    return (13 + shade, 10 + shade, 18 + shade, 255)


# --- button: a rounded plate with a rim; tinted by the button's colours --------------------
def button(x, y):
    w, h, r = 320, 88, 24
    # distance inside a rounded rectangle
    qx = abs(x + 0.5 - w / 2) - (w / 2 - r)
    qy = abs(y + 0.5 - h / 2) - (h / 2 - r)
    outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    edge = cover(-outside)
    if edge <= 0:
        return (0, 0, 0, 0)
    rim = -outside < 4
    c = (236, 226, 206) if rim else mix((214, 196, 168), (170, 146, 116), y / h)
    return (*c, 255 * edge)


def main():
    write_picture("sky.png", 320, 180, sky)
    write_picture("moon.png", 96, 96, moon)
    write_picture("house.png", 256, 256, house)
    write_picture("tree.png", 128, 200, tree)
    write_picture("fence.png", 256, 64, fence)
    write_picture("ground.png", 320, 48, ground)
    write_picture("button.png", 320, 88, button)


if __name__ == "__main__":
    main()
