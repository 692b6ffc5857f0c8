"""The tile puzzles' boards (the mirror and the mosaic): a picture cut into 3 x 3 tiles drawn
1.8 units wide, shown a little smaller and left of the middle, clear of the screen's buttons.
Not a puzzle module itself (it is not in scenery.PUZZLES)."""

from puzzles.board_entry import art, piece

TILE = 1.7
TILES_CENTRE = (-0.3, 0.15)


def tile_grid(puzzle, collider):
    """The nine tiles tile_0..tile_8 of a puzzle's art, row by row from the top."""
    tiles = []
    for i in range(9):
        row, col = divmod(i, 3)
        tile = piece("tile_%d" % i, (TILES_CENTRE[0] + (col - 1) * TILE,
                                     TILES_CENTRE[1] + (1 - row) * TILE),
                     art(puzzle, "tile_%d" % i), 2, collider, rotation=0, children=())
        tile["scale"] = [TILE / 1.8, TILE / 1.8, 1]
        tiles.append(tile)
    return tiles
