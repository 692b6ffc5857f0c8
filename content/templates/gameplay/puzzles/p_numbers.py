"""p_numbers: the number grid in the library desk's lid. Every row, column and box of the
nine-by-nine grid must make 45 (the notebook's third page); the printed givens cannot be
tapped. Solved, the desk opens on the sewing scissors."""

from scenery import cabinet, loose, seal, sprite
from puzzles.board_entry import view as board_view

ROOM = "library"
ART = "art/puzzles/p_numbers/"
# Rows from the top, columns from the left; "." is a cell to write.
GIVENS = ["....2.487", "2..8.9...", "6..4..1..", "7...8264.", "94...7.1.", "....5..72",
          ".89.4....", "12....8..", ".3.69.2.."]
SOLUTION = ["391526487", "274819365", "658473129", "715982643", "942367518", "863154972",
            "589241736", "126735894", "437698251"]
CELL = 0.6
TOP = 0.15 + 4 * CELL  # the centre of the top row
KEY_PITCH = 0.95


def entry():
    desk = cabinet("desk", "CabinetWithPassword", -7.5, -1.75, (2.2, 1.3), "desk",
                   [loose("scissors", "scissors", 0, -0.25, 3)],
                   extra={"thisRoomPuzzle": "/Rooms/p_numbers",
                          "thisPassword": "/Rooms/p_numbers"})
    # The desk is drawn with the puzzle's art.
    closet = desk["children"][1]
    for state, look in (("open", "desk_open"), ("closed", "desk_closed")):
        part = next(c for c in closet["children"] if c["name"] == state)
        part["children"][0]["components"][0]["sprite"] = ART + look + ".png"
    desk["children"].append(seal("/Rooms/p_numbers", (0.9, 0.75)))
    return [desk]


def cell(x, y):
    given = GIVENS[y][x]
    name = "c%d%d" % (x, y)
    number = {"type": "Puzzle314_Number", "thisPuzzle": "../..", "isFix": given != ".",
              "iNumber": 0 if given == "." else int(given), "iX": x, "iY": y,
              "iSolution": int(SOLUTION[y][x])}
    components = [number]
    if given == ".":
        components.append({"type": "BoxCollider2D", "size": [CELL - 0.02, CELL - 0.02]})
    look = ART + ("digit_0.png" if given == "." else "given_%s.png" % given)
    return {"name": name, "position": [(x - 4) * CELL, TOP - y * CELL],
            "components": components,
            "children": [{"name": "digit", "components": [sprite(look, 2)]}]}


def boxes():
    out = []
    for b in range(9):
        bx, by = b % 3, b // 3
        cells = ["../grid/c%d%d" % (bx * 3 + i, by * 3 + j) for j in range(3) for i in range(3)]
        out.append({"name": "box%d" % b,
                    "components": [{"type": "Puzzle314_NumberGroup", "thisPuzzle": "..",
                                    "LIST_NUMBER": cells}]})
    return out


def palette():
    keys = []
    for v in range(1, 10):
        col, row = (v - 1) % 3, (v - 1) // 3
        keys.append({"name": "key%d" % v,
                     "position": [-5.6 + col * KEY_PITCH, 1.0 - row * KEY_PITCH],
                     "components": [sprite(ART + "key_%d.png" % v, 2, color="#808080ff"),
                                    {"type": "BoxCollider2D", "size": [0.8, 0.8]},
                                    {"type": "Puzzle314_NumberUI", "iNumber": v}],
                     "children": [{"name": "ring", "active": False,
                                   "components": [sprite(ART + "key_ring.png", 3)]}]})
    return keys


def view():
    grid = {"name": "grid", "children": [cell(x, y) for y in range(9) for x in range(9)]}
    keys = palette()
    return board_view("p_numbers", "Puzzle314_Maincode",
                      {"auReset": "audio/gameplay/page.wav",
                       "LIST_NUMBER_SPRITE": [{"iNumber": v,
                                               "sprNumber": ART + "digit_%d.png" % v}
                                              for v in range(10)],
                       "LIST_NUMBER_UI": ["key%d" % v for v in range(1, 10)],
                       "LIST_NUMBER_GROUP": ["box%d" % b for b in range(9)],
                       "tranChoosed": "marker", "vArraySize": [9, 9],
                       "auTouchNumberUI": "audio/ui/sfx_pass_button.wav",
                       "auTouchNumber": "audio/ui/ui_click.wav"},
                      [{"name": "board", "position": [0, 0.15],
                        "components": [sprite(ART + "board.png", 0)]},
                       grid,
                       {"name": "marker", "position": [0, -20],
                        "components": [sprite(ART + "marker.png", 3)]}] + boxes() + keys,
                      "#2a1c14", True, True, hint_ahead=True)
