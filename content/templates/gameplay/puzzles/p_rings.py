"""p_rings: the back of the workshop's clock. Three nested rings, each dragged round by its own
band, each with a notch; cogs beside them turn with them, geared. Every notch under the XII
pointer opens the hatch below the clock, with the belt inside."""

import math

from scenery import SND, picture, sprite
from puzzles.board_entry import art, reward, tap_entry, view as board_view

ROOM = "workshop"
P = "p_rings"
CENTRE = (-0.3, 0.1)
# (outer, inner) radius of each ring's band, its start angle, its cog: place and gear ratio.
RINGS = [((2.8, 2.0), 120, (-4.6, 1.7), 2.0),
         ((1.95, 1.15), 235, (-4.6, -1.3), -1.5),
         ((1.1, 0.35), 300, (4.0, 1.6), 0.5)]


def entry():
    return [tap_entry("clock_rings", P, -1.6, 0.5, (1.4, 1.4), art(P, "clock_back"),
                      seal_at=(0.6, 0.6)),
            reward("cl_clock_back", P, -1.6, -0.5, art(P, "hatch_closed"),
                   art(P, "hatch_open"), "belt", order=3)]


def band(outer, inner, steps=40):
    """The ring's hit area: its outline, then its hole the other way round, so the rings
    inside it are not covered."""
    out = [[round(outer * math.cos(2 * math.pi * i / steps), 3),
            round(outer * math.sin(2 * math.pi * i / steps), 3)] for i in range(steps + 1)]
    hole = [[round(inner * math.cos(-2 * math.pi * i / steps), 3),
             round(inner * math.sin(-2 * math.pi * i / steps), 3)] for i in range(steps + 1)]
    return {"type": "PolygonCollider2D", "points": out + hole}


def ring(i, radii, start):
    return {"name": "ring_%d" % i, "position": list(CENTRE), "rotation": start,
            "components": [sprite(art(P, "ring_%d" % i), 2 + i), band(*radii),
                           {"type": "Puzzle214_Circle", "thisPuzzle": "..",
                            "thisCamera": "../cam",
                            "ChildCircles": [{"tranChildCircle": "../cog_%d" % i,
                                              "fSpeed": RINGS[i][3]}],
                            "auTouch": SND + "cupboard_close.wav"}],
            # Where the notch sits on the band, and where it must go (under the pointer).
            "children": [{"name": "notch", "position": [0, sum(radii) / 2]}]}


def home(i, radii):
    return {"name": "home_%d" % i, "position": [CENTRE[0], CENTRE[1] + sum(radii) / 2]}


def view():
    rings = [ring(i, radii, start) for i, (radii, start, _, _) in enumerate(RINGS)]
    cogs = [picture("cog_%d" % i, art(P, "cog_%d" % i), 2, place)
            for i, (_, _, place, _) in enumerate(RINGS)]
    plate = picture("plate", art(P, "plate"), 1, (CENTRE[0], CENTRE[1] + 0.1))
    return board_view(P, "Puzzle215_Maincode",
                      {"LIST_CRICLE": [r["name"] for r in rings]},
                      [plate] + cogs + rings
                      + [home(i, radii) for i, (radii, _, _, _) in enumerate(RINGS)],
                      # The plate and its XII pointer clear of the banner and the buttons.
                      "#241c18", size=4.8)
