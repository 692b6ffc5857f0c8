"""p_mirror: the attic's standing mirror. Its reflection lies in nine tiles, each turned a
quarter by a tap; whole again, it opens the drawer in the mirror's foot with the green pane.
The first tap shows a girl standing behind Mira in the glass."""

import scenery
from scenery import SND, picture
from puzzles.board_entry import art, reward, tap_entry
from puzzles.tiles import TILES_CENTRE, tile_grid
from puzzles.board_entry import view as board_view

ROOM = "attic"
P = "p_mirror"


def entry():
    return [tap_entry("mirror", P, -6.0, -1.1, (1.3, 2.6), art(P, "mirror"),
                      seal_at=(0.5, 1.1)),
            reward("cl_mirror_frame", P, -6.0, -2.05, art(P, "drawer_closed"),
                   art(P, "drawer_open"), "pane_green", order=3)]


def scare():
    """The girl behind you: there for a moment over Mira's shoulder, then gone."""
    f = scenery.film("film_mirror", 1.6, [], SND + "scare_2.wav", one_time=True)
    f = scenery.showing_picture(f, "girl", "art/scenery/girl.png", 8, (1.3, 0.9), 0.1, 1.4)
    f["children"][0]["children"][0]["scale"] = 2.2
    f["children"][0]["components"][0]["tracks"].append(
        {"target": "girl", "property": "color",
         "keys": [{"time": 0.1, "color": "#ffffff00"}, {"time": 0.4, "color": "#ffffffff"},
                  {"time": 1.4, "color": "#ffffff00"}]})
    return f


def view():
    tiles = tile_grid(P, {"type": "BoxCollider2D", "size": [1.8, 1.8]})
    return board_view(P, "Puzzle212_Maincode",
                      {"LIST_PEICES": [t["name"] for t in tiles],
                       "thisRotateObj": {"fOffsetZ": 90, "fSpeed": 0.3},
                       "auTouch": SND + "cupboard_close.wav", "thisJumpscare": "film_mirror"},
                      [dict(picture("frame", art(P, "frame"), 0, TILES_CENTRE), scale=[0.9, 0.9, 1])]
                      + tiles + [scare()],
                      "#1a1620")
