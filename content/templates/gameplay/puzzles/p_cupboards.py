"""p_cupboards: six kitchen cupboards, each door marked with what it holds. The recipe on
the wall (flour, egg, honey, milk, salt) is the order to open them in; the spoon is not in
it. A wrong door shuts them all again; the whole recipe opens the pantry drawer."""

from puzzles import board_entry
from scenery import SND, closet, loose, picture

ROOM = "kitchen"
ART = "art/puzzles/p_cupboards/"
RECIPE = ["flour", "egg", "honey", "milk", "salt"]
# The board, top row then bottom row.
GRID = [["milk", "flour", "spoon"], ["salt", "honey", "egg"]]


def entry():
    pantry = board_entry.tracked_closet(
        "cl_pantry", "p_cupboards",
        [picture("look", ART + "pantry_open.png", -19, (0, -1.15)),
         loose("gem_sapphire", "gem_sapphire", 0, -1.15, 3)],
        [picture("look", ART + "pantry_closed.png", -19, (0, -1.15))],
        holder="cl_pantry_tracker")
    return [board_entry.tap_entry("cupboards", "p_cupboards", 3.0, 1.6, (2.8, 1.6),
                                  ART + "wall_cupboards.png", -20, (1.25, 0.6),
                                  holds=[pantry], glint_last=True)]


def clues():
    return {"kitchen": [picture("recipe", ART + "recipe.png", -20, (-4.2, 0.9))]}


def cupboard(kind, x, y):
    c = closet("cupboard_" + kind, "", [picture("look", ART + "open_%s.png" % kind, 2)],
               [picture("look", ART + "door_%s.png" % kind, 2)], SND + "cupboard_open.wav")
    c["position"] = [x, y]
    c["components"].append({"type": "BoxCollider2D", "size": [2.0, 1.8]})
    return c


def view():
    board = [board_entry.piece("wall", (0, 0.1), ART + "board.png", 0)]
    for row, kinds in enumerate(GRID):
        for col, kind in enumerate(kinds):
            board.append(cupboard(kind, -2.6 + 2.6 * col, 1.1 - 2.2 * row))
    everything = ["cupboard_" + k for row in GRID for k in row]
    return board_entry.view("p_cupboards", "Puzzle33_Maincode", {
        "LIST_CORRECT_BUG": ["cupboard_" + k for k in RECIPE], "LIST_CUPBOARD": everything,
        "auTouch": "audio/ui/ui_click.wav"},
        board, "#2e2620", True, False)
