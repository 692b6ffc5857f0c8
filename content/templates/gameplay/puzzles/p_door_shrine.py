"""p_door_shrine: the star door in the lit cellar. Five stars of four to eight points are
dragged onto the five hollows of the door, in the places the attic's star chart shows; the
door stands only once the fusebox has lit the cellar."""

from scenery import SND, picture, seal, sprite
from puzzles.board_entry import view as board_view

ROOM = "cellar"
ART = "art/puzzles/p_door_shrine/"
DOORS = {"shrine_door": {"look": "cellar", "puzzle": "p_door_shrine", "hidden": True}}
# Star of i + 4 points belongs on PLACES[i].
PLACES = [(-2, 1.5), (-0.5, 0.8), (0.6, 1.6), (1.8, 0.2), (0.2, -1.2)]
STARTS = [(-1.7, -2.1), (3.0, -2.1), (3.0, 1.2), (-3.0, -2.1), (1.7, -2.1)]


def entry():
    # Hidden with its door until the cellar is lit (the fusebox shows both).
    marker = seal("/Rooms/p_door_shrine", (0, 0))
    marker["name"] = "shrine_seal"
    marker["position"] = [9.5, 0.45]
    marker["active"] = False
    return [marker]


def view():
    places = [{"name": "place%d" % (i + 4), "position": list(p)} for i, p in enumerate(PLACES)]
    stars = [{"name": "star%d" % (i + 4), "position": list(p),
              "components": [sprite(ART + "star_%d.png" % (i + 4), 3),
                             {"type": "CircleCollider2D", "radius": 0.45}]}
             for i, p in enumerate(STARTS)]
    return board_view("p_door_shrine", "DoorPuzzle2To23",
                      {"LIST_POS": [p["name"] for p in places],
                       "LIST_STAR": [s["name"] for s in stars],
                       "auTouchOn": "audio/ui/ui_click.wav",
                       "auTouchOff": SND + "cupboard_close.wav"},
                      [picture("panel", ART + "panel.png", 0)] + places + stars,
                      "#0e1224", True, False, 3.0, hint_ahead=True)
