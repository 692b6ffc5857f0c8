"""The set dressing of the rooms, for make_gameplay.py: furniture, pictures and props that
tell each room's story and answer a tap with a line on the note board. None gives, takes or
opens anything. They are drawn behind the doors and furniture (and Mira), and their hit
areas stay clear of every other tappable thing of their room (a test holds that)."""

ART = "art/scenery/set_dressing/"
ORDER = -30
CLICK = "audio/ui/ui_click.wav"

# room: [(picture, x, y, line)]; a prop's hit area is its picture's size. Repeated kinds
# (plants, chairs, frames) are each drawn their own way. The greenhouse's plants stand on its
# painted tables, whose tops are at y = -0.8.
PROPS = {
    "yard": [("lamp_post", -4.0, -0.9, "The lamp post is cold. Nobody has lit it in weeks."),
             ("wheelbarrow", 7.0, -1.95, "A barrow of last autumn's leaves, never emptied."),
             ("stone_urn", 5.5, -1.9, "Dead geraniums in an urn. Someone meant to come back.")],
    "hall": [("umbrella_stand", -4.6, -1.75, "Three umbrellas, all black, all dry."),
             ("barometer", 5.0, 1.0, "The barometer says Stormy. It has said so for years."),
             ("hall_table", -8.5, -1.9, "A bowl for keys on the hall table. It is empty."),
             ("framed_ship", -4.9, 0.9, "A ship in full sail, bound somewhere warmer.")],
    "parlor": [("standing_lamp", -6.2, -1.2, "A tasselled lamp. Its bulb went dark long ago."),
               ("framed_seascape", -4.4, 1.4, "A calm sea. The frame is dustier than the waves."),
               ("armchair", 6.9, -1.8, "Tobias's armchair. The cushion still keeps his "
                                        "shape."),
               ("tea_table", -2.0, -1.9, "A cup of tea, long cold, with a skin like ice.")],
    "dining": [("framed_lady", -5.4, 1.2, "Marta Crane, painted by someone who did not like "
                                          "her much."),
               ("plate_rack", 6.5, 1.2, "Twelve plates. Only three were ever used."),
               ("dining_chair", -5.2, -1.75, "A chair pulled out, as if someone had just "
                                             "stood up."),
               ("high_chair", 2.7, -1.7, "Lise's high chair, still pulled up to the table.")],
    "kitchen": [("pans", 0.4, 1.6, "Copper pans, polished for a cook who never came back."),
                ("broom", -6.6, -1.4, "A broom, and under it a mouse's idea of a nest."),
                ("herbs", -7.2, 0.75, "Bunches of thyme and sage, dried to dust."),
                ("butter_churn", 7.3, -1.8, "The churn still smells faintly of butter.")],
    "greenhouse": [("watering_can", -4.6, -2.0, "Bone dry, and yet the plants keep growing."),
                   ("sacks", 5.2, -1.95, "Potting soil. Tobias bought enough for a lifetime."),
                   ("plant_box_hedge", -8.2, -0.19, "A box hedge clipped into a ball. Somebody "
                                                    "still clips it."),
                   ("plant_fern", -7.0, -0.24, "A fern as old as the house, and as "
                                              "stubborn."),
                   ("plant_cactus", -5.8, -0.29, "A cactus with two arms raised, like a man "
                                                 "caught stealing."),
                   ("plant_geranium", 5.0, -0.29, "Red geraniums, flowering in the dark of "
                                                  "the year."),
                   ("plant_tomato", 6.2, -0.14, "A tomato vine tied to its cane. The fruit "
                                               "never ripens."),
                   ("plant_ivy", 7.4, -0.34, "Ivy, reaching for the door as if it wants to "
                                            "leave."),
                   ("plant_lily", 8.6, -0.19, "A white lily. Lise's, says the label on the "
                                              "pot.")],
    "library": [("globe", 2.4, -1.7, "The globe still shows countries that changed their "
                                     "names."),
                ("ladder", 6.9, -1.0, "The library ladder. Its rungs creak like the stairs."),
                ("reading_chair", 4.4, -1.8, "A reading chair, a pipe left on its arm."),
                ("book_pile", 5.5, -2.05, "Books on clocks, on music, and one on pond ice, "
                                           "much read.")],
    "landing": [("vase", 6.0, -1.6, "Dried roses. Somebody chose them with care."),
                ("framed_motto", -1.9, 1.5, "Stitched by a child: HOME IS WHERE THE CLOCKS "
                                            "AGREE."),
                ("framed_silhouette", -6.4, 1.2, "A paper silhouette of a girl with a ribbon "
                                                 "in her hair."),
                ("linen_basket", 4.8, -1.95, "Sheets, folded and never put away.")],
    "nursery": [("rocking_horse", 5.6, -1.75, "Its paint is worn where small hands held on."),
                ("small_bed", -6.6, -1.85, "The bed is made. It has been made for eighteen "
                                           "years."),
                ("doll_house", 10.4, -1.9, "A doll's house, with a paper girl at every "
                                          "window."),
                ("toy_shelf", -6.6, 0.8, "Tin soldiers, a top, a clockwork mouse. All wound "
                                         "down.")],
    "workshop": [("box_shelf", 6.4, 1.2, "Music boxes, each with a little house drawn on "
                                         "its lid."),
                 ("hanging_lamp", 1.8, 2.6, "The lamp hangs low over the bench, the way he "
                                            "liked it."),
                 ("stool", 4.9, -1.9, "His stool, set just so before the bench."),
                 ("lathe", 7.6, -1.8, "A foot lathe for tiny screws, its treadle worn smooth.")],
    "attic": [("trunk", -2.0, -1.95, "Old coats and older letters. Nothing that opens "
                                     "anything."),
              ("dummy", 2.2, -1.4, "A dressmaker's dummy. From the ladder it looked like "
                                   "someone."),
              ("hat_boxes", -4.0, -1.95, "Hat boxes, labelled in a woman's hand: Marta, "
                                         "spring. Marta, winter."),
              ("rocking_chair", -10.6, -1.75, "A rocking chair. It rocks a little when "
                                              "nobody is looking.")],
    "cellar": [("barrels", -6.6, -1.8, "Empty barrels. They smell of apples and damp."),
               ("jars", 6.0, 0.6, "Jars of something that was once jam."),
               ("apple_crates", -1.4, -1.9, "Crates of apples, gone soft long ago."),
               ("wine_rack", 6.2, -1.7, "Every bottle gone but one, and that one is "
                                        "vinegar.")],
    "shrine": [("paper_boats", -6.8, 0.8, "Paper boats, folded small. A whole fleet of them."),
               ("snowdrops", 4.6, -1.9, "Snowdrops in a jar. Somebody still brings fresh "
                                        "ones."),
               ("small_boots", 2.8, -2.15, "A pair of small boots, laced and set side by "
                                           "side."),
               ("box_stack", 8.2, -1.8, "A music box for every winter she was gone. All silent."),
               ("framed_boat", 7.0, 0.9, "A child's drawing of a boat on a pond, framed with "
                                         "care.")],
}

# Things painted into a room's backdrop that look as if a tap would do something: a hit
# area over each, with its line. room: [(name, x, y, width, height, line)]
SPOTS = {
    "yard": [("greenhouse_leaves_left", 8.4, -1.8, 0.7, 0.6, "Leaves pressed to the glass, "
                                                           "as if to look out."),
             ("greenhouse_leaves_right", 10.6, -1.85, 0.8, 0.8, "The greenhouse is full to "
                                                               "the glass with green.")],
    "parlor": [("empty_frame", -6.5, 1.15, 2.9, 1.9, "An empty frame. Whatever hung here was "
                                                     "taken down in a hurry.")],
    "kitchen": [("crocks", -7.4, 1.95, 4.0, 1.0, "Crocks and canisters, their labels too "
                                                 "faded to read."),
                ("kitchen_clock", 7.2, 1.8, 1.6, 1.6, "Quarter past seven, like every clock "
                                                      "in the house.")],
    "library": [("bookcase_left", -8.8, 0.6, 4.4, 1.0, "Clock books, music books, and a "
                                                       "shelf of fairy tales."),
                ("bookcase_right", 9.8, 0.6, 3.2, 1.0, "Ledgers of every music box he sold, "
                                                       "and to whom.")],
    "workshop": [("tool_wall", -7.0, 1.15, 6.4, 2.1, "Files, chisels and tweezers, each on "
                                                    "its own nail.")],
}

# Picture sizes in units (as make_set_dressing.py draws them).
SIZES = {"framed_seascape": (1.1, 0.9), "framed_lady": (1.1, 0.9), "framed_motto": (1.1, 0.9),
         "framed_ship": (1.1, 0.9), "framed_silhouette": (0.9, 1.1), "framed_boat": (1.1, 0.9),
         "box_stack": (1.0, 1.2),
         "lamp_post": (0.8, 3.0), "wheelbarrow": (1.6, 0.9), "stone_urn": (0.8, 1.0),
         "umbrella_stand": (0.6, 1.3), "barometer": (0.6, 1.1), "hall_table": (1.6, 1.0),
         "standing_lamp": (0.9, 2.4), "armchair": (1.4, 1.2), "tea_table": (0.9, 1.0),
         "plate_rack": (1.6, 1.0), "dining_chair": (0.9, 1.3), "high_chair": (0.8, 1.4),
         "pans": (1.2, 1.0), "broom": (0.7, 2.0), "herbs": (0.9, 1.0),
         "butter_churn": (0.7, 1.2), "watering_can": (1.1, 0.8), "sacks": (1.4, 0.9),
         "plant_box_hedge": (0.9, 1.3), "plant_fern": (0.9, 1.2), "plant_cactus": (0.9, 1.1),
         "plant_geranium": (0.9, 1.1), "plant_tomato": (0.9, 1.4), "plant_ivy": (0.9, 1.0),
         "plant_lily": (0.9, 1.3), "globe": (0.9, 1.4), "ladder": (0.8, 2.8),
         "reading_chair": (1.2, 1.2), "book_pile": (0.9, 0.7), "vase": (0.7, 1.6),
         "linen_basket": (0.9, 0.9), "rocking_horse": (1.6, 1.3), "small_bed": (2.2, 1.1),
         "doll_house": (1.4, 1.0), "toy_shelf": (1.6, 0.8), "box_shelf": (2.0, 1.0),
         "hanging_lamp": (0.9, 1.4), "stool": (0.8, 1.0), "lathe": (1.6, 1.2),
         "trunk": (1.4, 0.9), "dummy": (0.8, 2.0), "hat_boxes": (1.2, 0.9),
         "rocking_chair": (1.2, 1.3), "barrels": (1.6, 1.2), "jars": (1.4, 0.8),
         "apple_crates": (1.4, 1.0), "wine_rack": (1.4, 1.4), "paper_boats": (1.6, 0.7),
         "snowdrops": (0.8, 1.0), "small_boots": (0.9, 0.5)}


def _says(line):
    return [{"type": "Item", "auTouching": CLICK}, {"type": "TapRemark", "strText": line}]


def prop(name, x, y, line):
    return {"name": "prop_" + name, "position": [x, y],
            "components": [{"type": "SpriteRenderer", "sprite": ART + name + ".png",
                            "sortingOrder": ORDER},
                           {"type": "BoxCollider2D", "size": list(SIZES[name])}] + _says(line)}


def spot(name, x, y, w, h, line):
    return {"name": "spot_" + name, "position": [x, y],
            "components": [{"type": "BoxCollider2D", "size": [w, h]}] + _says(line)}


def room_props(room):
    return [prop(*p) for p in PROPS.get(room, [])] + [spot(*p) for p in SPOTS.get(room, [])]
