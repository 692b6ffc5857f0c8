"""The set dressing of the rooms, for make_gameplay.py: furniture, pictures and props that
tell each room's story and answer a tap with a line on the note board. None gives, takes or
opens anything. They are drawn behind the doors and furniture (and Mira), and their hit
areas stay clear of every other tappable thing of their room (a test holds that)."""

ART = "art/scenery/set_dressing/"
ORDER = -30
CLICK = "audio/ui/ui_click.wav"

# room: [(picture, x, y, line)]; a prop's hit area is its picture's size.
PROPS = {
    "yard": [("lamp_post", -4.0, -0.9, "The lamp post is cold. Nobody has lit it in weeks."),
             ("wheelbarrow", 7.0, -1.95, "A barrow of last autumn's leaves, never emptied.")],
    "hall": [("umbrella_stand", -4.6, -1.75, "Three umbrellas, all black, all dry."),
             ("barometer", 5.0, 1.0, "The barometer says Stormy. It has said so for years.")],
    "parlor": [("standing_lamp", -6.2, -1.2, "A tasselled lamp. Its bulb went dark long ago."),
               ("framed_seascape", -4.4, 1.4, "A calm sea. The frame is dustier than the waves.")],
    "dining": [("framed_lady", -5.4, 1.2, "Marta Crane, painted by someone who did not like "
                                          "her much."),
               ("plate_rack", 6.5, 1.2, "Twelve plates. Only three were ever used.")],
    "kitchen": [("pans", 0.4, 1.6, "Copper pans, polished for a cook who never came back."),
                ("broom", -6.6, -1.4, "A broom, and under it a mouse's idea of a nest.")],
    "greenhouse": [("watering_can", -4.6, -2.0, "Bone dry, and yet the plants keep growing."),
                   ("sacks", 5.2, -1.95, "Potting soil. Tobias bought enough for a lifetime.")],
    "library": [("globe", 2.4, -1.7, "The globe still shows countries that changed their "
                                     "names."),
                ("ladder", 6.9, -1.0, "The library ladder. Its rungs creak like the stairs.")],
    "landing": [("vase", 6.0, -1.6, "Dried roses. Somebody chose them with care."),
                ("framed_motto", -1.9, 1.5, "Stitched by a child: HOME IS WHERE THE CLOCKS "
                                            "AGREE.")],
    "nursery": [("rocking_horse", 5.6, -1.75, "Its paint is worn where small hands held on."),
                ("small_bed", -6.6, -1.85, "The bed is made. It has been made for eighteen "
                                           "years.")],
    "workshop": [("box_shelf", 6.4, 1.2, "Music boxes, each with a little house drawn on "
                                         "its lid."),
                 ("hanging_lamp", 1.8, 2.6, "The lamp hangs low over the bench, the way he "
                                            "liked it.")],
    "attic": [("trunk", -2.0, -1.95, "Old coats and older letters. Nothing that opens "
                                     "anything."),
              ("dummy", 2.2, -1.4, "A dressmaker's dummy. From the ladder it looked like "
                                   "someone.")],
    "cellar": [("barrels", -6.6, -1.8, "Empty barrels. They smell of apples and damp."),
               ("jars", 6.0, 0.6, "Jars of something that was once jam.")],
    "shrine": [("paper_boats", -6.8, 0.8, "Paper boats, folded small. A whole fleet of them.")],
}

# Picture sizes in units (as make_set_dressing.py draws them).
SIZES = {"framed_seascape": (1.1, 0.9), "framed_lady": (1.1, 0.9), "framed_motto": (1.1, 0.9),
         "lamp_post": (0.8, 3.0), "wheelbarrow": (1.6, 0.9), "umbrella_stand": (0.6, 1.3),
         "barometer": (0.6, 1.1), "standing_lamp": (0.9, 2.4), "plate_rack": (1.6, 1.0),
         "pans": (1.2, 1.0), "broom": (0.7, 2.0), "watering_can": (1.1, 0.8),
         "sacks": (1.4, 0.9), "globe": (0.9, 1.4), "ladder": (0.8, 2.8), "vase": (0.7, 1.6),
         "rocking_horse": (1.6, 1.3), "small_bed": (2.2, 1.1), "box_shelf": (2.0, 1.0),
         "hanging_lamp": (0.9, 1.4), "trunk": (1.4, 0.9), "dummy": (0.8, 2.0),
         "barrels": (1.6, 1.2), "jars": (1.4, 0.8), "paper_boats": (1.6, 0.7)}


def prop(name, x, y, line):
    return {"name": "prop_" + name, "position": [x, y],
            "components": [{"type": "SpriteRenderer", "sprite": ART + name + ".png",
                            "sortingOrder": ORDER},
                           {"type": "BoxCollider2D", "size": list(SIZES[name])},
                           {"type": "PropLine", "strLine": line, "auTouching": CLICK}]}


def room_props(room):
    return [prop(*p) for p in PROPS.get(room, [])]
