"""p_domino: the dining room's games box. Three dominoes of two halves each; tap two halves
to exchange their pips. The box opens when the halves of the first domino lie five apart,
of the second three and of the third one, as the dominoes on the lid show: (1|6) (2|5)
(3|4)."""

from scenery import SND, cabinet, loose, picture, seal, sprite
from puzzles import board_entry as board
from puzzles.board_entry import art

ROOM = "dining"
PID = "p_domino"
PAIRS = [(5, (2, 3)), (3, (1, 6)), (1, (4, 5))]  # (difference wanted, starting pips)


def entry():
    box = cabinet("games_box", "CabinetWithPassword", 0.8, -1.9, (2.2, 1.3), "games_box",
                  [loose("music_cylinder", "music_cylinder", 0, 0.1, 4)],
                  extra={"thisRoomPuzzle": "/Rooms/" + PID, "thisPassword": "/Rooms/" + PID})
    looks = box["children"][1]["children"]
    looks[0]["children"][0]["components"][0]["sprite"] = art(PID, "games_box_open")
    looks[1]["children"][0]["components"][0]["sprite"] = art(PID, "games_box_closed")
    box["children"].append(seal("/Rooms/" + PID, (1.0, 0.55)))
    return [box]


def view():
    halves, groups = [], []
    for i, (wanted, pips) in enumerate(PAIRS):
        names = []
        for j, value in enumerate(pips):
            name = "half%d%s" % (i + 1, "ab"[j])
            names.append(name)
            halves.append({"name": name, "position": [-2.4 + 2.4 * i, 0.75 - 1.1 * j],
                           "components": [sprite(art(PID, "half_%d" % value), 3),
                                          {"type": "BoxCollider2D", "size": [1.0, 1.0]},
                                          {"type": "Puzzle26_Domino", "thisPuzzle": "..",
                                           "iOrininalValue": value}]})
        groups.append({"iRequestValue": wanted, "thisDomino1": names[0], "thisDomino2": names[1]})
    return board.view(PID, "Puzzle26_Maincode",
                      {"LIST_DOMINO_SPRITE": [{"iValue": v, "sprDomino": art(PID, "half_%d" % v)}
                                              for v in range(1, 7)],
                       "thisGroupDominos": groups, "auTouch": "audio/ui/ui_click.wav",
                       "auChange": SND + "cupboard_close.wav"},
                      [picture("tray", art(PID, "tray"), 0, (0, 0.2))] + halves, "#1e2a22")
