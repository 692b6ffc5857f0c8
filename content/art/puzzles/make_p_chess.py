#!/usr/bin/env python3
"""Draws p_chess: the six pieces (rook, knight, bishop, queen, king, pawn), the row of six
numbered squares under the library window, the face that looks in, the chess table and the
bookcase of the library, and the book on the side table that shows the pieces in order.

    python3 content/art/puzzles/make_p_chess.py
"""

from board_shapes import (CREAM, OUTLINE, U, board, canvas, cupboard_pair, hexc, pips, shade,
                          write_all)

IVORY = hexc("#efe4cc")
EBONY = hexc("#3a2e2a")
ORDER = ["rook", "knight", "bishop", "queen", "king", "pawn"]  # squares 1 to 6


def piece(c, kind, cx, base, h, fill=IVORY):
    """A piece standing on `base`, `h` tall; each of its own outline."""
    w = max(5, int(h * 0.05))
    s = h / 10.0
    foot = [(cx - 3.2 * s, base), (cx + 3.2 * s, base), (cx + 3.2 * s, base - 1.2 * s),
            (cx - 3.2 * s, base - 1.2 * s)]
    c.shape(foot, fill, w)
    top = base - 1.2 * s
    if kind == "pawn":
        c.shape([(cx - 2.2 * s, top), (cx + 2.2 * s, top), (cx + 1 * s, top - 3.5 * s),
                 (cx - 1 * s, top - 3.5 * s)], fill, w)
        c.blob(cx, top - 5 * s, 1.8 * s, 1.8 * s, fill, w)
    elif kind == "rook":
        c.shape([(cx - 2.2 * s, top), (cx + 2.2 * s, top), (cx + 2 * s, top - 5.5 * s),
                 (cx + 2.8 * s, top - 5.5 * s), (cx + 2.8 * s, top - 8 * s), (cx + 1.6 * s, top - 8 * s),
                 (cx + 1.6 * s, top - 7 * s), (cx + 0.6 * s, top - 7 * s), (cx + 0.6 * s, top - 8 * s),
                 (cx - 0.6 * s, top - 8 * s), (cx - 0.6 * s, top - 7 * s), (cx - 1.6 * s, top - 7 * s),
                 (cx - 1.6 * s, top - 8 * s), (cx - 2.8 * s, top - 8 * s), (cx - 2.8 * s, top - 5.5 * s),
                 (cx - 2 * s, top - 5.5 * s)], fill, w)
    elif kind == "knight":
        c.shape([(cx - 2.4 * s, top), (cx + 2.4 * s, top), (cx + 2 * s, top - 4 * s),
                 (cx + 2.6 * s, top - 6.5 * s), (cx + 1 * s, top - 8.5 * s),
                 (cx - 0.5 * s, top - 8.5 * s), (cx - 3 * s, top - 6 * s), (cx - 2.6 * s, top - 5 * s),
                 (cx - 0.5 * s, top - 5.5 * s), (cx - 2 * s, top - 3 * s)], fill, w)
        c.circle(cx + 0.6 * s, top - 6.8 * s, 0.45 * s, OUTLINE)
    elif kind == "bishop":
        c.shape([(cx - 2.2 * s, top), (cx + 2.2 * s, top), (cx + 1 * s, top - 4 * s),
                 (cx + 2 * s, top - 6.5 * s), (cx, top - 9 * s), (cx - 2 * s, top - 6.5 * s),
                 (cx - 1 * s, top - 4 * s)], fill, w)
        c.line((cx + 0.2 * s, top - 6.2 * s), (cx + 1.2 * s, top - 7.4 * s), w, OUTLINE)
        c.blob(cx, top - 9.4 * s, 0.6 * s, 0.6 * s, fill, w)
    elif kind == "queen":
        c.shape([(cx - 2.4 * s, top), (cx + 2.4 * s, top), (cx + 1.2 * s, top - 5 * s),
                 (cx + 2.8 * s, top - 8 * s), (cx + 1.3 * s, top - 6.6 * s), (cx, top - 8.6 * s),
                 (cx - 1.3 * s, top - 6.6 * s), (cx - 2.8 * s, top - 8 * s),
                 (cx - 1.2 * s, top - 5 * s)], fill, w)
        for dx, dy in ((-2.8, -8.5), (0, -9.1), (2.8, -8.5)):
            c.blob(cx + dx * s, top + dy * s, 0.5 * s, 0.5 * s, fill, w)
    elif kind == "king":
        c.shape([(cx - 2.4 * s, top), (cx + 2.4 * s, top), (cx + 1.4 * s, top - 5 * s),
                 (cx + 2.4 * s, top - 6.8 * s), (cx - 2.4 * s, top - 6.8 * s),
                 (cx - 1.4 * s, top - 5 * s)], fill, w)
        c.line((cx, top - 6.8 * s), (cx, top - 9.8 * s), w * 2.6, OUTLINE)
        c.line((cx - 1.2 * s, top - 8.6 * s), (cx + 1.2 * s, top - 8.6 * s), w * 2.6, OUTLINE)
        c.line((cx, top - 7 * s), (cx, top - 9.6 * s), w, fill)
        c.line((cx - 1 * s, top - 8.6 * s), (cx + 1 * s, top - 8.6 * s), w, fill)


def piece_picture(kind):
    c = canvas(1.0, 1.1)
    piece(c, kind, 0.5 * U, 1.05 * U, 0.92 * U)
    return c.half()


def squares():
    """Six squares in a row, each numbered by pips beneath, under the window."""
    c = board(9.0, 5.6, hexc("#3a2a24"), hexc("#2a1e18"))
    # The window the face looks in at, top left.
    c.box(0.5 * U, 0.4 * U, 2.3 * U, 2.4 * U, hexc("#1d2a52"), 12)
    c.line((1.4 * U, 0.4 * U), (1.4 * U, 2.4 * U), 10, OUTLINE)
    c.line((0.5 * U, 1.4 * U), (2.3 * U, 1.4 * U), 10, OUTLINE)
    for i in range(6):
        x = (4.5 + (i - 2.5) * 1.3) * U
        fill = hexc("#c8a878") if i % 2 == 0 else hexc("#6a4a30")
        c.box(x - 0.6 * U, 3.1 * U, x + 0.6 * U, 4.3 * U, fill, 8)
        c.box(x - 0.35 * U, 4.45 * U, x + 0.35 * U, 5.15 * U, CREAM, 6, radius=10)
        pips(c, x, 4.8 * U, i + 1, 0.55 * U)
    return c


def face():
    c = canvas(1.6, 1.8)
    c.blob(0.8 * U, 0.95 * U, 0.6 * U, 0.75 * U, hexc("#d8dce0"), 10)
    for dx in (-0.25, 0.25):
        c.blob(0.8 * U + dx * U, 0.8 * U, 0.14 * U, 0.18 * U, OUTLINE, 0)
    c.blob(0.8 * U, 1.3 * U, 0.16 * U, 0.2 * U, OUTLINE, 0)
    return c.half()


def table():
    c = canvas(2.0, 1.4)
    c.line((1.0 * U, 0.5 * U), (1.0 * U, 1.3 * U), 24, OUTLINE)
    c.box(0.5 * U, 1.2 * U, 1.5 * U, 1.38 * U, hexc("#5a3a24"), 8)
    c.box(10, 0.3 * U, c.w - 10, 0.55 * U, hexc("#6a4a30"), 8)
    for i, kind in enumerate(("king", "pawn", "rook")):
        piece(c, kind, (0.45 + i * 0.55) * U, 0.32 * U, 0.3 * U)
    return c.half()


def book():
    """The open book on the side table: the pieces as they stand, square one to six."""
    c = canvas(2.2, 1.4)
    c.line((1.1 * U, 0.9 * U), (1.1 * U, 1.38 * U), 20, OUTLINE)
    c.box(0.6 * U, 1.25 * U, 1.6 * U, 1.38 * U, hexc("#5a3a24"), 6)
    c.shape([(0.1 * U, 0.15 * U), (1.1 * U, 0.25 * U), (2.1 * U, 0.15 * U), (2.1 * U, 0.9 * U),
             (1.1 * U, 1.0 * U), (0.1 * U, 0.9 * U)], CREAM, 8)
    c.line((1.1 * U, 0.25 * U), (1.1 * U, 1.0 * U), 6, OUTLINE)
    for i, kind in enumerate(ORDER):
        x = (0.3 + i * 0.32 + (0.12 if i >= 3 else 0)) * U
        piece(c, kind, x, 0.72 * U, 0.42 * U, EBONY)
        pips(c, x, 0.83 * U, i + 1, 0.13 * U)
    return c.half()


def main():
    closed, opened = cupboard_pair(1.2, 1.0, hexc("#5a3a24"))
    pics = {"squares": squares().half(), "face": face(), "chess_table": table(),
            "side_table": book(), "bookcase_closed": closed, "bookcase_open": opened}
    for kind in ORDER:
        pics["piece_" + kind] = piece_picture(kind)
    write_all("p_chess", pics)


if __name__ == "__main__":
    main()
