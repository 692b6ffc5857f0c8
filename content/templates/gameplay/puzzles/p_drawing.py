"""p_drawing: Lise's drawing in the nursery lies torn in five strips. Dragged onto the
outline (a tap turns a strip), it shows five drums with their beats counted in pips: big,
small, small, middle, big, the order of the drums beside it. Once mended it hangs framed."""

from puzzles import board_entry
from scenery import SND, picture

ROOM = "nursery"
ART = "art/puzzles/p_drawing/"
# Where each strip waits on the table and its angle there (a tap adds 60 degrees).
STARTS = [(-4.4, -1.0, 120), (2.3, -1.7, 240), (-2.3, -1.7, 60), (4.3, 1.3, 300),
          (4.4, -1.0, 180)]
SLOT_X = [-2.4, -1.2, 0.0, 1.2, 2.4]
SLOT_Y = 1.0


def entry():
    frame = board_entry.tracked_closet(
        "cl_frame", "p_drawing", [picture("look", ART + "framed.png", -19)],
        [picture("look", ART + "torn.png", -19)],
        holder="cl_frame_tracker")
    return [board_entry.tap_entry("drawing", "p_drawing", -1.2, 1.2, (1.9, 1.3),
                                  ART + "frame.png", -20, (0.85, -0.55),
                                  holds=[frame], glint_last=True)]


def view():
    board = [board_entry.piece("outline", (0, SLOT_Y), ART + "outline.png", 1)]
    pieces = []
    for i, (x, y, angle) in enumerate(STARTS):
        name = "piece%d" % (i + 1)
        board.append({"name": "place%d" % (i + 1), "position": [SLOT_X[i], SLOT_Y]})
        board.append(board_entry.piece(
            name, (x, y), ART + "strip_%d.png" % (i + 1), 4 + i, (1.2, 2.0),
            components=[{"type": "Puzzle31_Piece", "tranCorrectPos": "../place%d" % (i + 1)}],
            rotation=angle))
        pieces.append(name)
    return board_entry.view("p_drawing", "Puzzle31_Maincode", {
        "LIST_PIECES": pieces, "auTouch": SND + "cupboard_close.wav",
        "thisRotaObj": {"fSpeed": 0.25, "fOffsetZ": 60}},
        board, "#3a2a30", True, False)
