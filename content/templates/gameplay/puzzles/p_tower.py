"""p_tower: the workshop's gem spindles. The top gem of a spindle is lifted (pressed, or
tapped) and put on another spindle, empty or topped by a larger gem; all six on the last
spindle, on its velvet cushion, open the jewel case on the amber pane."""

from puzzles.board_entry import reward, tap_entry, view as board_view
from scenery import SND, picture, sprite

ROOM = "workshop"
ART = "art/puzzles/p_tower/"
STACKS = {"A": [5, 3, 1], "B": [6, 2], "C": [], "D": [4]}
FINAL = "C"
STEP_X = 2.7
FOOT_Y = -0.3      # the spindles' own place
SLOT_Y = -1.7      # the lowest slot, from the spindle
SLOT_STEP = 0.66


def spindle_x(name):
    return (ord(name) - ord("A") - 1.5) * STEP_X


def entry():
    return [tap_entry("spindles", "p_tower", -1.3, -1.75, (1.9, 1.3), ART + "spindles.png",
                      seal_at=(-0.8, 0.55)),
            reward("cl_jewel_case", "p_tower", 0.3, -2.05, ART + "jewel_case_closed.png",
                   ART + "jewel_case_open.png", "pane_amber", order=1, item_at=(0, -0.05),
                   item_order=3, holder="jewel_case")]


def view():
    towers, gems = [], []
    for name, stack in STACKS.items():
        x = spindle_x(name)
        art = "spindle_final.png" if name == FINAL else "spindle.png"
        slots = [{"name": "slot%d" % i, "position": [0, SLOT_Y + SLOT_STEP * i]}
                 for i in range(6)]
        towers.append({"name": name, "position": [x, FOOT_Y],
                       "components": [sprite(ART + art, 1),
                                      {"type": "BoxCollider2D", "size": [2.5, 5.0]},
                                      {"type": "Puzzle37_Tower",
                                       "LIST_GEM": ["../../gems/gem_%d" % v for v in stack],
                                       "LIST_POS": ["slot%d" % i for i in range(6)]}],
                       "children": slots})
        for i, v in enumerate(stack):
            gems.append({"name": "gem_%d" % v,
                         "position": [x, FOOT_Y + SLOT_Y + SLOT_STEP * i],
                         "components": [sprite(ART + "gem_%d.png" % v, 3),
                                        {"type": "BoxCollider2D",
                                         "size": [0.8 + 0.25 * v, 0.62]},
                                        {"type": "Puzzle37_Gem",
                                         "thisMovingObj": {"fSpeed": 12.0},
                                         "thisTower": "../../spindles/" + name, "iValue": v}]})
    return board_view("p_tower", "Puzzle37_Maincode", {
        "thisFinalTower": "spindles/" + FINAL, "objLight": "light",
        "auTouchGem": "audio/ui/ui_click.wav", "auTouchTower": SND + "cupboard_close.wav",
        "auMoveCard": "audio/gameplay/page.wav"},
                      [picture("board", ART + "board.png", 0, (0, 0)),
                      {"name": "spindles", "children": towers},
                      # After the spindles, so that a gem is found before the spindle behind it.
                      {"name": "gems", "children": gems},
                      picture("light", ART + "light.png", 2, active=False)],
                      # Its wide board stays left of the bar.
                      "#241a16", True, False, size=4.4, hint_ahead=True)
