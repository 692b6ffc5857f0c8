#!/usr/bin/env python3
"""Draws the backdrop of every close-up and puzzle view: the room's own painting around the
thing the view looks at, with the furniture and props that stand around it (as the house
template lays them out), twice as close and dimmed, so a board sits in its room instead of
on a bare dark ground (art/rooms/closeup/<view>.png). Each is 20 x 7.2 units of its view
(wide enough for a 2340 x 1080 phone), saved at 50 pixels to the unit and drawn at twice
that size: a soft, out-of-focus look behind the sharp board.

    python3 content/art/rooms/make_closeup_backdrops.py
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from makekit import content_png, read_house  # noqa: E402

import make_rooms  # noqa: E402
import scenery  # noqa: E402
from pngdraw import FineCanvas  # noqa: E402

OUT = os.path.join(HERE, "closeup")
ZOOM = 2.0
PAINTER_PER_UNIT = make_rooms.W / 25.6  # painter coordinates to a room unit
VIEW_W, VIEW_H = 20.0, 7.2  # view units the backdrop covers
PIXELS = 50  # saved pixels to a view unit
DIM = 0.42
TOUCH = 0.05  # room units apart that still count as resting on the thing looked at

# Close-ups that are not puzzle views: (room, x, y) of what they look at.
CLOSE_UPS = {"letterbox": ("yard", -2.6, -1.1)}


class Window(FineCanvas):
    """A FineCanvas showing only the painter-coordinate window from (x0, y0)."""

    def __init__(self, x0, y0, width, height, per):
        super().__init__(width, height, factor=2, scale=per)
        self.x0, self.y0 = x0, y0

    def rect(self, x0, y0, x1, y1, color):
        super().rect(x0 - self.x0, y0 - self.y0, x1 - self.x0, y1 - self.y0, color)

    def poly(self, points, color):
        super().poly([(x - self.x0, y - self.y0) for x, y in points], color)

    def ellipse(self, cx, cy, rx, ry, color):
        super().ellipse(cx - self.x0, cy - self.y0, rx, ry, color)


def furniture():
    """room: [(sorting order, x, y, picture)] of what stands in each room as the house
    template lays it out: the objects' own pictures (a closet's shut look, a door's leaf),
    back to front."""
    doc = read_house()
    rooms = {}
    for room in doc["children"]:
        placed = []
        for obj in room.get("children", []):
            if obj.get("active") is False:
                continue
            x, y = obj.get("position", [0, 0])[:2]
            for where, found in _pictures(obj):
                placed.append((found.get("sortingOrder", 0), x + where[0], y + where[1],
                               found["sprite"], obj["name"]))
        rooms[room["name"]] = sorted(placed, key=lambda p: p[0])
    return rooms


def _pictures(obj):
    """The pictures an object shows as first found, with their offsets: its own sprite, a
    template's overridden one, and a shut closet's look."""
    for c in obj.get("components", []):
        if c.get("type") == "SpriteRenderer" and c.get("sprite"):
            yield (0, 0), c
    over = obj.get("overrides", {}).get("", {}).get("SpriteRenderer")
    if over and over.get("sprite"):
        yield (0, 0), over
    for child in obj.get("children", []):
        if child.get("active") is False or child.get("name") in ("open", "solved", "cam"):
            continue
        if child.get("name") in ("closed", "look", "unsolved") or "Closet" in str(
                [c.get("type") for c in child.get("components", [])]):
            cx, cy = child.get("position", [0, 0])[:2]
            for (gx, gy), found in _pictures(child):
                yield (cx + gx, cy + gy), found


def _box(x, y, rel):
    """The room box a picture covers centred at (x, y)."""
    w, h, _ = content_png(rel)
    return x - w / 200, y - h / 200, x + w / 200, y + h / 200


def blit(out, rel, cx, cy):
    """A picture of content/ (100 pixels to the unit, as the backdrop) centred at (cx, cy)."""
    w, h, px = content_png(rel)
    x0, y0 = int(round(cx - w / 2)), int(round(cy - h / 2))
    for y in range(max(0, y0), min(out.h, y0 + h)):
        for x in range(max(0, x0), min(out.w, x0 + w)):
            i = ((y - y0) * w + (x - x0)) * 4
            a = px[i + 3]
            if a == 0:
                continue
            j = (y * out.w + x) * 4
            for k in range(3):
                out.px[j + k] = (px[i + k] * a + out.px[j + k] * (255 - a)) // 255
            out.px[j + 3] = 255


def random_states():
    """The random state each room's painting starts from in make_rooms.py, so a backdrop's
    books and stars are the room's own."""
    random.seed(7)
    states = {}
    for name, paint in make_rooms.ROOMS.items():
        states[name] = random.getstate()
        paint(Window(-10000, -10000, 1, 1, 1))  # everything falls outside: only the draws
    return states


def backdrop(room, x, y, states, placed, leave_out):
    w = VIEW_W / ZOOM * PAINTER_PER_UNIT
    h = VIEW_H / ZOOM * PAINTER_PER_UNIT
    cx = min(max(make_rooms.W / 2 + x * PAINTER_PER_UNIT, w / 2), make_rooms.W - w / 2)
    cy = min(max(make_rooms.H / 2 - y * PAINTER_PER_UNIT, h / 2), make_rooms.H - h / 2)
    per = round(PIXELS * VIEW_W / w)  # saved pixels per painter unit
    c = Window(cx - w / 2, cy - h / 2, int(w), int(h), per)
    random.setstate(states[room])
    make_rooms.ROOMS[room](c)
    out = c.coarse()
    # The room's furniture around it; the thing itself (what its entry puts there, and what
    # stands on it or touches it, its clue too) is the sharp board in front.
    assert per * PAINTER_PER_UNIT == 100, "pictures are 100 pixels to the unit"
    boxes = [_box(fx, fy, sprite) for _, fx, fy, sprite, name in placed if name in leave_out]
    for _, fx, fy, sprite, name in placed:
        a = _box(fx, fy, sprite)
        on_it = any(a[0] < b[2] + TOUCH and b[0] < a[2] + TOUCH and a[1] < b[3] + TOUCH and
                    b[1] < a[3] + TOUCH for b in boxes)
        if name not in leave_out and not on_it:
            blit(out, sprite, (make_rooms.W / 2 + fx * PAINTER_PER_UNIT - (cx - w / 2)) * per,
                 (make_rooms.H / 2 - fy * PAINTER_PER_UNIT - (cy - h / 2)) * per)
    table = bytes(int(v * DIM) for v in range(256))
    px = bytearray(bytes(out.px).translate(table))
    px[3::4] = b"\xff" * (len(px) // 4)
    out.px = px
    return out


def main():
    states = random_states()
    rooms = furniture()
    targets = {name: (room, x, y, {name}) for name, (room, x, y) in CLOSE_UPS.items()}
    for puzzle, module in zip(scenery.PUZZLES, scenery.puzzle_modules()):
        entry = module.entry()
        at = next(o["position"] for o in entry if o.get("position"))
        targets[puzzle] = (module.ROOM, at[0], at[1], {o.get("name") for o in entry})
    os.makedirs(OUT, exist_ok=True)
    for name, (room, x, y, thing) in targets.items():
        backdrop(room, x, y, states, rooms[room], thing).save(os.path.join(OUT, name + ".png"))
    print("%d close-up backdrops in %s" % (len(targets), OUT))


if __name__ == "__main__":
    main()
