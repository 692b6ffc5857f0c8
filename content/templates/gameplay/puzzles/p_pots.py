"""p_pots: the greenhouse bench. Four pots whose seed labels say rose, tulip, lily, daisy
hold tulip, daisy, rose, lily; tap two pots to exchange their flowers. Each pot holding its
own flower (three exchanges) opens the potting box."""

from scenery import SND, picture, sprite
from puzzles import board_entry as board
from puzzles.board_entry import art, reward, tap_entry

ROOM = "greenhouse"
PID = "p_pots"
FLOWERS = ["rose", "tulip", "lily", "daisy"]  # by number
WANTED = [0, 1, 2, 3]
START = [1, 3, 0, 2]
BLOOM = [{"name": "bloom", "loop": False, "tracks": [
    {"target": "", "property": "scale",
     "keys": [{"time": 0, "value": [0.6, 0.6, 1]}, {"time": 0.25, "value": [1, 1, 1]}]}]}]


def entry():
    return [tap_entry("pots", PID, 0.0, -1.7, (2.8, 1.4), art(PID, "pots"), 2, (1.2, 0.5),
                      solved=art(PID, "pots_solved")),
            reward("cl_potting", PID, 2.6, -2.0, art(PID, "potting_closed"),
                   art(PID, "potting_open"), "drumstick")]


def pot(i):
    return {"name": "pot%d" % (i + 1), "position": [-3.3 + 2.2 * i, -0.55],
            "components": [sprite(art(PID, "pot"), 3),
                           {"type": "BoxCollider2D", "size": [1.6, 2.8], "offset": [0, 0.8]},
                           {"type": "Puzzle19_Flower", "sptFlower": "flower", "sptPot": ".",
                            "thisFlowerSprites": [art(PID, "flower_" + f) for f in FLOWERS],
                            "thisAnimator": "flower", "iCorrectFlower": WANTED[i],
                            "iFlower": START[i]}],
            "children": [{"name": "flower", "position": [0, 1.25],
                          "components": [sprite(None, 2), {"type": "Animator", "states": BLOOM}]},
                         picture("label", art(PID, "label_" + FLOWERS[WANTED[i]]), 4,
                                 (0.0, -0.05))]}


def view():
    pots = [pot(i) for i in range(len(FLOWERS))]
    return board.view(PID, "Puzzle19_Maincode",
                      {"LIST_FLOWER": [p["name"] for p in pots],
                       "auClick": "audio/ui/ui_click.wav", "auMove": SND + "cupboard_close.wav"},
                      [picture("bench", art(PID, "bench"), 0, (0, 0))] + pots, "#2a3a34")
