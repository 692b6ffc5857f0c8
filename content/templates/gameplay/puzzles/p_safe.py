"""p_safe: the workshop's floor safe. With its dial on, it opens its card slide: four plates
(sun, moon, star, bell) slide one slot at a time on a board of two rows of three, along the
arrows of a cross, until each lies on its outline; then the safe opens on the lever."""

from scenery import SND, closet, glint, loose, picture, seal, sprite
from puzzles.board_entry import view as board_view

ROOM = "workshop"
ART = "art/puzzles/p_safe/"
COLS = [-2.0, 0.0, 2.0]
ROWS = [1.0, -1.0]  # top, bottom
# (column, row) of each card at the start and where it belongs.
CARDS = {"sun": ((0, 0), (1, 0)), "moon": ((0, 1), (0, 0)),
         "bell": ((1, 1), (1, 1)), "star": ((2, 1), (0, 1))}
ARROWS = [("up", 0, 1.05, 0), ("down", 0, -1.05, 180), ("left", -1.05, 0, 90),
          ("right", 1.05, 0, 270)]


def entry():
    view = "/Rooms/p_safe"
    inside = [picture("look", ART + "safe_open.png", 2),
              loose("lever", "lever", 0, -0.1, 3)]
    return [{"name": "safe", "position": [-8.0, -1.6],
             "components": [{"type": "BoxCollider2D", "size": [1.6, 1.6]},
                            {"type": "CabinetWithCollecteItemAndPuzzle",
                             "thisPartManager": {
                                 "ARRAY_COLLECTION_ITEM_DATA": ["items/safe_dial.item.json"],
                                 "ARRAY_OBJ_PART_OF_ITEM": ["cl_safe/closed/dial"]},
                             "thisPuzzleRoom": view, "thisPassword": view,
                             "thisCabinet": "cl_safe"}],
             "children": [glint("safe", (1.6, 1.6)),
                          # The dial, once put on, shows on the shut door.
                          closet("cl_safe", "", inside,
                                 [picture("look", ART + "safe_closed.png", 2),
                                  picture("dial", ART + "dial.png", 4, (0, 0), active=False)],
                                 SND + "cupboard_open.wav", SND + "cupboard_close.wav"),
                          seal(view, (0.65, 0.65))]}]


def slot_name(col, row):
    return "slot_%d_%d" % (col, row)


def slot(col, row):
    def link(c, r):
        return "../" + slot_name(c, r) if 0 <= c < 3 and 0 <= r < 2 else None
    return {"name": slot_name(col, row), "position": [COLS[col], ROWS[row]],
            "components": [{"type": "PointPos",
                            "thisPointPos_Above": link(col, row - 1),
                            "thisPointPos_Bellow": link(col, row + 1),
                            "thisPointPos_Left": link(col - 1, row),
                            "thisPointPos_Right": link(col + 1, row)}]}


def view():
    slots = [slot(c, r) for r in range(2) for c in range(3)]
    cards = []
    for kind, ((c, r), (gc, gr)) in CARDS.items():
        cards.append({"name": "card_" + kind, "position": [COLS[c], ROWS[r]],
                      "components": [sprite(ART + "card_%s.png" % kind, 3),
                                     {"type": "BoxCollider2D", "size": [1.6, 1.6]},
                                     {"type": "Puzzle116_Card",
                                      "thisMovingObj": {"fSpeed": 10.0},
                                      "thisCorrectPointPos": "../" + slot_name(gc, gr)}]})
    arrows = [{"name": name, "position": [x, y], "rotation": turn,
               "components": [sprite(ART + "arrow.png", 6),
                              {"type": "BoxCollider2D", "size": [0.7, 0.7]}]}
              for name, x, y, turn in ARROWS]
    cross = {"name": "cross", "children": arrows}
    return board_view("p_safe", "Puzzle116_Maincode",
                      {"LIST_CARD": [c["name"] for c in cards],
                       "LIST_POS": [s["name"] for s in slots],
                       "objController": "cross", "objArrow_Up": "cross/up",
                       "objArrow_Down": "cross/down", "objArrow_Left": "cross/left",
                       "objArrow_Right": "cross/right",
                       "auTouch": "audio/ui/ui_click.wav",
                       "auMove": SND + "cupboard_close.wav"},
                      [picture("board", ART + "board.png", 0, (0, 0))] + slots + cards + [cross],
                      "#2a2a30", True, False, hint_ahead=True)
