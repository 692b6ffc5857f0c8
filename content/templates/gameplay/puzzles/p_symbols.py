"""p_symbols: in the lit cellar a wall of eight carved symbols; the attic projector's shadow
puppets (bird, key, moon, bell) are the ones to light, the sun, fish, leaf and star stay
dark. Then the niche in the wall gives up the glass gate key."""

from puzzles import board_entry
from scenery import loose, picture

ROOM = "cellar"
ART = "art/puzzles/p_symbols/"
LIT = {"bird", "key", "moon", "bell"}
GRID = [["sun", "bird", "leaf", "key"], ["moon", "fish", "star", "bell"]]


def entry():
    niche = board_entry.tracked_closet(
        "cl_symbol_niche", "p_symbols",
        [picture("look", ART + "niche_open.png", -19, (0, -1.2)),
         loose("key_glass", "key_glass", 0, -1.2, 3)],
        [picture("look", ART + "niche_closed.png", -19, (0, -1.2))],
        holder="cl_symbol_niche_tracker")
    wall = board_entry.tap_entry("symbol_wall", "p_symbols", 2.6, 0.9, (2.6, 1.6),
                                 ART + "wall_room.png", -20, (1.15, 0.65),
                                 holds=[niche], glint_last=True)
    # Only the lit cellar shows it (the fusebox's open state).
    wall["active"] = False
    return [wall]


def view():
    board = [board_entry.piece("wall", (0, 0.1), ART + "board.png", 0)]
    symbols = []
    for row, kinds in enumerate(GRID):
        for col, kind in enumerate(kinds):
            x, y = -3.3 + 2.2 * col, 1.0 - 2.1 * row
            board.append(board_entry.piece("carved_" + kind, (x, y),
                                           ART + "carved_%s.png" % kind, 2))
            board.append(board_entry.piece(
                kind, (x, y), ART + "lit_%s.png" % kind, 3, (1.6, 1.6),
                components=[{"type": "Puzzle34_Symbol", "isConfigStatus": kind in LIT}]))
            symbols.append(kind)
    return board_entry.view("p_symbols", "Puzzle34_Maincode", {
        "LIST_SYMBOL": symbols,
        "auLightOff": "audio/ui/sfx_pass_button.wav", "auLightOn": "audio/ui/ui_back.wav"},
        board, "#1c2620", True, False)
