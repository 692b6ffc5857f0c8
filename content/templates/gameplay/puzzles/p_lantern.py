"""p_lantern: the shrine's lantern. Its three pane slots (hexagon, diamond, crescent) each want
their own pane; a tap on a full slot gives the pane back. Lit, the lantern shows the mural,
which leads to its story view, and the locket in the alcove beside it."""

from scenery import loose, picture, sprite
from puzzles.board_entry import tap_entry, tracked_closet, view as board_view

ROOM = "shrine"
ART = "art/puzzles/p_lantern/"
MURAL = "art/scenery/"
# Slot key, its shape, the pane it wants.
SLOTS = [("slot_lantern_1", "hexagon", "pane_amber"), ("slot_lantern_2", "diamond", "pane_green"),
         ("slot_lantern_3", "crescent", "pane_violet")]
SLOT_Y = [1.7, 0.2, -1.3]


def entry():
    lantern = tap_entry("lantern", "p_lantern", -4.0, -1.6, (1.0, 1.6), ART + "lantern_dark.png",
                        3, (0.55, 0.7), glint_last=True)
    light = tracked_closet(
        "cl_lantern_light", "p_lantern",
        [picture("look", MURAL + "mural_lit.png", -30, (0, 0.8)),
         picture("lamp", ART + "lantern_lit.png", 4, (-4.0, -1.6)),
         dict(picture("glow", ART + "glow.png", 2, (-4.0, -1.6)), scale=1.5),
         {"name": "mural", "position": [0, 0.8],
          "components": [{"type": "BoxCollider2D", "size": [6.0, 3.6]},
                         {"type": "ItemToGoToRoom",
                          "thisTargetRoom": "/Rooms/v_mural"}]},
         picture("alcove", ART + "alcove.png", 1, (-5.2, 0.4)),
         loose("relic_locket", "relic_locket", -5.2, 0.3, 6)],
        [picture("look", MURAL + "mural_dark.png", -30, (0, 0.8))],
        holder="lantern_light", open_sound=None)
    return [light, lantern]


def view():
    slots, outlines = [], []
    for i, (key, shape, pane) in enumerate(SLOTS):
        at = (0, SLOT_Y[i])
        outlines.append(picture("outline_%d" % (i + 1), ART + "slot_%s.png" % shape, 1, at))
        slots.append({"name": "slot_%d" % (i + 1), "position": list(at), "scale": 1.0,
                      "components": [sprite(None, 3),
                                     {"type": "BoxCollider2D", "size": [1.4, 1.4]}]})
    board = {"LIST_GEM": [{"strSlotID": key, "thisCorrectGem": "items/%s.item.json" % pane,
                           "objGem": "slot_%d" % (i + 1)}
                          for i, (key, _, pane) in enumerate(SLOTS)]}
    return board_view("p_lantern", "Puzzle24_Maincode", board,
                      [picture("board", ART + "board.png", 0, (0, 0.2))] + outlines + slots,
                      "#10161e", False, False)
