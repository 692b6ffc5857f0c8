"""The house's interactive scenery, for make_gameplay.py: the doors that replace the plain
passages, the furniture that opens, the main gate, the watchers, the films and their zones,
the story views and the set dressing that cannot be tapped.

Each room's list is built by `room_objects(room)`. Positions are in the room's own units (the
background is 25.6 x 7.2 with the floor at y = -2.4)."""

import os

import set_dressing

T = "templates/gameplay/"
ART = "art/scenery/"
SND = "audio/scenery/"
FONT = "fonts/DejaVuSans.ttf"

# Doors: the leaf's look (art/rooms/door_<look> closed, art/scenery/doorway_<look> open), the
# keys (used one tap each, then a tap opens, a tap walks), or a plain passage (`always`).
# A door with a door puzzle comes with its puzzle's module (`DOORS` there, with "puzzle").
DOORS = {
    "front_door": {"look": "wood"}, "hall_door": {"look": "wood"},
    "gh_door": {"look": "glass", "keys": ["key_greenhouse"]}, "gh_out": {"look": "glass"},
    "parlor_door": {"look": "green"}, "swing_door": {"look": "wood"},
    "arch": {"always": True}, "library_out": {"look": "library"},
    "stair_gate": {"closed": "art/rooms/stair_gate.png", "open": ART + "stair_gate_open.png",
                   "keys": ["key_stairgate"]},
    "stairs_down": {"always": True},
    "nursery_door": {"look": "nursery", "keys": ["key_nursery"]},
    "nursery_out": {"look": "nursery"}, "workshop_out": {"look": "workshop"},
    "attic_hatch": {"closed": "art/rooms/hatch.png", "open": ART + "hatch_open.png",
                    "keys": ["rope"], "part": (ART + "rope_on_ring.png", 0, -0.9)},
    "cellar_steps": {"always": True}, "shrine_steps": {"always": True},
}


def sprite(path, order=0, **more):
    d = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    d.update(more)
    return d


def picture(name, path, order, position=(0, 0), active=True):
    d = {"name": name, "position": list(position), "components": [sprite(path, order)]}
    if not active:
        d["active"] = False
    return d


def loose(name, item, x, y, order=8):
    return {"template": T + "loose_item.template.json", "name": name, "position": [x, y],
            "overrides": {"": {"SpriteRenderer": {"sprite": "art/items/%s.png" % item,
                                                  "sortingOrder": order},
                               "CollectionItem": {"_data": "items/%s.item.json" % item}}}}


def closet(name, str_id, open_children, closed_children, open_sound=None, close_sound=None):
    """A closet object with an "open" and a "closed" child holding each state's look."""
    return {"name": name,
            "components": [{"type": "Closet", "strID": str_id,
                            "thisOpenStatus": {"objObjectStatus": "open", "auSound": open_sound},
                            "thisClosetatus": {"objObjectStatus": "closed",
                                               "auSound": close_sound}}],
            "children": [{"name": "open", "active": False, "children": open_children},
                         {"name": "closed", "children": closed_children}]}


def glint(name, size, order=20):
    """A gentle shimmer over a tappable thing every few seconds, each on its own rhythm."""
    period = 4.5 + (sum(map(ord, name)) % 7) * 0.3
    return {"name": "glint", "scale": [size[0], size[1], 1],
            "components": [sprite(ART + "glint.png", order, color="#ffffff00"),
                           {"type": "Animator", "states": [{"name": "shine", "loop": True,
                                                            "tracks": [{
                               "target": "", "property": "color",
                               "keys": [{"time": 0, "color": "#ffffff00"},
                                        {"time": period - 0.9, "color": "#ffffff00"},
                                        {"time": period - 0.45, "color": "#ffffffb0"},
                                        {"time": period, "color": "#ffffff00"}]}]}]}]}


def key_parts(keys, at, order):
    """A used key seen in its lock: one small picture of each key at `at`, side by side,
    hidden until the key is used."""
    parts = []
    for i, key in enumerate(keys):
        dx = (i - (len(keys) - 1) / 2.0) * 0.5
        part = picture("key_in_" + key, "art/items/%s.png" % key, order,
                       (round(at[0] + dx, 2), at[1]), active=False)
        part["scale"] = 0.45
        parts.append(part)
    return parts


def door(name, picture_name, x, y, size, target, leaf_info):
    """A door between rooms; `leaf_info` says how its leaf looks and what opens it."""
    base = {"name": name, "position": [x, y],
            "components": [{"type": "BoxCollider2D", "size": list(size)}]}
    if leaf_info.get("hidden"):
        # Stands only once something shows it (the lit cellar's shrine door).
        base["active"] = False
    walk = {"goToRoom": "/Rooms/" + target, "auWalking": SND + "walk_through.wav"}
    if leaf_info.get("always"):
        base["components"].insert(0, sprite("art/rooms/%s.png" % picture_name, -10))
        base["components"].append(dict(type="Door", isAllwayUnlock=True, **walk))
        return base
    closed = leaf_info.get("closed", "art/rooms/door_%s.png" % leaf_info.get("look"))
    opened = leaf_info.get("open", ART + "doorway_%s.png" % leaf_info.get("look"))
    keys = leaf_info.get("keys", [])
    parts = []
    children = [closet("leaf", "", [picture("look", opened, -10)],
                       [picture("look", closed, -10)])]
    if leaf_info.get("part"):
        path, px, py = leaf_info["part"]
        children.append(picture("key_part", path, -9, (px, py), active=False))
        parts = ["key_part"]
    elif keys:
        # By the leaf's edge, where its lock is.
        shown = key_parts(keys, (round(size[0] * 0.3, 2), -0.1), -9)
        children += shown
        parts = [p["name"] for p in shown]
    kind = {"type": "Door"}
    if leaf_info.get("puzzle"):
        # Opened by its door puzzle: a tap on the shut door enters the puzzle's view.
        puzzle = "/Rooms/" + leaf_info["puzzle"]
        kind = {"type": "DoorWithPassword", "thisPassword": puzzle, "thisPasswordUI": puzzle}
    base["components"].append(dict(
        kind, thisCloset="leaf",
        thisKeyManager={"ARRAY_COLLECTION_ITEM_DATA": ["items/%s.item.json" % k for k in keys],
                        "ARRAY_OBJ_PART_OF_ITEM": parts},
        auLockDoor=SND + "door_locked.wav", auOpenDoor=SND + "door_open.wav", **walk))
    base["children"] = children + [glint(name, size)]
    return base


def cabinet(name, kind, x, y, size, look, inside, str_id=None, keys=None, close_up=None,
            order=2, extra=None):
    """A piece of furniture with its closet `cl_<name>`: art/scenery/<look>_open and _closed,
    `inside` shown while open. Toggled kinds keep their state under the closet's name."""
    cl = "cl_" + name
    if str_id is None:
        str_id = cl if kind in ("CabinetWithNothing", "CabinetWithKey",
                                "CabinetWithPassword") else ""
    comp = {"type": kind, "thisCloset": cl}
    comp.update(extra or {})
    in_lock = []
    if kind == "CabinetWithKey":
        in_lock = key_parts(keys, (0, round(size[1] * 0.15, 2)), order + 4)
        comp["thisKeyManager"] = {"ARRAY_COLLECTION_ITEM_DATA":
                                  ["items/%s.item.json" % k for k in keys],
                                  "ARRAY_OBJ_PART_OF_ITEM": [p["name"] for p in in_lock]}
        comp["auCanNotOpen"] = SND + "door_locked.wav"
    if kind == "CabinetWithItemRequirement":
        comp["thisPartOfItemManager"] = {"ARRAY_COLLECTION_ITEM_DATA":
                                         ["items/%s.item.json" % k for k in keys],
                                         "ARRAY_OBJ_PART_OF_ITEM": []}
    return {"name": name, "position": [x, y],
            "components": [{"type": "BoxCollider2D", "size": list(size)}, comp],
            "children": in_lock + [glint(name, size), closet(cl, str_id,
                                [picture("look", ART + look + "_open.png", order)] + inside,
                                [picture("look", ART + look + "_closed.png", order)],
                                SND + "cupboard_open.wav", SND + "cupboard_close.wav")]}


def film(name, duration, tracks, sound=None, one_time=False, at_awake=False, position=(0, 0)):
    """A PlayFilm with its player on the child "reel", which holds the film's pictures."""
    reel_components = [{"type": "FilmPlayer", "duration": duration, "tracks": tracks}]
    if sound:
        reel_components.append({"type": "AudioSource", "clip": sound, "playOnAwake": True,
                                "volume": 0.8})
    return {"name": name, "position": list(position),
            "components": [{"type": "PlayFilm", "thisFilmPlayer": "reel",
                            "isPlayOneTime": one_time, "isPlayAtAwake": at_awake}],
            "children": [{"name": "reel", "components": reel_components, "children": []}]}


def moving_picture(film_obj, name, path, order, keys):
    """Adds a picture to a film's reel that moves along `keys` [(time, x, y)]."""
    reel = film_obj["children"][0]
    reel["children"].append(picture(name, path, order, keys[0][1:]))
    reel["components"][0]["tracks"].append(
        {"target": name, "property": "position",
         "keys": [{"time": t, "value": [x, y, 0]} for t, x, y in keys]})
    return film_obj


def showing_picture(film_obj, name, path, order, position, start, end):
    """Adds a picture to a film's reel that shows from `start` to `end` seconds."""
    reel = film_obj["children"][0]
    reel["children"].append(picture(name, path, order, position, active=False))
    reel["components"][0]["tracks"].append(
        {"target": name, "property": "active",
         "keys": [{"time": 0, "active": False}, {"time": start, "active": True},
                  {"time": end, "active": False}]})
    return film_obj


def film_item(name, kind, x, y, size, path, order, film_obj, **fields):
    """A tappable thing with its picture and a film of its own (ItemPlayFilm, Window, ...)."""
    comp = dict(type=kind, thisPlayFilm=film_obj["name"], **fields)
    return {"name": name, "position": [x, y],
            "components": [sprite(path, order), {"type": "BoxCollider2D", "size": list(size)},
                           comp],
            "children": [film_obj, glint(name, size)]}


def zone(name, x, width, film_path, loop):
    return {"name": name, "position": [x, -1.2], "layer": "NoTap",
            "components": [{"type": "BoxCollider2D", "size": [width, 2.4], "isTrigger": True},
                           {"type": "PlayFilmTrigger", "thisFilm": film_path,
                            "fLoopTime": loop}]}


# --- what stands in each room ---

def yard():
    locks = []
    for i, shape in enumerate(("bar", "crescent", "teardrop")):
        lock_closet = closet("cl_lock_%d" % (i + 1), "",
                             [picture("look", ART + "lock_%s_open.png" % shape, 4)],
                             [picture("look", ART + "lock_%s_closed.png" % shape, 4)])
        lock_closet["position"] = [-0.6 + i * 0.6, -0.2]
        locks.append(lock_closet)
    gate = {"name": "main_gate", "position": [-10.2, -0.9],
            "components": [
                {"type": "BoxCollider2D", "size": [2.4, 3.0]},
                {"type": "MainGate", "thisItemCameraControl": {"thisItemCamera": "cam_gate"},
                 "ArrayKeyData": ["items/key_iron.item.json", "items/key_silver.item.json",
                                  "items/key_glass.item.json"],
                 "ArrayLock": ["cl_lock_1", "cl_lock_2", "cl_lock_3"],
                 "thisMainGate": "cl_gate",
                 "auUnlock": SND + "key_turn.wav", "auOpenDoor": SND + "gate_open.wav",
                 "auHorrorSound": SND + "gate_bell.wav"}],
            "children": [
                zoom_camera("cam_gate", 1.7, "#1d2a52"),
                closet("cl_gate", "cl_gate", [picture("look", ART + "main_gate_open.png", 3)],
                       [picture("look", ART + "main_gate_closed.png", 3)])] + locks}
    # The hall's projector (the prologue again, and a new house) stands there once the gate
    # is open: one tap from the ending, or after it.
    gate["children"][1]["components"][0]["thisOpenStatus"]["objShowing"] = [
        "/Rooms/hall/projector"]
    crow = moving_picture(film("film_crow", 3.0, [], SND + "crow.wav"), "crow", ART + "crow.png",
                          -40, [(0, 2.0, 2.2), (1.5, 7.0, 3.0), (3.0, 12.5, 2.6)])
    glow = closet("cl_nursery_glow", "", [picture("look", ART + "nursery_glow.png", -50,
                                                  (0, 1.7))], [])
    glow["children"][0]["children"][0]["scale"] = 2
    return [gate, crow, zone("crow_zone", 5.0, 2.0, "../film_crow", 20.0),
            {"name": "nursery_glow",
             "components": [{"type": "ClosetWithCollectionItemTracking",
                             "thisCollectionItemData": "items/key_iron.item.json",
                             "thisFinalCloset": "cl_nursery_glow"}],
             "children": [glow]}]


def hall():
    clock = {"name": "hall_clock", "position": [3.4, -1.15],
             "components": [{"type": "BoxCollider2D", "size": [1.1, 2.5]},
                            {"type": "Item313", "thisFinalState": "cl_clock_case",
                             "thisPartManager": {
                                 "ARRAY_COLLECTION_ITEM_DATA": ["items/hand_hour.item.json",
                                                                "items/hand_minute.item.json"],
                                 "ARRAY_OBJ_PART_OF_ITEM": ["hand_hour", "hand_minute"]}}],
             "children": [
                 closet("cl_clock_case", "",
                        [picture("look", ART + "clock_case_open.png", 2),
                         loose("gem_ruby", "gem_ruby", 0, -0.5)],
                        [picture("look", ART + "clock_case_closed.png", 2)],
                        SND + "cupboard_open.wav"),
                 dict(picture("hand_hour", ART + "hand_hour_part.png", 4, (0, 0.95),
                              active=False), rotation=-60),
                 dict(picture("hand_minute", ART + "hand_minute_part.png", 4, (0, 1.1),
                              active=False), rotation=0)]}
    return [cabinet("coat_cupboard", "CabinetWithNothing", -3.2, -1.2, (1.4, 2.4),
                    "coat_cupboard", [loose("card_clubs", "card_clubs", 0, -0.3)]),
            clock, hall_photo(),
            {"name": "projector", "active": False, "position": [8.4, -1.85],
             "components": [sprite(ART + "projector.png", 2),
                            {"type": "BoxCollider2D", "size": [1.2, 1.1]},
                            {"type": "LoadFilmScene"}]}]


def parlor():
    tune = film("film_gramophone", 6.0, [], "audio/music/theme_music_box.wav")
    for i, (x, y) in enumerate(((0.3, 1.0), (0.7, 1.5), (1.1, 1.2))):
        tune = moving_picture(tune, "note%d" % i, ART + "puppet_bell.png", 5,
                              [(0, x, y - 0.6), (6.0, x + 0.8, y + 0.6)])
    return [film_item("gramophone", "ItemPlayFilm", -3.5, -1.9, (1.3, 1.5),
                      ART + "gramophone.png", 2, tune)]


def kitchen():
    return [picture("stove", ART + "stove.png", -20, (3.6, -0.9)),
            cabinet("bread_bin", "CabinetWithNothing", -4.2, -2.0, (1.2, 0.8), "bread_bin",
                    [loose("card_spades", "card_spades", 0, 0.1, 1)], order=0)]


def dining():
    knife = moving_picture(film("film_cake", 1.2, [], SND + "snip.wav"), "knife",
                           "art/items/cake_knife.png", 6, [(0, -0.4, 0.8), (1.2, 0.2, 0.1)])
    cake = {"name": "cake", "position": [-2.0, -0.55],
            "components": [{"type": "BoxCollider2D", "size": [1.2, 0.9]},
                           {"type": "Crown", "thisCloset": "cl_cake",
                            "thisKniteData": "items/cake_knife.item.json",
                            "thisPlayFilm": "film_cake",
                            "auTouching": SND + "cupboard_close.wav"}],
            "children": [closet("cl_cake", "",
                                [picture("look", ART + "cake_cut.png", 2),
                                 loose("gem_emerald", "gem_emerald", 0, 0.1, 3)],
                                [picture("look", ART + "cake_whole.png", 2)]),
                         knife]}
    return [picture("table", ART + "dining_table.png", -20, (-2.0, -1.3)), cake]


def seal(puzzle, position):
    """The marker of a puzzle's entry: a whole red seal, broken and gold once solved."""
    return {"name": "seal", "position": list(position),
            "components": [{"type": "PuzzleIconStatus", "thisPassword": puzzle,
                            "objUnfinishStatus": "whole", "objFinishStatus": "broken"}],
            "children": [picture("whole", ART + "seal_whole.png", 5),
                         picture("broken", ART + "seal_broken.png", 5, active=False)]}


def library():
    stages = [picture("stage%d" % i, ART + "painting_%d.png" % i, 2, active=i == 0)
              for i in range(4)]
    knife = {"name": "knife", "active": False, "position": [0.3, 0.3],
             "components": [sprite("art/items/scissors.png", 4),
                            {"type": "TimeLife", "eActive": "ACTIVE", "fTimelife": 0.5}]}
    safe = closet("cl_wallsafe", "", [picture("look", ART + "wall_safe_open.png", 3, (0, 0.2)),
                                      loose("safe_dial", "safe_dial", 0, 0.2, 4)], [])
    painting = {"name": "painting", "position": [0.0, 0.6],
                "components": [{"type": "BoxCollider2D", "size": [1.5, 1.8]},
                               {"type": "Picture17",
                                "thisCollectionItemData": "items/scissors.item.json",
                                "LIST_PIECES": ["stage%d" % i for i in range(4)],
                                "thisCloset": "cl_wallsafe", "objKnifeAnimation": "knife",
                                "auCutting": SND + "snip.wav"}],
                "children": stages + [knife, safe]}
    return [picture("shelves", ART + "bookshelf.png", -20, (-5.0, -0.1)),
            picture("shelves_2", ART + "bookshelf.png", -20, (5.0, -0.1)), painting]


def attic():
    show = film("film_home", 8.0, [])
    show = showing_picture(show, "beam", ART + "beam.png", 3, (3.0, 0.6), 0, 8.0)
    for i, kind in enumerate(("bird", "key", "moon", "bell")):
        show = showing_picture(show, kind, ART + "puppet_%s.png" % kind, 4, (5.6, 1.0),
                               0.4 + i * 1.9, 2.1 + i * 1.9)
    birds = moving_picture(film("film_skylight", 2.5, [], SND + "crow.wav"), "starlings",
                           ART + "starlings.png", 6, [(0, 0, 0), (2.5, 3.0, 2.0)])
    nest = {"name": "nest", "position": [-3.6, 0.9],
            "components": [sprite(ART + "nest.png", 3),
                           {"type": "CollectionItemObjTracking",
                            "objCollectionItem": ["relic_ribbon"],
                            "thisCollectionItemTrackingData": "items/window_hook.item.json"}],
            "children": [dict(loose("relic_ribbon", "relic_ribbon", 0, 0.25, 5), active=False)]}
    return [film_item("projector_attic", "ItemPlayFilm", 0.5, -1.85, (1.2, 1.1),
                      ART + "projector.png", 2, show),
            film_item("skylight", "Window", -3.6, 2.0, (1.3, 1.0), ART + "skylight.png", -20,
                      birds, thisHook="items/window_hook.item.json"),
            nest]


def shrine():
    # Lit while Mira stays; leaving before the film's end relights them next time.
    flame = showing_picture(film("candles", 600.0, []), "flames", ART + "flames.png", 3,
                            (0, 0), 0.2, 601.0)
    flame["components"][0]["isPlayAtAwake"] = True
    flame["components"][0]["isPlayOneTime"] = True
    flame["components"][0]["isDisableAtInit"] = False
    flame["position"] = [3.8, -1.4]
    # The mural and its light come with the lantern (puzzles/p_lantern.py).
    parts = []
    for i, kind in enumerate(("doll", "ribbon", "locket")):
        parts.append(picture(kind, ART + "relic_%s_part.png" % kind, 4, (-1.0 + i, 0.55),
                             active=False))
    altar = {"name": "altar", "position": [0, -1.6],
             "components": [sprite(ART + "altar.png", 2),
                            {"type": "BoxCollider2D", "size": [3.6, 1.6]},
                            {"type": "OldTemple", "thisPartManager": {
                                "ARRAY_COLLECTION_ITEM_DATA": [
                                    "items/relic_%s.item.json" % k
                                    for k in ("doll", "ribbon", "locket")],
                                "ARRAY_OBJ_PART_OF_ITEM": ["doll", "ribbon", "locket"]}}],
             "children": parts}
    return [picture("candlesticks", ART + "candles.png", 2, (3.8, -1.4)), flame, altar]



def landing():
    ghost = moving_picture(film("film_ghost", 3.0, [], SND + "ghost.wav"), "shadow",
                           ART + "shadow.png", -30, [(0, -9.0, -0.8), (3.0, -2.0, -0.8)])
    return [ghost, zone("ghost_zone", -6.2, 1.6, "../film_ghost", 30.0)]


def nursery():
    # The rhyme card of the mobile puzzle hangs inside the wardrobe.
    card = picture("rhyme_card", "art/puzzles/p_mobile/rhyme_card.png", 3, (0, 0.05))
    return [cabinet("wardrobe", "CabinetWithNothing", 3.0, -1.15, (1.5, 2.5), "wardrobe", [card]),
            cabinet("toy_chest", "CabinetWithKey", -3.0, -1.85, (1.6, 1.1), "toy_chest",
                    [loose("key_silver", "key_silver", -0.35, 0.1),
                     loose("window_hook", "window_hook", 0.35, 0.1)],
                    keys=["key_heart", "key_star"])]


def workshop():
    return [cabinet("workbench", "CabinetWithKey", 3.0, -2.0, (1.2, 0.8), "workbench",
                    [loose("crank", "crank", 0, 0.1, 1)], keys=["key_small"], order=0)]


def cellar():
    fusebox = cabinet("fusebox", "CabinetWithItemRequirement", -4.0, 0.0, (1.0, 1.3), "fusebox",
                      [], keys=["fuse", "lever"])
    # The lit cellar: what stands there only once the fuse and the lever are in, one per line.
    fusebox["children"][1]["components"][0]["thisOpenStatus"]["objShowing"] = [
        "/Rooms/cellar/symbol_wall",
        "/Rooms/cellar/shrine_door",
        "/Rooms/cellar/shrine_seal",
    ]
    return [fusebox]


ROOMS = {"yard": yard, "hall": hall, "parlor": parlor, "kitchen": kitchen, "dining": dining,
         "library": library, "landing": landing, "nursery": nursery, "workshop": workshop,
         "attic": attic, "cellar": cellar, "shrine": shrine}


def room_objects(room):
    """The room's own scenery, then the entries of the puzzles that stand in it."""
    maker = ROOMS.get(room)
    objects = (maker() if maker else []) + set_dressing.room_props(room)
    for module in puzzle_modules():
        if module.ROOM == room:
            objects.extend(module.entry())
        if hasattr(module, "clues"):
            objects.extend(module.clues().get(room, []))
    return [answering(o) for o in objects]


# --- every tap answers ---

# What a thing says on the note board when a tap cannot do its main thing, by object name.
REMARKS = {
    "hall_clock": "The hands are missing.",
    "musicbox": "The winding key and the cylinder are missing.",
    "cake": "A knife would cut it.",
    "painting": "Something sharp could cut the canvas.",
    "safe": "The dial is missing.",
    "skylight": "Too high to reach by hand.",
    "fusebox": "The fuse and the lever are missing.",
    "altar": "Three small things belong here.",
}
# What it says once it has done its main thing for good.
DONE_REMARKS = {
    "hall_clock": "It ticks again.",
    "cake": "Only crumbs are left.",
    "painting": "The canvas hangs in ribbons.",
    "fusebox": "The cellar lights are on.",
}
# Reward closets that stand clear of every other tappable thing and look like furniture to
# open: shut, they say so.
SHUT_REWARDS = {"cl_sluice", "cl_potting"}
# Pictures that look like something to tap: each says one line.
SAYINGS = {
    "fanlight": "A compass rose, north at the top.",
}


def picture_size(path):
    """The size in room units of a picture of content/ (100 pixels to the unit), from its
    PNG header."""
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    with open(os.path.join(content, path), "rb") as f:
        header = f.read(24)
    width, height = int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")
    return [round(width / 100.0, 2), round(height / 100.0, 2)]


def _look_path(state):
    for child in state.get("children", []):
        if child.get("name") == "look":
            return child["components"][0]["sprite"]
    return None


def answering(obj):
    """The object with its remark; a shut reward closet of SHUT_REWARDS says it is locked; a
    telling picture says its line."""
    name = obj.get("name")
    if name in REMARKS:
        obj.setdefault("components", []).append({"type": "TapRemark",
                                                 "strText": REMARKS[name],
                                                 "strDoneText": DONE_REMARKS.get(name, "")})
    if name in SAYINGS:
        path = obj["components"][0]["sprite"]
        obj["components"] += [{"type": "BoxCollider2D", "size": picture_size(path)},
                              {"type": "Item"},
                              {"type": "TapRemark", "strText": SAYINGS[name]}]
    kinds = [c.get("type") for c in obj.get("components", [])]
    if "ClosetWithPasswordTracking" in kinds:
        for closet_obj in obj.get("children", []):
            if closet_obj.get("name") not in SHUT_REWARDS:
                continue
            for state in closet_obj.get("children", []):
                path = _look_path(state) if state.get("name") == "closed" else None
                if path:
                    state["components"] = [{"type": "BoxCollider2D", "size": picture_size(path)},
                                           {"type": "Item"},
                                           {"type": "TapRemark", "strText": "It's locked."}]
    return obj


# --- the puzzles ---

# The puzzle views in the order of the room list (after the thirteen rooms). Each is a
# module puzzles/<id>.py with:
#   ROOM      the ordinary room its entry stands in
#   entry()   the objects it adds to that room: what the player taps to enter the view (an
#             ItemToPuzzleUI, a cabinet or a door), its seal, and its reward closet
#   view()    the puzzle view: a PuzzleRoom named <id> with its camera, board and pieces
#             (its place in the house and its "active" are set here)
#   clues()   (optional) {room: [objects]}: its clues that stand in other rooms
#   DOORS     (door puzzles only) leaf descriptions like those of DOORS below, with
#             "puzzle": <id>, for the doors that the puzzle opens
PUZZLES = [
    "p_pond", "p_pots", "p_mosaic", "p_door_library", "p_piano", "p_gems", "p_chimes",
    "p_domino", "p_cardrack", "p_cards", "p_bells", "p_cupboards", "p_motor", "p_door_cellar",
    "p_chess", "p_numbers", "p_portrait", "p_lamps", "p_door_workshop", "p_mobile", "p_drawing",
    "p_drums", "p_sampler", "p_marbles", "p_rings", "p_tower", "p_safe", "p_telescope",
    "p_mirror", "p_symbols", "p_door_shrine", "p_lantern",
]
_modules = None


def puzzle_modules():
    """The puzzles' modules, in the room list's order: each run as a script, its names kept."""
    global _modules
    if _modules is None:
        import runpy
        import types
        here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "puzzles")
        _modules = [types.SimpleNamespace(**runpy.run_path(os.path.join(here, pid + ".py")))
                    for pid in PUZZLES]
        for module in _modules:
            DOORS.update(getattr(module, "DOORS", {}))
    return _modules


def letterbox_flap(position):
    """The letterbox's slot in its close-up: a cabinet that opens freely, the hour hand in."""
    flap = cabinet("flap", "CabinetWithNothing", position[0], position[1], (1.5, 0.6),
                   "letterbox_flap", [loose("hand_hour", "hand_hour", 0, -0.55, 3)],
                   str_id="cl_letterbox", order=1)
    flap["children"][1]["name"] = "cl_letterbox"
    flap["components"][1]["thisCloset"] = "cl_letterbox"
    return flap


# The story views after the ordinary rooms: the family photo in the hall, the mural in the
# shrine (whose last line plays a film instead of leading back).
STORY_VIEWS = [("v_photo", ART + "family_photo.png", "texts/story_photo.txt", False),
               ("v_mural", ART + "mural_lit.png", "texts/story_mural.txt", True)]
# What a story view shows beside its picture: (name, picture, position).
STORY_EXTRAS = {"v_photo": [("sketch", ART + "set_dressing/photo_sketch.png", (-4.0, 0.9))]}


def mural_film():
    """The clocks' shadows stop; Lise appears, and fades."""
    f = film("film_mural", 5.0, [], "audio/story/story_end.wav")
    f = showing_picture(f, "girl", ART + "girl.png", 4, (1.5, -0.2), 0.5, 4.5)
    f["children"][0]["components"][0]["tracks"].append(
        {"target": "girl", "property": "color",
         "keys": [{"time": 0.5, "color": "#ffffff00"}, {"time": 2.0, "color": "#ffffffff"},
                  {"time": 4.5, "color": "#ffffff00"}]})
    return f


def camera(name, kind, size, depth, background, position=(0, 0), active=True, more=()):
    """A camera object of a KindOfCamera `kind`, fitted to the screen by CameraSize; `more`
    are components between the two."""
    cam = {"name": name}
    if not active:
        cam["active"] = False
    cam["position"] = [*position, -10]
    cam["components"] = [{"type": "Camera", "orthographicSize": size, "depth": depth,
                          "backgroundColor": background},
                         {"type": "KindOfCamera", "eKIND_OF_CAMERA": kind}, *more,
                         {"type": "CameraSize"}]
    return cam


def zoom_camera(name, size, background, position=(0, 0)):
    """The camera of a close-up, off until the close-up opens."""
    return camera(name, "zoom_item_camera", size, 3, background, position, active=False)


def puzzle_camera(background, size=4.0):
    """The camera of a puzzle view, named "cam"."""
    return camera("cam", "puzzle_room_camera", size, 2, background)


def extra_rooms(first_index):
    """The rooms without Mira after the thirteen: puzzle views, then story views."""
    puzzles = []
    for i, (puzzle, module) in enumerate(zip(PUZZLES, puzzle_modules())):
        view = module.view()
        view["children"].insert(1, closeup_backdrop(puzzle, view_size(view)))
        view["active"] = False
        view["position"] = [(first_index + i) * 40, 0]
        puzzles.append(view)
    return puzzles + story_views(first_index + len(puzzles))


def view_size(view):
    """The orthographic size of a view's camera."""
    cam = next(c for c in view["children"] if c.get("name") == "cam")
    return next(k["orthographicSize"] for k in cam["components"] if k["type"] == "Camera")


def closeup_backdrop(name, size, position=(0, 0)):
    """The room around what a view or close-up looks at, dimmed behind it
    (art/rooms/closeup/<name>.png, 20 x 7.2 units of a view of size 3.6 at half resolution)."""
    d = picture("backdrop", "art/rooms/closeup/%s.png" % name, -200, position)
    d["scale"] = round(2 * size / 3.6, 6)
    return d


def story_views(first_index):
    views = []
    for i, (name, path, lines, with_film) in enumerate(STORY_VIEWS):
        views.append({
            "name": name, "active": False, "position": [(first_index + i) * 40, 0],
            "components": [{"type": "PuzzleRoom", "thisObj": ".", "thisRoomCamera": "cam"},
                           {"type": "PictureStory1", "thisCamera": "cam",
                            "thisStoryData": {"thisIntroTxtFile": lines},
                            "txtContent": "Words/Line", "objButtonNext": "next"}],
            "children": [
                puzzle_camera("#2a1c24", 3.6),
                picture("picture", path, 0, (0, 0.9)),
                *[picture(n, p, 1, at) for n, p, at in STORY_EXTRAS.get(name, [])],
                {"name": "next", "position": [4.2, -2.4],
                 "components": [sprite("art/gameplay/book_next.png", 3),
                                {"type": "BoxCollider2D", "size": [1.2, 1.2]}]},
                {"name": "Words",
                 "components": [{"type": "Canvas", "referenceResolution": [1920, 1080],
                                 "matchWidthOrHeight": 0.5, "sortingOrder": 5}],
                 # Narrow and high enough to stay clear of the page-turn corner and the exit
                 # button, also on a wide phone.
                 "children": [{"name": "Line", "components": [
                     {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                      "anchoredPosition": [0, 260], "sizeDelta": [960, 160]},
                     {"type": "Text", "text": "", "font": FONT, "fontSize": 40,
                      "alignment": "MiddleCenter", "color": "#f3e6c8",
                      "raycastTarget": False}]}]}]})
        if with_film:
            story = views[-1]["components"][1]
            story["type"] = "PictureStory2_Lorento"
            story["thisPlayFilm"] = "film_mural"
            story["objBoardText"] = "Words"
            views[-1]["children"].append(mural_film())
    return views


def hall_photo():
    """The family photo on the hall's wall: a tap opens its story view."""
    return {"name": "photo", "position": [-8.8, 1.5],
            "components": [{"type": "BoxCollider2D", "size": [2.4, 1.8]},
                           {"type": "ItemToGoToRoom", "thisTargetRoom": "/Rooms/v_photo"}]}


def dust_sheet(x, y):
    """The attic's dust sheet over the gear: in its close-up it is dragged aside along the
    floor, up to three and a half units to the right."""
    return {"name": "dust_sheet", "position": [x, y],
            "components": [sprite("art/rooms/dust_sheet.png", 6),
                           {"type": "BoxCollider2D", "size": [2.2, 1.3]},
                           {"type": "ItemDragging",
                            "thisItemCameraControl": {"thisItemCamera": "../sheet_cam"},
                            "thisDragging": {"eDirction": "horizotal", "thisTran": ".",
                                             "thisCamera": "../sheet_cam",
                                             "tranLimit_min": "../sheet_min",
                                             "tranLimit_max": "../sheet_max"}},
                           {"type": "TapRemark", "strText": "Drag it aside."}],
            "children": [glint("dust_sheet", (2.2, 1.3))]}


def dust_sheet_rail(x, y):
    """The close-up and the two ends of the sheet's rail, beside it in the room."""
    return [zoom_camera("sheet_cam", 1.6, "#2a1c18", (x + 1.6, y + 0.3)),
            {"name": "sheet_min", "position": [x, y]},
            {"name": "sheet_max", "position": [x + 3.0, y]}]
