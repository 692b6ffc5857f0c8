"""p_mobile: the nursery mobile. Four birds hang from its bar; a tap sends a bird up, the
next brings it down. Tapped in the rhyme's order (owl, wren, wren, robin, swallow: the card
in the wardrobe, and the birds in the lit window seen from the yard) they open the star box.
A wrong bird still moves, then all come back to rest."""

from scenery import SND, picture
from puzzles import board_entry as board
from puzzles.board_entry import art, reward, tap_entry

ROOM = "nursery"
PID = "p_mobile"
ON_THE_BAR = ["wren", "swallow", "owl", "robin"]  # left to right
ORDER = ["owl", "wren", "wren", "robin", "swallow"]
# The birds hang 1.1 below their pictures' centres; raised by 0.7.
BIRD_REST_Y, RAISE = -1.0, 0.7


def entry():
    return [tap_entry("mobile", PID, 0.8, 2.0, (2.0, 1.8), art(PID, "mobile"), -5, (0.9, 0.6)),
            reward("cl_mobile_star", PID, 2.8, 1.9, art(PID, "star_closed"),
                   art(PID, "star_open"), "key_heart")]


def swing(kind, x):
    """A swing: its collider covers the bird at rest and raised; its first child, the bird on
    its string, glides between the two markers."""
    at_rest = BIRD_REST_Y + 1.1
    return {"name": "swing_" + kind, "position": [x, BIRD_REST_Y + RAISE / 2],
            "components": [{"type": "BoxCollider2D", "size": [1.4, 1.2 + RAISE]},
                           {"type": "Puzzle22_Swing", "thisMovingObj": {"fSpeed": 3.0},
                            "tranPos1": "rest", "tranPos2": "raised"}],
            "children": [picture("bird", art(PID, "swing_" + kind), 3,
                                 (0, at_rest - BIRD_REST_Y - RAISE / 2)),
                         {"name": "rest", "position": [0, at_rest - BIRD_REST_Y - RAISE / 2]},
                         {"name": "raised",
                          "position": [0, at_rest - BIRD_REST_Y + RAISE / 2]}]}


def view():
    swings = [swing(kind, -3.3 + 2.2 * i) for i, kind in enumerate(ON_THE_BAR)]
    return board.view(PID, "Puzzle22_Maincode",
                      {"LIST_CORRECT_SWING": ["swing_" + k for k in ORDER],
                       "auTouch": "audio/ui/ui_click.wav",
                       "auReset": SND + "cupboard_close.wav"},
                      swings + [picture("ceiling", art(PID, "ceiling"), 6, (0, 2.45))], "#3a2a40")
