"""The house's interactive scenery, for make_gameplay.py: the doors that replace the plain
passages, the furniture that opens, the main gate, the watchers, the films and their zones,
the story views and the set dressing that cannot be tapped.

Each room's list is built by `room_objects(room)`. Positions are in the room's own units (the
background is 25.6 x 7.2 with the floor at y = -2.4)."""

T = "templates/gameplay/"
ART = "art/scenery/"
SND = "audio/scenery/"
FONT = "fonts/DejaVuSans.ttf"

# Doors: the leaf's look (art/rooms/door_<look> closed, art/scenery/doorway_<look> open), the
# keys (used one tap each, then a tap opens, a tap walks), or a plain passage (`always`).
# Doors with a door puzzle are not here: they stay plain passages until their puzzle comes.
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


def door(name, picture_name, x, y, size, target, spec):
    base = {"name": name, "position": [x, y],
            "components": [{"type": "BoxCollider2D", "size": list(size)}]}
    walk = {"goToRoom": "/Rooms/" + target, "auWalking": SND + "walk_through.wav"}
    if spec.get("always"):
        base["components"].insert(0, sprite("art/rooms/%s.png" % picture_name, -10))
        base["components"].append(dict(type="Door", isAllwayUnlock=True, **walk))
        return base
    closed = spec.get("closed", "art/rooms/door_%s.png" % spec.get("look"))
    opened = spec.get("open", ART + "doorway_%s.png" % spec.get("look"))
    keys = spec.get("keys", [])
    parts = []
    children = [closet("leaf", "", [picture("look", opened, -10)],
                       [picture("look", closed, -10)])]
    if spec.get("part"):
        path, px, py = spec["part"]
        children.append(picture("key_part", path, -9, (px, py), active=False))
        parts = ["key_part"]
    base["components"].append(dict(
        type="Door", thisCloset="leaf",
        thisKeyManager={"ARRAY_COLLECTION_ITEM_DATA": ["items/%s.item.json" % k for k in keys],
                        "ARRAY_OBJ_PART_OF_ITEM": parts},
        auLockDoor=SND + "door_locked.wav", auOpenDoor=SND + "door_open.wav", **walk))
    base["children"] = children
    return base


def cabinet(name, kind, x, y, size, look, inside, str_id=None, keys=None, close_up=None,
            order=2):
    """A piece of furniture with its closet `cl_<name>`: art/scenery/<look>_open and _closed,
    `inside` shown while open. Toggled kinds keep their state under the closet's name."""
    cl = "cl_" + name
    if str_id is None:
        str_id = cl if kind in ("CabinetWithNothing", "CabinetWithKey") else ""
    comp = {"type": kind, "thisCloset": cl}
    if kind == "CabinetWithKey":
        comp["thisKeyManager"] = {"ARRAY_COLLECTION_ITEM_DATA":
                                  ["items/%s.item.json" % k for k in keys],
                                  "ARRAY_OBJ_PART_OF_ITEM": []}
        comp["auCanNotOpen"] = SND + "door_locked.wav"
    if kind == "CabinetWithItemRequirement":
        comp["thisPartOfItemManager"] = {"ARRAY_COLLECTION_ITEM_DATA":
                                         ["items/%s.item.json" % k for k in keys],
                                         "ARRAY_OBJ_PART_OF_ITEM": []}
    return {"name": name, "position": [x, y],
            "components": [{"type": "BoxCollider2D", "size": list(size)}, comp],
            "children": [closet(cl, str_id,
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
                {"name": "cam_gate", "active": False, "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographicSize": 1.7, "depth": 3,
                                 "backgroundColor": "#1d2a52"},
                                {"type": "KindOfCamera", "eKIND_OF_CAMERA": "zoom_item_camera"},
                                {"type": "CameraSize"}]},
                closet("cl_gate", "cl_gate", [picture("look", ART + "main_gate_open.png", 3)],
                       [picture("look", ART + "main_gate_closed.png", 3)])] + locks}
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
            clock, hall_photo()]


def kitchen():
    return [picture("stove", ART + "stove.png", -20, (3.6, -0.9)),
            cabinet("bread_bin", "CabinetWithNothing", -4.2, -2.0, (1.2, 0.8), "bread_bin",
                    [loose("card_spades", "card_spades", 0, 0.1, 1)], order=0)]


def dining():
    return [picture("table", ART + "dining_table.png", -20, (-2.0, -1.3))]


def library():
    return [picture("shelves", ART + "bookshelf.png", -20, (-5.0, -0.1)),
            picture("shelves_2", ART + "bookshelf.png", -20, (5.0, -0.1))]


def landing():
    ghost = moving_picture(film("film_ghost", 3.0, [], SND + "ghost.wav"), "shadow",
                           ART + "shadow.png", -30, [(0, -4.0, -0.8), (3.0, 4.0, -0.8)])
    return [ghost, zone("ghost_zone", 0.0, 2.0, "../film_ghost", 30.0)]


def nursery():
    return [cabinet("wardrobe", "CabinetWithNothing", 3.0, -1.15, (1.5, 2.5), "wardrobe", []),
            cabinet("toy_chest", "CabinetWithKey", -3.0, -1.85, (1.6, 1.1), "toy_chest",
                    [loose("key_silver", "key_silver", -0.35, 0.1),
                     loose("window_hook", "window_hook", 0.35, 0.1)],
                    keys=["key_heart", "key_star"])]


def workshop():
    return [cabinet("workbench", "CabinetWithKey", 3.0, -2.0, (1.2, 0.8), "workbench",
                    [loose("crank", "crank", 0, 0.1, 1)], keys=["key_small"], order=0)]


def cellar():
    return [cabinet("fusebox", "CabinetWithItemRequirement", -4.0, 0.0, (1.0, 1.3), "fusebox",
                    [], keys=["fuse", "lever"])]


ROOMS = {"yard": yard, "hall": hall, "kitchen": kitchen, "dining": dining, "library": library,
         "landing": landing, "nursery": nursery, "workshop": workshop, "cellar": cellar}


def room_objects(room):
    maker = ROOMS.get(room)
    return maker() if maker else []


def letterbox_flap(position):
    """The letterbox's slot in its close-up: a cabinet that opens freely, the hour hand in."""
    flap = cabinet("flap", "CabinetWithNothing", position[0], position[1], (1.5, 0.6),
                   "letterbox_flap", [loose("hand_hour", "hand_hour", 0, -0.55, 3)],
                   str_id="cl_letterbox", order=1)
    flap["children"][0]["name"] = "cl_letterbox"
    flap["components"][1]["thisCloset"] = "cl_letterbox"
    return flap


# The story views after the ordinary rooms: the family photo in the hall.
STORY_VIEWS = [("v_photo", ART + "family_photo.png", "texts/story_photo.txt")]


def story_views(first_index):
    views = []
    for i, (name, path, lines) in enumerate(STORY_VIEWS):
        views.append({
            "name": name, "active": False, "position": [(first_index + i) * 40, 0],
            "components": [{"type": "PuzzleRoom", "thisObj": ".", "thisRoomCamera": "cam"},
                           {"type": "PictureStory1", "thisCamera": "cam",
                            "thisStoryData": {"thisIntroTxtFile": lines},
                            "txtContent": "Words/Line", "objButtonNext": "next"}],
            "children": [
                {"name": "cam", "position": [0, 0, -10],
                 "components": [{"type": "Camera", "orthographicSize": 3.6, "depth": 2,
                                 "backgroundColor": "#2a1c24"},
                                {"type": "KindOfCamera",
                                 "eKIND_OF_CAMERA": "puzzle_room_camera"},
                                {"type": "CameraSize"}]},
                picture("picture", path, 0, (0, 0.9)),
                {"name": "next", "position": [5.6, -2.4],
                 "components": [sprite("art/gameplay/book_next.png", 3),
                                {"type": "BoxCollider2D", "size": [1.2, 1.2]}]},
                {"name": "Words",
                 "components": [{"type": "Canvas", "referenceResolution": [1920, 1080],
                                 "matchWidthOrHeight": 0.5, "sortingOrder": 5}],
                 "children": [{"name": "Line", "components": [
                     {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                      "anchoredPosition": [0, 200], "sizeDelta": [1300, 160]},
                     {"type": "Text", "text": "", "font": FONT, "fontSize": 40,
                      "alignment": "MiddleCenter", "color": "#f3e6c8",
                      "raycastTarget": False}]}]}]})
    return views


def hall_photo():
    """The family photo on the hall's wall: a tap opens its story view."""
    return {"name": "photo", "position": [-8.8, 1.5],
            "components": [{"type": "BoxCollider2D", "size": [2.4, 1.8]},
                           {"type": "ItemToGoToRoom", "thisTargetRoom": "/Rooms/v_photo"}]}
