"""p_door_library: the library door's lock. Six nails on a panel; the house drawn without
lifting the pen (bottom left, bottom right, top left, the roof, top right: the family photo)
opens the door. The nail to the left belongs to no house."""

from scenery import SND, seal, sprite
from puzzles.board_entry import view as board_view

ROOM = "hall"
ART = "art/puzzles/p_door_library/"
# The nails on the panel, the house's bottom-left corner at ORIGIN.
ORIGIN = (-0.5, -1.75)
NAILS = [("bl", 0, 0), ("br", 2, 0), ("tl", 0, 2), ("tr", 2, 2), ("roof", 1, 3.5),
         ("decoy", -1.5, 1)]
STROKE = ["bl", "br", "tl", "roof", "tr"]

DOORS = {"library_door": {"look": "library", "puzzle": "p_door_library"}}


def entry():
    # The door itself comes from DOORS; its seal hangs over the lintel.
    door_x = -10.5
    return [dict(seal("/Rooms/p_door_library", (0, 0)), name="library_seal",
                 position=[door_x + 0.35, 0.35])]


def view():
    nails = [{"name": "nail_" + name, "position": [ORIGIN[0] + x, ORIGIN[1] + y],
              "components": [sprite(ART + "nail.png", 3),
                             {"type": "CircleCollider2D", "radius": 0.42}]}
             for name, x, y in NAILS]
    stroke = {"name": "stroke",
              "components": [{"type": "LineRenderer", "startWidth": 0.14, "endWidth": 0.14,
                              "startColor": "#c8323c", "endColor": "#c8323c",
                              "sortingOrder": 4},
                             {"type": "DrawLineRenderder"}]}
    return board_view("p_door_library", "DoorPuzzle1To111",
                      {"thisLine": "stroke",
                       "LIST_CORRECT_POINTS": ["nail_" + n for n in STROKE],
                       "auTouchOn": SND + "cupboard_close.wav"},
                      [{"name": "panel", "components": [sprite(ART + "panel.png", 0)]},
                       stroke] + nails, "#2a1c14", True, False, hint_ahead=True)
