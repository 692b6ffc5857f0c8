"""p_drums: the nursery's three drums (big round, middle square, small triangle) are beaten
with the drumstick in the order of Lise's mended drawing: big, small, small, middle, big.
The stick is spent on the last beat; the big drum's side then opens on the star key."""

from puzzles import board_entry
from scenery import loose, picture

ROOM = "nursery"
ART = "art/puzzles/p_drums/"
SOUND = "audio/puzzles/p_drums/"
# name, x, y, collider size
DRUMS = [("big", -3.0, -0.4, (2.6, 2.6)), ("small", 0.0, -0.9, (1.6, 1.6)),
         ("middle", 3.0, -0.6, (2.1, 2.1))]
ORDER = ["big", "small", "small", "middle", "big"]


def entry():
    hatch = board_entry.tracked_closet(
        "cl_drum", "p_drums", [picture("look", ART + "hatch_open.png", -17, (-0.45, -0.1)),
                               loose("key_star", "key_star", -0.45, -0.1, 3)],
        holder="cl_drum_tracker")
    return [board_entry.tap_entry("drums", "p_drums", 0.9, -1.95, (2.0, 1.1),
                                  ART + "drums_room.png", -18, (0.85, 0.4),
                                  holds=[hatch], glint_last=True)]


def view():
    board = []
    for name, x, y, size in DRUMS:
        board.append(board_entry.piece(
            "drum_" + name, (x, y), ART + "drum_%s.png" % name, 3, size,
            components=[{"type": "Puzzle315_Drum", "auDrum": SOUND + "drum_%s.wav" % name}]))
    return board_entry.view("p_drums", "Puzzel315_Maincode", {
        "thisStickData": "items/drumstick.item.json",
        "LIST_CORRECT_DRUM": ["drum_" + n for n in ORDER]},
        board, "#2c2436", False, False)
