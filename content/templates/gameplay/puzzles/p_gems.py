"""p_gems: the music box of the parlor. Mended with the winding key and the cylinder, it opens
a view of its front with three gem windows (triangle, square, circle); each wants its own gem,
and a tap on a full window gives the gem back. The box's outer windows show what sits in
them. Solved, the box lights up and its chimes (p_chimes, under the lid) can play."""

import scenery
from scenery import picture, seal, sprite
from puzzles.board_entry import view as board_view

ROOM = "parlor"
ART = "art/puzzles/p_gems/"
BOX = "/Rooms/parlor/musicbox/"
# Socket key, the window's shape, the gem it wants.
SOCKETS = [("gem_mb_1", "triangle", "gem_ruby"), ("gem_mb_2", "square", "gem_emerald"),
           ("gem_mb_3", "circle", "gem_sapphire")]
SOCKET_X = [-2.6, 0.0, 2.6]


def entry():
    windows = [dict(picture("window_%d" % (i + 1), None, 5, (-0.45 + 0.45 * i, -0.05)),
                    scale=0.22) for i in range(3)]
    box = {"name": "musicbox", "position": [5.0, -1.0],
           "components": [sprite(ART + "musicbox_body.png", 3),
                          {"type": "BoxCollider2D", "size": [1.8, 0.8]},
                          {"type": "ItemWithPartsAndPuzzle",
                           "thisPartManager": {
                               "ARRAY_COLLECTION_ITEM_DATA": ["items/key_winding.item.json",
                                                              "items/music_cylinder.item.json"],
                               "ARRAY_OBJ_PART_OF_ITEM": ["key_part", "cylinder_part"]},
                           "thisPuzzleRoom": "/Rooms/p_gems", "thisPassword": "/Rooms/p_gems"}],
           "children": windows + [
               picture("key_part", ART + "key_part.png", 4, (1.1, 0.0), active=False),
               picture("cylinder_part", ART + "cylinder_part.png", 4, (-1.25, -0.2),
                       active=False),
               seal("/Rooms/p_gems", (-0.75, 0.25)),
               scenery.glint("musicbox", (1.8, 0.8))]}
    return [box]


def view():
    sockets, outlines = [], []
    for i, (key, shape, gem) in enumerate(SOCKETS):
        at = (SOCKET_X[i], 0.2)
        outlines.append(picture("outline_%d" % (i + 1), ART + "socket_%s.png" % shape, 1, at))
        sockets.append({"name": "socket_%d" % (i + 1), "position": list(at), "scale": 1.1,
                        "components": [sprite(None, 3),
                                       {"type": "BoxCollider2D", "size": [1.5, 1.5]}]})
    board = {"LIST_GEM": [{"strGemId": key, "thisCorrectGem": "items/%s.item.json" % gem,
                           "thisGemRenderderFromItem": BOX + "window_%d" % (i + 1),
                           "objGem": "socket_%d" % (i + 1)}
                          for i, (key, _, gem) in enumerate(SOCKETS)],
             "objLight": "light"}
    light = dict(picture("light", ART + "light.png", 2, (0, 0.2), active=False), scale=2)
    return board_view("p_gems", "Puzzle210_Maincode", board,
                      [picture("board", ART + "board.png", 0, (0, 0.2))] + outlines + [light] +
                      sockets, "#2a1c18", False, False)
