"""p_telescope: the attic's telescope. Four lens wheels in a row, each with one line across it,
turned by dragging; when every line runs with its neighbour's the sky comes clear, the wheels
swing home into one line, and the star chart on the wall unrolls (the star door's clue)."""

from scenery import SND, picture
from puzzles.board_entry import art, piece, reward, tap_entry, view as board_view

ROOM = "attic"
P = "p_telescope"
WHEELS_Y = 0.3
WHEELS_X = [-4.05, -1.55, 0.95, 3.45]
STAR = 0.96


def entry():
    return [tap_entry("telescope", P, 9.0, -1.2, (1.8, 2.4), art(P, "telescope"),
                      seal_at=(0.6, 1.0)),
            reward("cl_star_chart", P, 9.0, 1.2, art(P, "chart_closed"), art(P, "chart_open"),
                   order=-20)]


def view():
    # Each line's star end, and where it lies with the wheel at home.
    wheels = [piece("wheel_%d" % i, (x, WHEELS_Y), art(P, "wheel"), 2,
                    {"type": "CircleCollider2D", "radius": 1.1}, rotation=0,
                    children=[{"name": "star", "position": [STAR, 0]}])
              for i, x in enumerate(WHEELS_X)]
    homes = [{"name": "home_%d" % i, "position": [x + STAR, WHEELS_Y]}
             for i, x in enumerate(WHEELS_X)]
    return board_view(P, "Puzzle117_Maincode",
                      {"LIST_CRICLE": [w["name"] for w in wheels],
                       "auTouch": SND + "cupboard_close.wav"},
                      [picture("tube", art(P, "tube"), 1, (-0.25, WHEELS_Y))] + wheels + homes,
                      "#141a30")
