#!/usr/bin/env python3
"""Writes the templates the gameplay scene is made of:

    room.template.json          a room with its camera, Mira, her walking limits and sounds
    passage.template.json       a tappable way into another room
    loose_item.template.json    an item lying in a room
    button.template.json        a round screen button
    slot.template.json          an inventory slot
    map_room.template.json      a room on the map, with its "red" marker and its "lock"
    house.template.json         the room manager and the thirteen rooms
    gameplay_ui.template.json   the screen: button sets, inventory bar, note board, map
    notebook.template.json      Mira's notebook and its four pages
    tap_effects.template.json   the pool of tap rings
    controller.template.json    MainCode_Gameplay, wired to all of the above
    item_manager.template.json  the item registries, for the first scene (they persist)

    python3 content/templates/gameplay/make_gameplay.py

The scene (scenes/Gameplay.scene.json) instantiates the last-but-one six. Every passage is a
plain way through for now, also where a key, a puzzle or the lit cellar will be needed: the
doors themselves come with the scenery and take these objects' names and places.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)
import hint_plan  # noqa: E402
import scenery  # noqa: E402
T = "templates/gameplay/"
FONT = "fonts/DejaVuSans.ttf"
CREAM = "#f3e6c8"
SAFE = {"type": "SafeAreaFitter"}

# The rooms in the order of the room list (their iIndex, which the player record stores).
ROOMS = [
    # name, label on the map, fades through black, clip when entered
    ("yard", "Yard", True, None),
    ("hall", "Hall", True, "audio/gameplay/clock_tick.wav"),
    ("parlor", "Parlor", False, None),
    ("dining", "Dining room", False, None),
    ("kitchen", "Kitchen", True, "audio/gameplay/clock_tick.wav"),
    ("greenhouse", "Greenhouse", False, None),
    ("library", "Library", False, None),
    ("landing", "Landing", True, None),
    ("nursery", "Nursery", False, "audio/gameplay/clock_tick.wav"),
    ("workshop", "Workshop", False, "audio/gameplay/clock_tick.wav"),
    ("attic", "Attic", True, None),
    ("cellar", "Cellar", True, None),
    ("shrine", "?", True, None),
]

# Where Mira stops walking left, where the template's -6.4 would leave the room's camera
# resting with a door or a puzzle at x = 0 at the screen's right edge, under the inventory bar.
# The landing's stays far enough left for her to walk into the ghost's zone.
LEFT_LIMIT = {"yard": -5.0, "hall": -5.0, "greenhouse": -5.0, "library": -5.0, "landing": -5.8}

# Where Mira first stands, where it is not x = 0: clear of every clue and thing to tap.
ARRIVAL = {"dining": -1.0, "greenhouse": -2.0, "landing": 2.0, "nursery": -1.0,
           "workshop": 1.5, "attic": -1.0, "shrine": 1.75}

# Sprite sizes in units (pictures are 100 pixels to the unit).
SIZES = {"door": (1.2, 2.4), "arch": (1.6, 2.4), "stairs_up": (1.6, 2.4),
         "stairs_down": (1.6, 2.4), "hatch": (1.6, 0.8), "ladder": (1.0, 2.8),
         "stair_gate": (1.2, 2.4)}

# Passages: (object name, picture, x, y, target room, or None for a picture without a tap).
# Every door is a plain way through until the doors with their keys and puzzles replace
# these objects, which keep the doors' names and places.
PASSAGES = {
    "yard": [("front_door", "door_wood", 0, -1.2, "hall"),
             ("gh_door", "door_glass", 9.5, -1.2, "greenhouse")],
    "greenhouse": [("gh_out", "door_glass", -9.5, -1.2, "yard")],
    "hall": [("hall_door", "door_wood", 0, -1.2, "yard"),
             ("parlor_door", "door_green", -6.5, -1.2, "parlor"),
             ("arch", "arch", 6.5, -1.2, "dining"),
             ("library_door", "door_library", -10.5, -1.2, "library"),
             ("stair_gate", "stair_gate", 10.5, -1.2, "landing")],
    "parlor": [("parlor_door", "door_green", 8.5, -1.2, "hall")],
    "dining": [("arch", "arch", -8.5, -1.2, "hall"),
               ("swing_door", "door_wood", 8.5, -1.2, "kitchen")],
    "kitchen": [("swing_door", "door_wood", -8.5, -1.2, "dining"),
                ("cellar_door", "door_cellar", 9.5, -1.2, "cellar")],
    "library": [("library_out", "door_library", 9.5, -1.2, "hall")],
    "landing": [("stairs_down", "stairs_down", -9.5, -1.2, "hall"),
                ("nursery_door", "door_nursery", -3.5, -1.2, "nursery"),
                ("workshop_door", "door_workshop", 3.5, -1.2, "workshop"),
                ("attic_hatch", "hatch", 8.5, 3.0, "attic")],
    "nursery": [("nursery_out", "door_nursery", -9.5, -1.2, "landing")],
    "workshop": [("workshop_out", "door_workshop", -9.5, -1.2, "landing")],
    "attic": [("ladder_down", "ladder", -8.5, -1.0, "landing")],
    "cellar": [("cellar_steps", "stairs_up", -9.5, -1.2, "kitchen"),
               ("shrine_door", "door_cellar", 9.5, -1.2, "shrine")],
    "shrine": [("shrine_steps", "stairs_up", -9.5, -1.2, "cellar")],
}

HINTS_IN_ROOM = hint_plan.room_lists()

# Items lying in the rooms: (object name, item id, x, y).
LOOSE = {
    "yard": [("bench", "notebook", -5.2, -0.75), ("path", "card_hearts", -1.3, -2.3)],
    # Under the dust sheet, which the attic's drag moves aside.
    "attic": [("gear", "gear", 4.0, -2.05)],
}

NOTEBOOK_PAGES = [
    ('Heron Lane, spring 1931\n\nMy dear Mira, the house will not let me go. Come and tune it.\n\nTobias Crane',
     'His hand, three weeks after his funeral.\n\nThe gate slammed behind me and every clock in the house began to tick.', None),
    ('How to get on\n\nTap a thing to look closer, tap again to open it. What you take goes to the bar on the right.',
     'Tap an item to choose it, then tap what needs it.\n\nThe map knows every room you have been in. The bulb sells a hint.', None),
    ('The gate\n\nThree locks hold it: iron, silver and glass. A bar, a crescent and a teardrop.',
     '', ('art/gameplay/page_locks.png', 2.9, 0.2)),
    ("Tobias's numbers\n\nEvery row, every column and every box makes 45.",
     '', ('art/gameplay/page_grid.png', 2.9, 0.2)),
    # Written as the story reaches them: (left, right, picture, needs), where needs names a
    # room entered, an item found or a puzzle solved.
    ('The hall\n\nEvery clock in the house ticks the same second. None of them is wound.',
     'By the stairs, a photo: Tobias, Marta and little Lise, 1911.', None, {'strRoom': 'hall'}),
    ("The winding key\n\nBehind the mosaic's tile, once the rose stood whole and pointed north.",
     'A music box in the parlor waits for a key and a cylinder.', None, {'strPuzzleId': 'p_mosaic'}),
    ("Lise's nursery\n\nHer toys wait where she left them. Her clock stopped at a quarter past seven.",
     '', None, {'strRoom': 'nursery'}),
    ('His workshop\n\nMusic boxes on every shelf, his mark on each: a house drawn in one line.',
     'Twenty years of work, and every clock still wound to one evening.', None, {'strRoom': 'workshop'}),
    ('The cellar\n\nCold and green below the kitchen. The fuses are gone, and something is painted on the wall.',
     '', None, {'strRoom': 'cellar'}),
    ('The third key\n\nIron, silver and glass: all three are mine. The gate can open at dawn.',
     '', ('art/gameplay/page_locks.png', 2.9, 0.2), {'strItemId': 'key_glass'}),
    ("Lise's shrine\n\nWinter 1913. The pond froze early, and she went out for her paper boat.",
     "Her doll, her ribbon, her mother's locket.", None, {'strRoom': 'shrine'}),
]


def write(name, doc, note):
    path = os.path.join(HERE, name)
    with open(path, "w") as f:
        f.write("// " + note + " Written by make_gameplay.py.\n")
        json.dump(doc, f, indent=2)
        f.write("\n")


def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor,
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def sprite(path, order=0, **more):
    d = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    d.update(more)
    return d


def text(content, size, anchor="MiddleCenter", colour=CREAM):
    return {"type": "Text", "text": content, "font": FONT, "fontSize": size, "alignment": anchor,
            "color": colour, "raycastTarget": False}


def one_shot_hide(after):
    """An animator that hides its object `after` seconds each time it is shown."""
    return {"type": "Animator",
            "states": [{"name": "show", "loop": False, "tracks": [
                {"target": "", "property": "active",
                 "keys": [{"time": 0, "active": True}, {"time": after, "active": False}]}]}]}


def letterbox():
    """The yard's letterbox: a tap zooms in on it, the zoom set's back button leaves.

    Its close-up (camera and picture) stands far above the room, out of the room's view."""
    return {
        "name": "letterbox", "position": [-2.6, -1.1],
        "components": [sprite("art/gameplay/letterbox.png", 2),
                       {"type": "BoxCollider2D", "size": [1.0, 1.6]},
                       # In its close-up a tap on the box itself lifts or drops the flap.
                       {"type": "CabinetWithNothing",
                        "thisItemCameraControl": {"thisItemCamera": "cam"},
                        "auTouching": "audio/gameplay/page.wav",
                        "thisCloset": "flap/cl_letterbox"}],
        "children": [
            scenery.zoom_camera("cam", 1.4, "#1b1420", (0, 50)),
            scenery.closeup_backdrop("letterbox", 1.4, (0, 50)),
            {"name": "closeup", "position": [0, 50],
             "components": [sprite("art/gameplay/letterbox_close.png", 0)]},
            # Tapping the slot in the close-up lifts or drops its flap.
            scenery.letterbox_flap([0, 50.35])]}


# --- small templates ---

def room_template():
    walk = [{"time": 0, "value": [0, 0, 0]}, {"time": 0.22, "value": [0, 0.07, 0]},
            {"time": 0.45, "value": [0, 0, 0]}]
    return {
        "name": "Room", "active": False,
        "components": [{"type": "Room", "thisObj": ".", "thisCharacter": "mira",
                        "thisRoomCamera": "cam"}],
        "children": [
            # 3840 x 1080 pictures over 25.6 x 7.2 units: a 1080-pixel screen shows them 1:1.
            {"name": "background", "scale": round(2 / 3, 7),
             "components": [sprite(None, -100)]},
            scenery.camera("cam", "character_room_camera", 3.6, 1, "#0c0810",
                           more=[{"type": "MoveCamera", "thisCharacter": "../mira",
                                  "thisBackground": "../background"}]),
            {"name": "left", "position": [-6.4, -1.4]},
            {"name": "right", "position": [6.4, -1.4]},
            {"name": "mira", "position": [0, -1.4], "layer": "NoTap",
             "components": [
                 # A body for the film zones; on NoTap, so she never stands in a tap's way.
                 {"type": "BoxCollider2D", "size": [0.8, 1.9]},
                 {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                 {"type": "Character", "thisObj": ".", "fSpeed": 2.5, "thisBody": "body",
                  "thisAnimator": ".", "thisLimiSpaceLeft": "../left",
                  "thisLimiSpaceRight": "../right", "objSoundBreath": "breath",
                  "objSoundWalk": "walk"},
                 {"type": "Animator",
                  "parameters": [{"name": "move", "type": "bool"}],
                  "states": [{"name": "idle", "tracks": [
                                 {"target": "body", "property": "position", "keys": walk[:1]},
                                 {"target": "body", "property": "sprite", "keys": [
                                     {"time": 0, "sprite": "art/gameplay/mira.png"}]}]},
                             {"name": "walk", "tracks": [
                                 {"target": "body", "property": "position", "keys": walk},
                                 # A step every half stride, one frame each quarter.
                                 {"target": "body", "property": "sprite", "keys": [
                                     {"time": 0.1125 * i,
                                      "sprite": "art/gameplay/mira_walk_%d.png" % (i % 4)}
                                     for i in range(5)]}]}],
                  "transitions": [
                      {"from": "idle", "to": "walk",
                       "conditions": [{"parameter": "move", "mode": "if"}]},
                      {"from": "walk", "to": "idle",
                       "conditions": [{"parameter": "move", "mode": "ifNot"}]}]}],
             "children": [
                 {"name": "body", "components": [sprite("art/gameplay/mira.png", 10)]},
                 {"name": "breath", "components": [
                     {"type": "AudioSource", "clip": "audio/gameplay/breath.wav", "loop": True,
                      "volume": 0.3},
                     {"type": "UnitAudioSource", "thisAudioSource": "."}]},
                 {"name": "walk", "active": False, "components": [
                     {"type": "AudioSource", "clip": "audio/gameplay/footsteps.wav",
                      "loop": True, "volume": 0.6},
                     {"type": "UnitAudioSource", "thisAudioSource": "."}]}]},
        ],
    }


def passage_template():
    w, h = SIZES["door"]
    return {"name": "Passage",
            "components": [sprite("art/rooms/door_wood.png", -10),
                           {"type": "BoxCollider2D", "size": [w, h]},
                           {"type": "ItemToGoToRoom"}]}


def loose_item_template():
    return {"name": "Item", "scale": 0.7,
            "components": [sprite(None, 5), {"type": "BoxCollider2D", "size": [1.28, 1.28]},
                           {"type": "CollectionItem"}]}


def button_template():
    return {"name": "Button",
            "components": [rect([0, 1], [90, -90], [120, 120]),
                           {"type": "Image", "sprite": "art/gameplay/button_hint.png"},
                           {"type": "Button", "pressedColor": "#c9b48f"}]}


def slot_template():
    return {"name": "Slot",
            "components": [rect([1, 0.5], [-90, 0], [116, 116]),
                           {"type": "Image", "sprite": "art/gameplay/slot.png"},
                           {"type": "Button", "pressedColor": "#c9b48f"},
                           {"type": "CollectionItemButton", "isDontDestroy": True}],
            "children": [{"name": "icon",
                          "components": [{"type": "RectTransform", "sizeDelta": [92, 92]},
                                         {"type": "Image", "raycastTarget": False,
                                          "preserveAspect": True, "color": "#00000000"}]},
                         # Shown while the item is chosen.
                         {"name": "chosen", "active": False,
                          "components": [{"type": "RectTransform", "sizeDelta": [132, 132]},
                                         {"type": "Image", "raycastTarget": False,
                                          "sprite": "art/gameplay/slot_chosen.png"}]}]}


def map_room_template():
    return {"name": "MapRoom",
            "components": [rect([0.5, 0.5], [0, 0], [220, 110]),
                           {"type": "Image", "sprite": "art/gameplay/map_room.png"},
                           {"type": "Button", "pressedColor": "#c9b48f"}],
            "children": [
                {"name": "label",
                 "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                 "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                text("", 30, colour="#3a2a44")]},
                {"name": "red", "active": False,
                 "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                 "anchorMax": [1, 1], "sizeDelta": [10, 10]},
                                {"type": "Image", "sprite": "art/gameplay/map_red.png",
                                 "raycastTarget": False}]},
                {"name": "lock", "active": False,
                 "components": [rect([1, 1], [-14, -14], [48, 56]),
                                {"type": "Image", "sprite": "art/gameplay/map_unvisited.png",
                                 "raycastTarget": False}]}]}


# --- the house ---

def house():
    scenery.puzzle_modules()  # the door puzzles' doors join scenery.DOORS
    rooms = []
    for i, (name, _, fades, clip) in enumerate(ROOMS):
        children = []
        for (obj, picture, x, y, target) in PASSAGES.get(name, []):
            kind = picture if picture in SIZES else "door"
            w, h = SIZES[kind]
            if target is None:
                children.append({"name": obj, "position": [x, y],
                                 "components": [sprite("art/rooms/%s.png" % picture, -10)]})
            elif obj in scenery.DOORS:
                children.append(scenery.door(obj, picture, x, y, (w, h), target,
                                             scenery.DOORS[obj]))
            else:
                children.append({
                    "template": T + "passage.template.json", "name": obj, "position": [x, y],
                    "overrides": {"": {
                        "SpriteRenderer": {"sprite": "art/rooms/%s.png" % picture},
                        "BoxCollider2D": {"size": [w, h]},
                        "ItemToGoToRoom": {"thisTargetRoom": "/Rooms/" + target}}}})
        for (obj, item, x, y) in LOOSE.get(name, []):
            children.append({
                "template": T + "loose_item.template.json", "name": obj, "position": [x, y],
                "overrides": {"": {"SpriteRenderer": {"sprite": "art/items/%s.png" % item},
                                   "CollectionItem": {"_data": "items/%s.item.json" % item}}}})
        children.extend(scenery.room_objects(name))
        if name == "yard":
            children.append(letterbox())
        if name == "attic":
            children.extend(scenery.dust_sheet_rail(4.0, -1.75))
            children.append(scenery.dust_sheet(4.0, -1.75))
        room = {"template": T + "room.template.json", "name": name, "position": [i * 40, 0],
                "overrides": {"": {"Room": {"isRequireFaceEff": fades, "auActive": clip}},
                              "background": {"SpriteRenderer": {"sprite": "art/rooms/%s.png" % name}}},
                # Its items' finding hints and its puzzles' hints, in walkthrough order.
                "components": [{"type": "TheHintsInRoom", "ListHintsData": [
                    "hints/%s.hint.json" % h for h in HINTS_IN_ROOM.get(name, [])]}],
                "children": children}
        if name in LEFT_LIMIT:
            room["overrides"]["left"] = {"position": [LEFT_LIMIT[name], -1.4]}
        if name in ARRIVAL:
            room["overrides"]["mira"] = {"position": [ARRIVAL[name], -1.4]}
        rooms.append(room)
    views = scenery.extra_rooms(len(ROOMS))
    rooms.extend(views)
    return {"name": "Rooms",
            "components": [{"type": "TheRoomManager",
                            "ListAllRoom": [r[0] for r in ROOMS] + [v["name"] for v in views],
                            "thisStartingRoom": "yard"}],
            "children": rooms}


# --- the screen ---

def button(name, picture, anchor, pos, more=None):
    d = {"template": T + "button.template.json", "name": name,
         "overrides": {"": {"RectTransform": {"anchorMin": anchor, "anchorMax": anchor,
                                              "anchoredPosition": pos},
                            "Image": {"sprite": "art/gameplay/%s.png" % picture}}}}
    if more:
        d["overrides"][""].update(more)
    return d


def arrow(name, right, anchor, pos):
    calls = lambda method: [{"target": ".", "component": "ButtonControllerCharacter",
                             "method": method}]
    d = button(name, "arrow_right" if right else "arrow_left", anchor, pos,
               {"Button": {"onPress": calls("Move"), "onRelease": calls("Stop")}})
    d["overrides"][""]["RectTransform"]["sizeDelta"] = [140, 140]
    d["components"] = [{"type": "ButtonControllerCharacter", "isMoveRight": right}]
    return d


def gold_display():
    """The balance beside the hint button; a tap on it opens the shop."""
    return {"name": "Gold",
            # Wide enough for five digits on one line (debug mode's 10000).
            "components": [rect([0, 1], [440, -90], [240, 96]),
                           {"type": "Image", "sprite": "art/gameplay/board.png"},
                           {"type": "Button", "pressedColor": "#c9b48f"},
                           {"type": "GemBoard", "buThis": ".", "txtValue": "Value"}],
            "children": [
                {"name": "Coin", "components": [rect([0, 0.5], [44, 0], [64, 64]),
                                                {"type": "Image", "sprite": "art/shell/coin.png",
                                                 "raycastTarget": False}]},
                {"name": "Value", "components": [rect([0, 0.5], [154, 0], [150, 80]),
                                                 text("0", 44, "MiddleLeft")]}]}


def more_sign(name, mark, pivot, anchor, pos):
    sign = text(mark, 72, colour="#f3e6c8b0")
    return {"name": name, "active": False,
            "components": [rect(anchor, pos, [80, 120], pivot), sign]}


SLOT_COUNT = 7
SLOT_TOP = 320
SLOT_STEP = 125


def gameplay_ui():
    slots = []
    for i in range(SLOT_COUNT):
        slots.append({"template": T + "slot.template.json", "name": "Slot%d" % i,
                      "overrides": {"": {"RectTransform": {
                          "anchoredPosition": [-90, SLOT_TOP - i * SLOT_STEP]}}}})
    slots.append({"template": T + "slot.template.json", "name": "SlotMore", "active": False,
                  "overrides": {"": {"RectTransform": {"anchoredPosition": [-220, SLOT_TOP]},
                                     "CollectionItemButton": {"isDontDestroy": False}}}})
    # Past seven items the bar pages: this turn stands in the last slot's place.
    last = SLOT_TOP - (SLOT_COUNT - 1) * SLOT_STEP
    slots.append({"name": "Page", "active": False,
                  "components": [rect([1, 0.5], [-90, last], [116, 116]),
                                 {"type": "Image", "sprite": "art/gameplay/slot.png"},
                                 {"type": "Button", "pressedColor": "#c9b48f"}],
                  "children": [{"name": "Arrow",
                                "components": [rect([0.5, 0.5], [0, 24], [100, 50]),
                                               text("\u25bc", 34)]},
                               {"name": "Text",
                                "components": [rect([0.5, 0.5], [0, -22], [110, 50]),
                                               text("1/2", 34)]}]})
    rows = [["yard", "greenhouse"], ["landing", "nursery", "workshop", "attic"],
            ["hall", "parlor", "dining", "kitchen", "library"], ["cellar", "shrine"]]
    labels = {r[0]: r[1] for r in ROOMS}
    tiles = []
    # A row with fewer rooms gives each a wider tile, so that a long name (Greenhouse) grows
    # with the player's text size as far as the short ones do.
    widths = {2: 320, 4: 260, 5: 220}
    for row, names in enumerate(rows):
        width = widths[len(names)]
        for col, name in enumerate(names):
            x = (col - (len(names) - 1) / 2) * (width + 30)
            tiles.append({"template": T + "map_room.template.json", "name": name,
                          "overrides": {"": {"RectTransform": {"anchoredPosition":
                                                               [x, 300 - row * 200],
                                                               "sizeDelta": [width, 110]}},
                                        "label": {"Text": {"text": labels[name]}}}})
    tiles.append(button("Close", "button_close", [1, 1], [-70, -70]))
    tiles.append({"name": "Title", "components": [rect([0.5, 1], [0, -60], [800, 70]),
                                                  text("Rooms of the house", 44,
                                                       colour="#3a2a44")]})
    return {
        "name": "GameplayUI",
        # Scaled by the height, so the bar's column fits every screen shape; the sets of
        # controls keep to the safe area.
        "components": [{"type": "Canvas", "referenceResolution": [1920, 1080],
                        "matchWidthOrHeight": 1, "sortingOrder": 10}],
        "children": [
            # Shown with the room, close-up and puzzle sets.
            {"name": "Common", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                               "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                              SAFE],
             "children": [button("Hint", "button_hint", [0, 1], [90, -90]), gold_display()]},
            {"name": "NormalSet", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                                  "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                                 SAFE,
                                                 {"type": "RoomEdgeSign", "objLeft": "MoreLeft",
                                                  "objRight": "MoreRight"}],
             "children": [button("Map", "button_map", [0, 1], [230, -90]),
                          arrow("Left", False, [0, 0], [110, 110]),
                          arrow("Right", True, [1, 0], [-430, 110]),
                          # The room goes on that way (the right one clear of the bar).
                          more_sign("MoreLeft", "\u25c0", [0, 0.5], [0, 0.5], [50, 0]),
                          more_sign("MoreRight", "\u25b6", [1, 0.5], [1, 0.5], [-200, 0])]},
            {"name": "ZoomSet", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                             "sizeDelta": [0, 0]}, SAFE],
             "children": [button("Back", "button_back", [0.5, 0], [0, 100])]},
            {"name": "PuzzleSet", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                             "sizeDelta": [0, 0]}, SAFE],
             "children": [button("Back", "button_back", [0.5, 0], [0, 100]),
                          button("Skip", "button_skip", [1, 1], [-360, -90]),
                          button("Reset", "button_reset", [1, 1], [-500, -90])]},
            {"name": "BookSet", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                             "sizeDelta": [0, 0]}, SAFE],
             "children": [button("Close", "button_close", [0.5, 0], [0, 90])]},
            {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                            "anchorMax": [1, 1], "sizeDelta": [0, 0]}, SAFE],
             "children": slots},
            {"name": "Board", "active": False,
             # Narrow enough to clear the gold on the left and Reset and Skip on the right,
             # and low enough to cover no puzzle piece: a line said in a room wraps to two
             # lines at most, in any language.
             "components": [rect([0.5, 1], [0, -90], [700, 100]),
                            {"type": "Image", "sprite": "art/gameplay/board.png",
                             "raycastTarget": False},
                            one_shot_hide(2.5)],
             "children": [{"name": "Text",
                           "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                           "anchorMax": [1, 1], "sizeDelta": [-60, 0]},
                                          text("", 36)]}]},
            # What is heard, in words, while the player has captions on: in the banner's
            # place, which every room and board keeps clear of what must be read or tapped.
            # The banner's own words (it is locked) come first.
            {"name": "Caption",
             "components": [rect([0.5, 1], [0, -90], [700, 100]),
                            {"type": "CaptionLine", "objPanel": "Panel",
                             "txtCaption": "Panel/Text", "objBanner": "../Board"}],
             "children": [{"name": "Panel", "active": False,
                           "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                           "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                          {"type": "Image", "color": "#000000c0",
                                           "raycastTarget": False}],
                           "children": [{"name": "Text",
                                         "components": [{"type": "RectTransform",
                                                         "anchorMin": [0, 0],
                                                         "anchorMax": [1, 1],
                                                         "sizeDelta": [-40, 0]},
                                                        text("", 44)]}]}]},
            {"name": "Map", "active": False,
             "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                             "sizeDelta": [0, 0]},
                            {"type": "Image", "color": "#000000a0"}],
             "children": [{"name": "Panel",
                           "components": [rect([0.5, 0.5], [0, -20], [1360, 920]),
                                          {"type": "Image",
                                           "sprite": "art/gameplay/map_panel.png"}],
                           "children": tiles}]},
        ],
    }


def notebook():
    pages = []
    for i, page in enumerate(NOTEBOOK_PAGES):
        left, right, picture = page[:3]
        needs = page[3] if len(page) > 3 else None
        children = [{"name": "Words",
                     "components": [{"type": "Canvas", "referenceResolution": [1920, 1080],
                                     "matchWidthOrHeight": 1, "sortingOrder": 20},
                                    {"type": "FollowCameraSize"}],
                     "children": [
                         # From the top of the page down, so each line sits on a rule
                         # of the spread (make_gameplay_art.py rules it at this pitch).
                         {"name": "Left", "components": [rect([0.5, 0.5], [-380, 19], [600, 640]),
                                                         text(left, 36, "UpperCenter",
                                                              "#3a2a44")]},
                         {"name": "Right", "components": [rect([0.5, 0.5], [380, 19], [600, 640]),
                                                          text(right, 36, "UpperCenter",
                                                               "#3a2a44")]}]}]
        if picture:
            path, x, y = picture
            children.append({"name": "Picture", "position": [x, y], "scale": 1.6,
                             "components": [sprite(path, 2)]})
        entry = {"name": "Page%d" % i, "active": i == 0, "children": children}
        if needs:
            entry["components"] = [dict(type="NotebookPage", **needs)]
        pages.append(entry)
    return {
        "name": "Mainbook", "active": False, "position": [0, 60],
        "components": [{"type": "Mainbook", "thisRoomCamera": "cam", "objNextPage": "Next",
                        "objPreviuosPage": "Previous",
                        "ListPage": ["Pages/Page%d" % i for i in range(len(pages))],
                        "auPage": "audio/gameplay/page.wav"}],
        "children": [
            # A little wider than the rooms' view, so the notebook clears the inventory bar.
            scenery.camera("cam", "main_book", 4.2, 5, "#2a1c24"),
            # Covers the view, so taps on the notebook stay on it.
            {"name": "Spread", "position": [0, 0, 1],
             "components": [sprite("art/gameplay/book_spread.png", 0),
                            {"type": "BoxCollider2D", "size": [30, 10]}]},
            {"name": "Next", "position": [5.3, -2.75],
             "components": [sprite("art/gameplay/book_next.png", 3),
                            {"type": "BoxCollider2D", "size": [1.2, 1.2]}]},
            {"name": "Previous", "position": [-5.3, -2.75],
             "components": [sprite("art/gameplay/book_previous.png", 3),
                            {"type": "BoxCollider2D", "size": [1.2, 1.2]}]},
            {"name": "Pages", "children": pages},
        ],
    }


def tap_effects():
    return {"name": "TapEffects",
            "children": [{"name": "Effect", "active": False,
                          "components": [{"type": "Animator", "states": [
                              {"name": "play", "loop": False, "tracks": [
                                  {"target": "", "property": "active",
                                   "keys": [{"time": 0, "active": True},
                                            {"time": 0.4, "active": False}]},
                                  {"target": "ring", "property": "scale",
                                   "keys": [{"time": 0, "value": [0.4, 0.4, 1]},
                                            {"time": 0.4, "value": [1.3, 1.3, 1]}]},
                                  {"target": "ring", "property": "color",
                                   "keys": [{"time": 0, "color": "#ffffffff"},
                                            {"time": 0.4, "color": "#ffffff00"}]}]}]}],
                          "children": [{"name": "ring", "components": [
                              sprite("art/gameplay/tap_ring.png", 500)]}]}]}


def controller():
    ui = "/GameplayUI/"
    return {
        "name": "Gameplay",
        "components": [{
            "type": "MainCode_Gameplay",
            "auStarting": "audio/gameplay/starting.wav",
            "thisGameplayUI": {
                "buSetting": "/GameplayCanvas/SafeArea/Setting",
                "buHint": ui + "Common/Hint",
                "buExitFromItemCamera": ui + "ZoomSet/Back",
                "buMap": ui + "NormalSet/Map",
                "buCharacterMoveLeft": ui + "NormalSet/Left",
                "buCharacterMoveRight": ui + "NormalSet/Right",
                "buExitFromRoomPuzzle": ui + "PuzzleSet/Back",
                "buSkipPuzzle": ui + "PuzzleSet/Skip",
                "buResetPuzzle": ui + "PuzzleSet/Reset",
                "buHideMainbook": ui + "BookSet/Close",
                "LIST_UI_NORMAL_ROOM": [ui + "NormalSet", ui + "Common"],
                "LIST_UI_PUZZLE_ROOM": [ui + "PuzzleSet", ui + "Common"],
                "LIST_UI_MAINBOOK": [ui + "BookSet"],
                "LIST_UI_ZOOM_ITEM": [ui + "ZoomSet", ui + "Common"],
                "objUI": "/GameplayUI"},
            "thisCollectionItemUI": {
                "thisMainBookData": "items/notebook.item.json",
                "objTrackButtonSample": ui + "Bar/SlotMore",
                "tranTrackButtonParent": ui + "Bar",
                "LIST_COLLECTION_ITEM_BUTTON": [ui + "Bar/Slot%d" % i for i in range(SLOT_COUNT)],
                "vButtonStep": [0, -SLOT_STEP], "vRowStep": [-130, 0],
                "iButtonsPerRow": SLOT_COUNT,
                "buPage": ui + "Bar/Page", "txtPage": ui + "Bar/Page/Text"},
            "thisNoteText": {"objBoard": ui + "Board", "txtContent": ui + "Board/Text"},
            "thisInputEffect": {"objEffect": "/TapEffects/Effect", "tranParent": "/TapEffects",
                                "iTotal": 5},
            "thisMapManager": {
                "objMap": ui + "Map", "buExitMap": ui + "Map/Panel/Close",
                "LIST_ROOM": [{"thisRoom": "/Rooms/" + r[0], "buRoom": ui + "Map/Panel/" + r[0]}
                              for r in ROOMS],
                "auLoadRoom": "audio/gameplay/map_room.wav"},
            "thisCountTime": {"fSetTimeToStop": 1.0},
            "objMainbook": "/Mainbook"}]}


def item_manager():
    ids = [line.split(".")[0] for line in sorted(os.listdir(os.path.join(HERE, "..", "..", "items")))
           if line.endswith(".item.json")]
    order = ["notebook", "card_hearts", "hand_hour", "key_greenhouse", "drumstick", "card_clubs",
             "key_winding", "card_diamonds", "music_cylinder", "card_spades", "hand_minute",
             "gem_sapphire", "gem_ruby", "cake_knife", "gem_emerald", "key_stairgate",
             "key_iron", "key_nursery", "scissors", "safe_dial", "key_small", "key_heart",
             "key_star", "key_silver", "window_hook", "rope", "gear", "crank", "spring", "belt",
             "lever", "fuse", "relic_doll", "key_glass", "pane_violet", "pane_amber",
             "pane_green", "relic_ribbon", "relic_locket"]
    missing = sorted(set(ids) - set(order)) + sorted(set(order) - set(ids))
    if missing:
        raise SystemExit("items and the list differ: " + ", ".join(missing))
    return {"name": "TheCollectionItemManager", "survive": True,
            "components": [{"type": "TheCollectionItemManager", "isDontDestroyMe": True,
                            "thisTheCollectionItemOnGame":
                                ["items/%s.item.json" % i for i in order]}]}


def main():
    write("room.template.json", room_template(), "A room: camera, Mira, limits, sounds.")
    write("passage.template.json", passage_template(), "A tappable way into another room.")
    write("loose_item.template.json", loose_item_template(), "An item lying in a room.")
    write("button.template.json", button_template(), "A round button of the gameplay screen.")
    write("slot.template.json", slot_template(), "A slot of the inventory bar.")
    write("map_room.template.json", map_room_template(), "A room on the map.")
    write("house.template.json", house(), "The room manager and the thirteen rooms.")
    write("gameplay_ui.template.json", gameplay_ui(),
          "The gameplay screen: button sets, inventory bar, note board, map.")
    write("notebook.template.json", notebook(), "Mira's notebook.")
    write("tap_effects.template.json", tap_effects(), "The pool of tap rings.")
    write("controller.template.json", controller(), "The gameplay controller.")
    write("item_manager.template.json", item_manager(),
          "The item registries; they belong in the first scene and persist.")
    print("gameplay templates in %s" % HERE)


if __name__ == "__main__":
    main()
