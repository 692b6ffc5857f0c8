"""p_door_workshop: the workshop door's clock face on the landing. Its two hands are dragged
round the dial; the hour hand at VII and the minute hand at III (the nursery's stopped clock
says a quarter past seven) open the door."""

import math

from scenery import SND, picture, seal, sprite
from puzzles.board_entry import art, view as board_view

ROOM = "landing"
P = "p_door_workshop"
CENTRE = (-0.3, 0.1)
MARK_RADIUS = 2.45
# name, length to the tip (the hour hand's at 63 % of the marks' radius), start in degrees
# anticlockwise from XII, the hour it must show.
HANDS = [("hand_hour", 1.55, -60, 7), ("hand_minute", 2.2, 60, 3)]

DOORS = {"workshop_door": {"look": "workshop", "puzzle": P}}


def entry():
    # The door itself comes from DOORS; its seal hangs over the lintel.
    return [dict(seal("/Rooms/" + P, (0, 0)), name="workshop_seal", position=[3.85, 0.35])]


def clues():
    return {"nursery": [picture("wall_clock", art(P, "wall_clock"), -20, (-4.6, 1.1))]}


def mark(i):
    t = math.radians(i * 30)
    return {"name": "mark_%d" % i, "position": [round(CENTRE[0] + MARK_RADIUS * math.sin(t), 3),
                                               round(CENTRE[1] + MARK_RADIUS * math.cos(t), 3)]}


def clock_hand(name, length, start, order):
    # Grabbed along its length and a little past its tip, not at the middle where both
    # hands cross.
    grip = {"type": "BoxCollider2D", "size": [0.7, length - 0.05],
            "offset": [0, (length + 0.55) / 2]}
    return {"name": name, "position": list(CENTRE), "rotation": start,
            "components": [sprite(art(P, name), order), grip],
            "children": [{"name": "tip", "position": [0, length]}]}


def view():
    hands = [clock_hand(name, length, start, 3 + i)
             for i, (name, length, start, _) in enumerate(HANDS)]
    return board_view(P, "DoorPuzzle21To211",
                      {"LIST_ARROW": [{"tranArrow": name + "/tip",
                                       "tranCorrectPos": "mark_%d" % hour}
                                      for name, _, _, hour in HANDS],
                       "LIST_POS": ["mark_%d" % i for i in range(12)],
                       "auTouchOn": SND + "cupboard_close.wav"},
                      [picture("face", art(P, "face"), 1, CENTRE)]
                      + [mark(i) for i in range(12)] + hands,
                      # The whole rim clear of the back button and the banner.
                      "#2a2420", size=4.6)
