"""p_piano: the parlor's piano bench is locked by its tuning. Three arrows slide along one
track under the keys C to B; the tuning card on the piano, "circle E, triangle G, square C",
says where each belongs. The bench then holds the nine of diamonds."""

from puzzles import board_entry
from scenery import SND, cabinet, loose, picture, seal

ROOM = "parlor"
ART = "art/puzzles/p_piano/"
# Each arrow: its rail's height, where it starts and the x of its note.
ARROWS = [("circle", 0.9, 2.0, -1.0), ("triangle", -0.3, -2.0, 1.0),
          ("square", -1.5, 0.0, -3.0)]


def entry():
    bench = cabinet("piano_bench", "CabinetWithPassword", 1.8, -2.05, (1.8, 0.9),
                    "piano_bench", [loose("card_diamonds", "card_diamonds", 0, 0.1, 3)],
                    extra={"thisRoomPuzzle": "/Rooms/p_piano", "thisPassword": "/Rooms/p_piano"})
    board_entry.own_art(bench, ART)
    bench["children"].append(seal("/Rooms/p_piano", (0.7, 0.35)))
    return [picture("piano", ART + "piano.png", -20, (1.8, -0.55)), bench]


def clues():
    # Propped on the music stand.
    return {"parlor": [picture("tuning_card", ART + "tuning_card.png", -19, (1.8, 0.55))]}


def view():
    board = [board_entry.piece("keys", (0, 1.95), ART + "keys.png", 1),
             {"name": "track_min", "position": [-3.0, 0]},
             {"name": "track_max", "position": [3.0, 0]}]
    marks = []
    for shape, y, start, target in ARROWS:
        board.append(board_entry.piece("rail_" + shape, (0, y), ART + "rail.png", 1))
        board.append(board_entry.piece("arrow_" + shape, (start, y), ART + "arrow_%s.png" % shape,
                                       4, (0.9, 1.0)))
        board.append({"name": "mark_" + shape, "position": [target, y]})
        marks.append({"tranArrow": "arrow_" + shape, "tranCorrectPos": "mark_" + shape})
    return board_entry.view("p_piano", "Puzzle36_Maincode", {
        "thisMoveArrow": {"tranLimitX_min": "track_min", "tranLimitX_max": "track_max"},
        "thisCorrectArrowPos": marks,
        "auTouchOn": "audio/ui/ui_click.wav", "auTouchOff": SND + "cupboard_close.wav"},
        board, "#2a2230", True, False)
