#!/usr/bin/env python3
"""Draws the hint pictures from the game's own art and scene: the room's background around
the place, the objects of the room as the house template lays them out, a ring round the
object the hint is about, and the item's icon on a card beside it (for a using hint, with an
arrow from the card to the ring). The puzzle hints are the game's own solved views, drawn by
make_puzzle_hint_art.py.

    python3 content/art/hints/make_hint_art.py

Places come from templates/gameplay/house.template.json, so the pictures follow the house;
run it again when furniture moves. An object not yet in the house is looked for at the
room's middle, and said so on the output."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from makekit import content_png, read_house  # noqa: E402
import hint_plan  # noqa: E402
from pngdraw import Canvas, hexc  # noqa: E402

W, H = 640, 360          # the picture: the room camera's view, half size
UNIT = 50                # picture pixels per world unit
ROOM_W = 1280            # a room's 25.6 units at UNIT
GOLD = hexc("#ffd23f")
DARK = hexc("#22181e")
CARD = hexc("#f3e6c8")

# What each hint points at: the object whose place it shows.
FINDING = {
    "notebook": "bench", "card_hearts": "path", "hand_hour": "letterbox", "key_greenhouse": "pond",
    "drumstick": "pots", "card_clubs": "coat_cupboard", "key_winding": "mosaic",
    "card_diamonds": "piano_bench", "music_cylinder": "games_box", "card_spades": "bread_bin",
    "hand_minute": "bell_cabinet", "gem_sapphire": "cupboards", "gem_ruby": "hall_clock",
    "cake_knife": "cardrack", "gem_emerald": "cake", "key_stairgate": "sideboard",
    "key_iron": "musicbox_lid", "key_nursery": "chess_table", "scissors": "desk",
    "safe_dial": "painting", "key_small": "portrait", "key_heart": "mobile", "key_star": "drums",
    "key_silver": "toy_chest", "window_hook": "toy_chest", "rope": "sampler", "gear": "gear",
    "crank": "workbench", "spring": "marble_toy", "belt": "clock_rings", "lever": "safe",
    "fuse": "dumbwaiter", "relic_doll": "dumbwaiter", "key_glass": "symbol_wall",
    "pane_violet": "lamps", "pane_amber": "spindles", "pane_green": "mirror",
    "relic_ribbon": "nest", "relic_locket": "lantern",
}
USING = {
    "key_greenhouse": ("yard", "gh_door"), "drumstick": ("nursery", "drums"),
    "card_hearts": ("dining", "cardrack"), "card_clubs": ("dining", "cardrack"),
    "card_diamonds": ("dining", "cardrack"), "card_spades": ("dining", "cardrack"),
    "key_winding": ("parlor", "musicbox"), "music_cylinder": ("parlor", "musicbox"),
    "hand_hour": ("hall", "hall_clock"), "hand_minute": ("hall", "hall_clock"),
    "gem_ruby": ("parlor", "musicbox"), "gem_emerald": ("parlor", "musicbox"),
    "gem_sapphire": ("parlor", "musicbox"), "cake_knife": ("dining", "cake"),
    "key_stairgate": ("hall", "stair_gate"), "key_iron": ("yard", "main_gate"),
    "key_silver": ("yard", "main_gate"), "key_glass": ("yard", "main_gate"),
    "key_nursery": ("landing", "nursery_door"), "scissors": ("library", "painting"),
    "safe_dial": ("workshop", "safe"), "key_small": ("workshop", "workbench"),
    "key_heart": ("nursery", "toy_chest"), "key_star": ("nursery", "toy_chest"),
    "window_hook": ("attic", "skylight"), "rope": ("landing", "attic_hatch"),
    "gear": ("kitchen", "dumbwaiter"), "spring": ("kitchen", "dumbwaiter"),
    "belt": ("kitchen", "dumbwaiter"), "crank": ("workshop", "marble_toy"),
    "lever": ("cellar", "fusebox"), "fuse": ("cellar", "fusebox"),
    "relic_doll": ("shrine", "altar"), "relic_ribbon": ("shrine", "altar"),
    "relic_locket": ("shrine", "altar"), "pane_violet": ("shrine", "lantern"),
    "pane_amber": ("shrine", "lantern"), "pane_green": ("shrine", "lantern"),
}


_rooms = {}


def background(room):
    """The room's picture at UNIT pixels a unit, averaged down from its own size."""
    rel = "art/rooms/%s.png" % room
    if rel not in _rooms:
        w, h, px = content_png(rel)
        c = Canvas(w, h)
        c.px = px
        if w > ROOM_W:
            c = c.shrunk(w // ROOM_W)
        _rooms[rel] = (c.w, c.h, c.px)
    return _rooms[rel]


def blit(canvas, rel, cx, cy, scale):
    """Draws a picture centred at (cx, cy), scaled (nearest pixel), over what is there."""
    w, h, px = content_png(rel)
    dw, dh = max(1, int(w * scale)), max(1, int(h * scale))
    x0, y0 = int(cx - dw / 2), int(cy - dh / 2)
    for y in range(max(0, y0), min(canvas.h, y0 + dh)):
        sy = min(h - 1, int((y - y0) / scale))
        for x in range(max(0, x0), min(canvas.w, x0 + dw)):
            sx = min(w - 1, int((x - x0) / scale))
            i = (sy * w + sx) * 4
            a = px[i + 3]
            if a == 0:
                continue
            j = (y * canvas.w + x) * 4
            if a == 255:
                canvas.px[j:j + 4] = px[i:i + 4]
            else:
                for k in range(3):
                    canvas.px[j + k] = (px[i + k] * a + canvas.px[j + k] * (255 - a)) // 255
                canvas.px[j + 3] = 255


def ring(canvas, cx, cy, r, width, color):
    steps = 90
    for i in range(steps):
        a0, a1 = 2 * math.pi * i / steps, 2 * math.pi * (i + 1) / steps
        canvas.line((cx + r * math.cos(a0), cy + r * math.sin(a0)),
                    (cx + r * math.cos(a1), cy + r * math.sin(a1)), width, color)


# --- the house as the template lays it out ---

def unsolved_look(obj):
    """The picture of an entry that changes once solved: its look as found."""
    for look in obj.get("children", []):
        if look.get("name") == "look":
            for state in look.get("children", []):
                if state.get("name") == "unsolved":
                    return state["components"][0].get("sprite")
    return None


def house():
    doc = read_house()
    rooms = {}
    for room in doc["children"]:
        objects = {}
        for child in room.get("children", []):
            sprite = None
            over = child.get("overrides", {}).get("", {})
            if "SpriteRenderer" in over:
                sprite = over["SpriteRenderer"].get("sprite")
            for c in child.get("components", []):
                if c.get("type") == "SpriteRenderer":
                    sprite = c.get("sprite")
            if sprite is None:
                sprite = unsolved_look(child)
            scale = child.get("scale", 0.7 if "loose_item" in child.get("template", "") else 1)
            objects[child["name"]] = (child.get("position", [0, 0]), sprite, scale)
        rooms[room["name"]] = objects
    return rooms


def to_view(pos, left):
    """World units of the room to the picture's pixels (y down)."""
    return (640 + pos[0] * UNIT - left, 180 - pos[1] * UNIT)


def draw(hint_id, rooms, missing):
    kind, what = hint_plan.subject(hint_id)
    if kind == "hf":
        room, target = hint_plan.FOUND_IN[what], FINDING[what]
    else:
        room, target = USING[what]
    objects = rooms[room]
    if target in objects:
        place = objects[target][0]
    else:
        place = [0, -1.0]
        missing.append("%s: %s not in %s yet" % (hint_id, target, room))
    left = int(min(max(640 + place[0] * UNIT - W / 2, 0), ROOM_W - W))
    bw, bh, bpx = background(room)
    canvas = Canvas(W, H)
    for y in range(H):
        sy = min(bh - 1, y)
        canvas.px[y * W * 4:(y + 1) * W * 4] = bpx[(sy * bw + left) * 4:(sy * bw + left + W) * 4]
    for name, (pos, sprite, scale) in objects.items():
        if sprite:
            x, y = to_view(pos, left)
            blit(canvas, sprite, x, y, 0.5 * scale)
    tx, ty = to_view(place, left)
    ring(canvas, tx, ty, 58, 9, DARK)
    ring(canvas, tx, ty, 58, 5, GOLD)
    # The card on the side away from the ring.
    cx = 92 if tx > W / 2 else W - 92
    cy = 92
    canvas.box(cx - 70, cy - 70, cx + 70, cy + 70, CARD, width=6, radius=18)
    blit(canvas, "art/items/%s.png" % what, cx, cy, 0.85)
    if kind == "hu":
        sx, sy = cx + (78 if cx < tx else -78), cy + 40
        ex, ey = tx + (-64 if cx < tx else 64), ty - 30
        canvas.line((sx, sy), (ex, ey), 12, DARK)
        canvas.line((sx, sy), (ex, ey), 6, GOLD)
        ang = math.atan2(ey - sy, ex - sx)
        head = [(ex + 26 * math.cos(ang), ey + 26 * math.sin(ang)),
                (ex + 18 * math.cos(ang + 2.3), ey + 18 * math.sin(ang + 2.3)),
                (ex + 18 * math.cos(ang - 2.3), ey + 18 * math.sin(ang - 2.3))]
        canvas.shape(head, GOLD, width=4)
    canvas.save(os.path.join(HERE, hint_id + ".png"))


def placeholder():
    """The picture area before a hint is shown: a dark card with a bulb."""
    canvas = Canvas(W, H, hexc("#2a1c24"))
    canvas.blob(W / 2, H / 2 - 20, 70, 76, hexc("#ffd23f"), width=8)
    canvas.box(W / 2 - 34, H / 2 + 52, W / 2 + 34, H / 2 + 96, hexc("#b8a07a"), width=8, radius=8)
    for i in range(8):
        a = math.pi * (0.9 + 1.2 * i / 7)
        canvas.line((W / 2 + 100 * math.cos(a), H / 2 - 20 + 100 * math.sin(a)),
                    (W / 2 + 130 * math.cos(a), H / 2 - 20 + 130 * math.sin(a)), 8, hexc("#ffd23f"))
    canvas.save(os.path.join(HERE, "empty.png"))


def main():
    rooms = house()
    missing = []
    only = set(sys.argv[1:])
    for hint_id in hint_plan.ORDER:
        if hint_plan.subject(hint_id)[0] == "hp":
            continue
        if not only or hint_id in only:
            draw(hint_id, rooms, missing)
    placeholder()
    for line in missing:
        print("placed at the room's middle: " + line)
    print("hint pictures in %s" % HERE)


if __name__ == "__main__":
    main()
