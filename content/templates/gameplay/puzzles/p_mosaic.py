"""p_mosaic: the hall's mosaic. A compass rose in nine tiles, each turned an eighth of a turn
by a tap; the rose whole with north up (as in the front door's fanlight) lifts the loose tile
under it, with the winding key behind."""

from scenery import picture
from puzzles.board_entry import art, reward, tap_entry
from puzzles.tiles import tile_grid
from puzzles.board_entry import view as board_view

ROOM = "hall"
P = "p_mosaic"


def entry():
    return [tap_entry("mosaic", P, 1.7, 0.5, (1.3, 1.3), art(P, "mosaic"), seal_at=(0.55, 0.55),
                      solved=art(P, "mosaic_solved")),
            reward("cl_tile", P, 1.7, -0.35, art(P, "tile_closed"), art(P, "tile_open"),
                   "key_winding")]


def clues():
    # The round fanlight over the yard's front door shows the rose the right way up.
    return {"yard": [picture("fanlight", art(P, "fanlight"), -9, (0.0, 0.5))]}


def view():
    # Round, so a tile caught at an angle never covers its neighbour's.
    tiles = tile_grid(P, {"type": "CircleCollider2D", "radius": 0.9})
    return board_view(P, "Puzzle12_Maincode",
                      {"LIST_PIECES": [t["name"] for t in tiles],
                       "thisRotateObj": {"fOffsetZ": 45, "fSpeed": 0.25}},
                      # Seen from a little further, clear of the gold and the back button.
                      tiles, "#3a2418", size=4.3)
