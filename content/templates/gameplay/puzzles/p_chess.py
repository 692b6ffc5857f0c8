"""p_chess: the library's chess table. Six squares in a row, numbered by pips, want rook,
knight, bishop, queen, king, pawn, as the open book on the side table shows; they hold king,
pawn, rook, bishop, queen, knight. Tap two pieces to send them gliding to each other's
squares; all on their own squares (four exchanges) opens the hidden bookcase. The first
piece chosen brings a face to the window, once."""

from scenery import SND, film, picture, showing_picture, sprite
from puzzles import board_entry as board
from puzzles.board_entry import art, reward, tap_entry

ROOM = "library"
PID = "p_chess"
WANTED = ["rook", "knight", "bishop", "queen", "king", "pawn"]
START = ["king", "pawn", "rook", "bishop", "queen", "knight"]
SQUARES_Y = -0.8


def entry():
    return [tap_entry("chess_table", PID, -2.8, -1.7, (2.0, 1.4), art(PID, "chess_table"), 2,
                      (0.9, 0.5)),
            picture("side_table", art(PID, "side_table"), 2, (-5.2, -1.7)),
            reward("cl_bookcase", PID, 4.4, -0.6, art(PID, "bookcase_closed"),
                   art(PID, "bookcase_open"), "key_nursery", 3)]


def scare():
    """A face at the window: it looks in, and is gone."""
    f = film("film_chess", 1.6, [], SND + "scare_1.wav", one_time=True, position=(-3.1, 1.5))
    f = showing_picture(f, "face", art(PID, "face"), 1, (0, 0), 0.1, 1.4)
    return f


def view():
    squares, pieces = [], []
    for i in range(len(WANTED)):
        squares.append({"name": "square%d" % (i + 1),
                        "position": [(i - 2.5) * 1.3, SQUARES_Y]})
    for i, kind in enumerate(START):
        pieces.append({"name": kind, "position": [(i - 2.5) * 1.3, SQUARES_Y],
                       "components": [sprite(art(PID, "piece_" + kind), 4),
                                      {"type": "BoxCollider2D", "size": [1.1, 1.2]},
                                      {"type": "Puzzle18_Chess",
                                       "thisMovingObj": {"fSpeed": 12.0},
                                       "tranCorrectPOS": "../square%d" % (WANTED.index(kind) + 1)}]})
    return board.view(PID, "Puzzle18_Maincode",
                      {"LIST_CHESS": WANTED, "auTouch": "audio/ui/ui_click.wav",
                       "auMove": SND + "cupboard_close.wav", "thisJumpScareFilm": "film_chess"},
                      [picture("board", art(PID, "squares"), 0, (0, 0.1)), scare()] + squares
                      + pieces, "#1a1418")
