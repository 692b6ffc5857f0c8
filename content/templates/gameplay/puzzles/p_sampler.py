"""p_sampler: Lise's unfinished sampler in the nursery. Each pair of thread ends (the same
colour and the same symbol) is joined by one thread through free neighbouring cells; threads
never cross. Finished, the basket under it opens on the skipping rope."""

from scenery import SND, sprite
from puzzles.board_entry import reward, tap_entry, view as board_view

ROOM = "nursery"
ART = "art/puzzles/p_sampler/"
PID = "p_sampler"
# The pairs in the order of their lines: symbol, then the cells (column, row from the bottom)
# of the answer's thread from one end to the other.
PAIRS = [("heart", [(2, 4), (3, 4), (3, 3), (4, 3)]),
         ("star", [(0, 4), (0, 3), (0, 2), (1, 2), (1, 1), (2, 1), (3, 1), (4, 1)]),
         ("moon", [(1, 4), (1, 3), (2, 3), (2, 2), (3, 2), (4, 2)]),
         ("leaf", [(0, 1), (0, 0), (1, 0), (2, 0), (3, 0), (4, 0)])]
SIZE = 5
PITCH = 1.0
CENTRE_Y = 0.2
THREAD = "#5a2a6a"


def entry():
    x = 8.4
    sampler = tap_entry("sampler", PID, x, 0.9, (1.6, 1.4), ART + "sampler.png", -5, (0.75, 0.6),
                        glint_last=True)
    basket = reward("cl_basket", PID, x, -1.9, ART + "basket_closed.png", ART + "basket_open.png",
                    "rope", item_at=(0, 0.35), holder="basket")
    return [sampler, basket]


def ends():
    """{(column, row): (pair number, symbol)} of the end cells."""
    out = {}
    for i, (symbol, path) in enumerate(PAIRS):
        out[path[0]] = (i + 1, symbol)
        out[path[-1]] = (i + 1, symbol)
    return out


def cell(c, r, end):
    children = [{"name": "look",
                 "components": [sprite(ART + ("end_%s.png" % end[1] if end else "cell.png"), 1)]}]
    if end:
        children.append({"name": "light", "active": False,
                         "components": [sprite(ART + "light.png", 2)]})
    return {"name": "c%d%d" % (c, r),
            "position": [(c - (SIZE - 1) / 2) * PITCH, CENTRE_Y + (r - (SIZE - 1) / 2) * PITCH],
            "components": [{"type": "Puzzle111_Cell", "thisGamePoint": {"ix": c, "iy": r},
                            "iValue": end[0] if end else 0},
                           {"type": "BoxCollider2D", "size": [PITCH - 0.04, PITCH - 0.04]}],
            "children": children}


def view():
    end_cells = ends()
    cells = [cell(c, r, end_cells.get((c, r))) for r in range(SIZE) for c in range(SIZE)]
    lines = [{"name": "line%d" % i,
              "components": [{"type": "LineRenderer", "startWidth": 0.26, "endWidth": 0.26,
                              "startColor": THREAD, "endColor": THREAD, "sortingOrder": 3},
                             {"type": "Puzzle111_Line", "thisPuzzle": "../..",
                              "LIST_SOLUTION": ["../../cells/c%d%d" % p for p in path]}]}
             for i, (_, path) in enumerate(PAIRS)]
    return board_view(PID, "Puzzle111_Maincode",
                      {"auReset": "audio/gameplay/page.wav",
                       "LIST_LINE": ["lines/line%d" % i for i in range(len(PAIRS))],
                       "auTouchCard": "audio/ui/ui_click.wav",
                       "auConnected": "audio/ui/sfx_pass_button.wav",
                       "auWrong": SND + "door_locked.wav"},
                      [{"name": "frame", "position": [0, CENTRE_Y],
                        "components": [sprite(ART + "frame.png", 0)]},
                       {"name": "cells", "children": cells},
                       {"name": "lines", "children": lines}],
                      "#3a2430", True, True, hint_ahead=True)
