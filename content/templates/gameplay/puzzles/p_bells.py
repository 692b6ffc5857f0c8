"""p_bells: the kitchen's bell board. An upper (high) and a lower (low) pull; six right pulls
in a row light six lamps and open the bell cabinet: high, high, low, high, low, low, as the
cook's note on the wall says. A wrong pull puts every lamp out."""

from scenery import SND, cabinet, loose, picture, seal
from puzzles import board_entry as board
from puzzles.board_entry import art, piece

ROOM = "kitchen"
PID = "p_bells"
SOLUTION = [True, True, False, True, False, False]  # True: the upper pull


def entry():
    box = cabinet("bell_cabinet", "CabinetWithPassword", -1.4, -1.3, (1.4, 2.2), "bell_cabinet",
                  [loose("hand_minute", "hand_minute", 0, -0.2, 4)],
                  extra={"thisRoomPuzzle": "/Rooms/" + PID, "thisPassword": "/Rooms/" + PID})
    # The cabinet's own pictures are this puzzle's.
    looks = box["children"][1]["children"]
    looks[0]["children"][0]["components"][0]["sprite"] = art(PID, "bell_cabinet_open")
    looks[1]["children"][0]["components"][0]["sprite"] = art(PID, "bell_cabinet_closed")
    box["children"].append(seal("/Rooms/" + PID, (0.5, 0.95)))
    return [box, picture("cook_note", art(PID, "note"), -15, (-1.4, 1.0))]


def view():
    lamps = [picture("lamp%d" % (i + 1), art(PID, "lamp_on"), 3, (-2.5 + i, 1.9), active=False)
             for i in range(len(SOLUTION))]
    pulls = [piece("pull_high", (0, 0.55), art(PID, "pull_high"), 3, (1.6, 1.4), children=()),
             piece("pull_low", (0, -1.15), art(PID, "pull_low"), 3, (1.6, 1.4), children=())]
    return board.view(PID, "Puzzle11Maincode",
                {"objButtonAbove": "pull_high", "objButtonBellow": "pull_low",
                 "LIST_CORRECT_BU": SOLUTION, "LIST_LIGHT": [l["name"] for l in lamps],
                 "auReset": SND + "cupboard_close.wav"},
                [picture("board", art(PID, "board"), 0, (0, 0.2))] + lamps + pulls,
                "#2a1e18")
