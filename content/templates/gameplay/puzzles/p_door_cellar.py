"""p_door_cellar: the weighing door of the kitchen. Six iron weights (1 2 3 3 4 5) go onto
three hanging pans; the cellar door opens when every pan carries six, as the cook's scale
note by the door says."""

from scenery import SND, picture, seal, sprite
from puzzles.board_entry import view as board_view

ROOM = "kitchen"
ART = "art/puzzles/p_door_cellar/"
DOORS = {"cellar_door": {"look": "cellar", "puzzle": "p_door_cellar"}}
WEIGHTS = [3, 1, 4, 2, 5, 3]
PAN_X = [-3.0, 0.0, 3.0]
PAN_Y = 1.4


def entry():
    # The door itself comes from DOORS; beside it its seal and the note.
    marker = seal("/Rooms/p_door_cellar", (0, 0))
    marker["position"] = [9.5, 0.45]
    return [marker, picture("scale_note", ART + "scale_note.png", -15, (5.4, 1.1))]


def pan(i, x):
    # Two rows of three places above the dish; the pan sinks 0.2 for each unit it carries.
    places = [{"name": "place%d" % k, "position": [-0.85 + 0.85 * (k % 3), 0.55 + 0.9 * (k // 3)]}
              for k in range(6)]
    return {"name": "pan%d" % (i + 1), "position": [x, PAN_Y],
            "components": [{"type": "Door23To3_Group",
                            "LIST_BLOCK_POS": ["place%d" % k for k in range(6)],
                            "thisMoveObj": {"fSpeed": 3.0}, "iTARGET_VALUE": 6}],
            "children": [picture("look", ART + "pan.png", 1, (0, 4.3))] + places}


def view():
    pans = [pan(i, x) for i, x in enumerate(PAN_X)]
    weights = [{"name": "weight%d" % (i + 1), "position": [-4.5 + 1.8 * i, -2.6],
                "components": [sprite(ART + "weight_%d.png" % w, 3),
                               {"type": "BoxCollider2D", "size": [0.9, 0.9]},
                               {"type": "Door23To3_Block", "iValue": w}]}
               for i, w in enumerate(WEIGHTS)]
    return board_view("p_door_cellar", "DoorPuzzle23To3",
                      {"LIST_BLOCK_GROUP": [p["name"] for p in pans],
                       "auTouchOn": "audio/ui/ui_click.wav",
                       "auTouchOff": SND + "cupboard_close.wav"},
                      [picture("beam", ART + "beam.png", 0, (0, 3.3))] + pans + weights,
                      "#2a2420", True, False, hint_ahead=True)
