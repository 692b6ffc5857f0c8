"""p_portrait: the sliding portrait on the landing. Lise's picture, cut into a 3 x 3 grid
with its bottom-left and top-right cells blank, is shuffled; sliding the parts back opens
the niche beside it, where the little brass key lies. The portrait in the room is the
whole picture."""

from scenery import SND, loose, picture, sprite
from puzzles.board_entry import tap_entry, tracked_closet, view as board_view

ROOM = "landing"
ART = "art/puzzles/p_portrait/"
BLANKS = ((1, 1), (3, 3))
CELL = 1.6
CENTRE_Y = 0.1


def entry():
    portrait = tap_entry("portrait", "p_portrait", 0.4, 1.0, (1.8, 1.8), ART + "portrait.png",
                         -15, (0.75, -0.75))
    niche = tracked_closet("cl_niche", "p_portrait",
                           [picture("look", ART + "niche.png", -14),
                            loose("key_small", "key_small", 0, -0.1, 6)],
                           holder="niche", position=(1.9, 0.3), open_sound=None)
    return [portrait, niche]


def cell(x, y):
    part = None if (x, y) in BLANKS else ART + "part_%d_%d.png" % (x, y)
    return {"name": "cell_%d_%d" % (x, y),
            "position": [(x - 2) * CELL, (y - 2) * CELL + CENTRE_Y],
            "components": [sprite(part, 1), {"type": "BoxCollider2D", "size": [CELL, CELL]},
                           {"type": "Puzzle216_Card", "thisPuzzle": "..", "iX": x, "iY": y}]}


def view():
    cells = [cell(x, y) for y in (1, 2, 3) for x in (1, 2, 3)]
    return board_view("p_portrait", "Puzzle216_Maincode",
                      {"auTouching": SND + "cupboard_close.wav"},
                      [picture("frame", ART + "frame.png", 0, (0, CENTRE_Y))] + cells,
                      "#3a2e2a", True, True, hint_ahead=True)
