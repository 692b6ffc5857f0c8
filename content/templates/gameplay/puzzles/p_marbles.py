"""p_marbles: the workshop's marble toy. Once the crank is in, a tap turns a turntable a
quarter turn anticlockwise with the marbles on it; the two tables share the spot between them.
Each marble must reach the cup of its colour and mark. Solved, the toy's drawer opens on the
clock spring."""

from puzzles.board_entry import reward, tap_entry, view as board_view
from scenery import SND, picture, sprite

ROOM = "workshop"
ART = "art/puzzles/p_marbles/"
SPOTS = {"C": (0, 0), "LN": (-0.8, 0.8), "LW": (-1.6, 0), "LS": (-0.8, -0.8),
         "RN": (0.8, 0.8), "RE": (1.6, 0), "RS": (0.8, -0.8)}
# colour, start spot, cup spot
MARBLES = [("red", "RE", "RN"), ("blue", "LN", "LW"), ("yellow", "LS", "RE")]
TABLES = [("table_left", (-0.8, 0)), ("table_right", (0.8, 0))]


def entry():
    return [tap_entry("marble_toy", "p_marbles", -4.0, -1.9, (1.9, 1.1), ART + "marble_toy.png",
                      seal_at=(-0.8, 0.5)),
            reward("cl_marble_drawer", "p_marbles", -5.6, -2.05, ART + "drawer_closed.png",
                   ART + "drawer_open.png", "spring", order=1, item_at=(0, 0.05),
                   item_order=3, holder="marble_drawer")]


def view():
    hollows = [picture("spot_" + cup, ART + "cup_%s.png" % colour, 4, SPOTS[cup])
               for colour, _, cup in MARBLES]
    tables = [{"name": name, "position": list(at),
               "components": [sprite(ART + "table.png", 2),
                              {"type": "CircleCollider2D", "radius": 1.15},
                              {"type": "Puzzle213_Root", "thisRotateObj": {"fSpeed": 0.25}}]}
              for name, at in TABLES]
    marbles = [{"name": colour, "position": list(SPOTS[start]),
                "components": [sprite(ART + "marble_%s.png" % colour, 6),
                               {"type": "Puzzle213_Stone",
                                "tranCorrectPos": "../../cups/spot_" + cup}]}
               for colour, start, cup in MARBLES]
    crank = picture("crank_part", ART + "crank_part.png", 4, (2.75, -1.1), active=False)
    # No skip: the toy eats the crank, which a skip would strand.
    return board_view("p_marbles", "Puzzle213_Maincode", {
        "thisPartManager": {"ARRAY_COLLECTION_ITEM_DATA": ["items/crank.item.json"],
                            "ARRAY_OBJ_PART_OF_ITEM": ["crank_part"]},
        "LIST_STONE": ["marbles/" + colour for colour, _, _ in MARBLES],
        "isClockRotate": True, "auTouch": SND + "cupboard_close.wav",
        "objRedCircle": "lamp/lit"},
                      [picture("board", ART + "board.png", 0, (0, -0.05)),
                      {"name": "cups", "children": hollows},
                      {"name": "tables", "children": tables},
                      {"name": "marbles", "children": marbles},
                      picture("crank_socket", ART + "crank_socket.png", 3, (2.75, -1.1)),
                      crank,
                      {"name": "lamp", "position": [-2.75, -1.1],
                       "children": [picture("dark", ART + "lamp_dark.png", 3),
                                    picture("lit", ART + "lamp_lit.png", 4, active=False)]}],
                      "#2a1c18", False, False, size=2.5, hint_ahead=True)
