"""p_pond: the yard's pond. Three paper boats on a 6 x 6 grid of points slide until a stone,
another boat or the edge stops them; each must reach the dock bearing its symbol. Solved, the
sluice beside the pond opens on the greenhouse key."""

from puzzles.board_entry import reward, tap_entry, view as board_view
from scenery import SND, picture, sprite

ROOM = "yard"
ART = "art/puzzles/p_pond/"
VIEW = "/Rooms/p_pond"
STONES = [(4, 4), (3, 4), (2, 3), (0, 2), (5, 3), (4, 1)]
# name, start point, dock point
BOATS = [("moon", (0, 3), (1, 0)), ("star", (3, 3), (4, 3)), ("sun", (5, 0), (3, 2))]
STEP = 1.0
# A little above the middle, clear of the exit button under the bottom row.
ORIGIN = (-2.5 * STEP, -2.35 * STEP)


def at(cell):
    return [ORIGIN[0] + cell[0] * STEP, ORIGIN[1] + cell[1] * STEP]


def point_name(cell):
    return "pt_%d_%d" % cell


def entry():
    return [tap_entry("pond", "p_pond", 2.4, -2.95, (2.6, 1.1), ART + "pond.png", -5,
                      (-1.1, 0.45)),
            reward("cl_sluice", "p_pond", 3.6, -1.95, ART + "sluice_closed.png",
                   ART + "sluice_open.png", "key_greenhouse", order=-4, item_at=(0, -0.1),
                   item_order=3, holder="sluice")]


def view():
    points = []
    for x in range(6):
        for y in range(6):
            cell = (x, y)
            stone = cell in STONES
            points.append({"name": point_name(cell), "position": at(cell),
                           "components": [sprite(ART + ("stone.png" if stone else "point.png"),
                                                 2),
                                          {"type": "Point", "thisPuzzle": VIEW, "ix": x,
                                           "iy": y, "isStone": stone}]})
    docks = [picture("dock_" + name, ART + "dock_%s.png" % name, 1, at(goal))
             for name, _, goal in BOATS]
    boats = []
    for name, start, goal in BOATS:
        boats.append({"name": name, "position": at(start),
                      "components": [sprite(ART + "boat_%s.png" % name, 5),
                                     {"type": "BoxCollider2D", "size": [0.9, 0.9]},
                                     {"type": "Puzzle310_Piece",
                                      "sprSymbol": ART + "boat_%s.png" % name,
                                      "sprBrightSymbol": ART + "boat_%s_bright.png" % name,
                                      "spreSymbol": ".", "thisMoving": {"fSpeed": 9.0},
                                      "thisPuzzle": VIEW,
                                      "thisCorrectPoint": "../../points/" + point_name(goal)}]})
    return board_view("p_pond", "Puzzle310_Maincode", {
        "auReset": "audio/gameplay/page.wav",
        "LIST_PIECE": ["boats/" + name for name, _, _ in BOATS],
        "iWIEGHT": 6, "iHEIGHT": 6, "auTouchPiece": "audio/ui/ui_click.wav",
        "auMovePiece": SND + "cupboard_close.wav"},
                      [picture("water", ART + "board.png", 0, (0, 0.15)),
                      {"name": "docks", "children": docks},
                      {"name": "points", "children": points},
                      {"name": "boats", "children": boats}],
                      "#1d2a3a", True, True, hint_ahead=True)
