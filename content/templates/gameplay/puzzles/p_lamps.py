"""p_lamps: the landing's five lamps, each with its mark beneath (moon, bird, star, sun,
cloud). Lit in Lise's order from the family photo (moon, bird, star, sun, cloud) they open
the linen cupboard; a wrong lamp shows lit for a moment, then all go dark."""

from scenery import SND, picture
from puzzles import board_entry as board
from puzzles.board_entry import art, piece, reward, tap_entry

ROOM = "landing"
PID = "p_lamps"
ON_THE_SHELF = ["star", "cloud", "moon", "sun", "bird"]  # left to right
ORDER = ["moon", "bird", "star", "sun", "cloud"]


def entry():
    return [tap_entry("lamps", PID, 0.0, -1.6, (2.6, 1.6), art(PID, "console"), 2, (1.0, 0.5),
                      solved=art(PID, "console_solved")),
            reward("cl_linen", PID, -2.1, -1.4, art(PID, "linen_closed"), art(PID, "linen_open"),
                   "pane_violet")]


def view():
    pieces = []
    for i, mark in enumerate(ON_THE_SHELF):
        x = -3.6 + 1.8 * i
        # One switch from the lamp's top to its mark's foot: the raised mark under a lamp
        # looks like a button, so it is one.
        hit = {"type": "PolygonCollider2D",
               "points": [[-0.65, 0.65], [0.65, 0.65], [0.65, -1.75], [-0.65, -1.75]]}
        pieces.append(piece("lamp_" + mark, (x, 0.75), art(PID, "lamp_off"), 3, hit,
                            children=()))
        pieces.append(picture("plaque_" + mark, art(PID, "plaque_" + mark), 3, (x, -0.6)))
    return board.view(PID, "Puzzle13_Maincode",
                      {"sprButton_On": art(PID, "lamp_on"), "sprButton_Off": art(PID, "lamp_off"),
                       "LIST_CORRECT_BUTTON": ["lamp_" + m for m in ORDER],
                       "auClickButton": "audio/ui/ui_click.wav",
                       "auReset": SND + "cupboard_close.wav"},
                      [picture("shelf", art(PID, "shelf"), 0, (0, 0.2))] + pieces, "#241a22")
