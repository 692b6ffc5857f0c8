"""What the puzzle modules share: the thing tapped in a room to enter a view (with its glint
and seal), the closet that opens with the solve and holds the reward, the view itself with
its camera, hint and flags, and the pieces of a board. Not a puzzle module itself (it is not
in scenery.PUZZLES)."""

import scenery
from scenery import SND, closet, glint, loose, picture, seal, sprite

ART = "art/puzzles/"


def art(puzzle, name):
    return ART + "%s/%s.png" % (puzzle, name)


def view_path(puzzle):
    return "/Rooms/" + puzzle


def hint_path(puzzle):
    return "hints/hp_%s.hint.json" % puzzle


def solved_look(puzzle, look, solved, order):
    """The entry's picture as found, and as its board was left once solved (so also after a
    relaunch): the room shows what the player did in the view."""
    return {"name": "look",
            "components": [{"type": "PuzzleIconStatus", "thisPassword": view_path(puzzle),
                            "objUnfinishStatus": "unsolved", "objFinishStatus": "solved"}],
            "children": [picture("unsolved", look, order),
                         picture("solved", solved, order, active=False)]}


def tap_entry(name, puzzle, x, y, size, look, order=2, seal_at=(0.0, 0.0), children=(),
              holds=(), glint_last=False, solved=None):
    """An ItemToPuzzleUI with its picture and seal: a tap enters the view until it is solved.
    `holds` (a reward closet kept inside the entry itself) comes ahead of the glint and the
    seal, `children` after them. With a `solved` picture the entry changes to it once solved."""
    marks = [glint(name, size), seal(view_path(puzzle), seal_at)]
    if glint_last:
        marks.reverse()
    kids = list(holds) + marks + list(children)
    own = sprite(look, order)
    if solved:
        kids.insert(0, solved_look(puzzle, look, solved, order))
        own = sprite(None, order)
    return {"name": name, "position": [x, y],
            "components": [own, {"type": "BoxCollider2D", "size": list(size)},
                           {"type": "ItemToPuzzleUI", "GoToRoomPuzzle": view_path(puzzle),
                            "thisPassword": view_path(puzzle)}],
            "children": kids}


def tracked_closet(name, puzzle, open_children, closed_children=(), holder=None,
                   position=None, open_sound=SND + "cupboard_open.wav"):
    """A closet that stands open exactly while the puzzle is solved (so also after a
    restart), watched by its holder object."""
    d = {"name": holder or name + "_watch"}
    if position is not None:
        d["position"] = list(position)
    d["components"] = [{"type": "ClosetWithPasswordTracking",
                        "thisPassword": view_path(puzzle), "thisFinalCloset": name}]
    d["children"] = [closet(name, "", list(open_children), list(closed_children), open_sound)]
    return d


def reward(name, puzzle, x, y, closed_look, open_look, item=None, order=2, inside=(),
           item_at=(0, 0), item_order=None, holder=None):
    """A tracked closet at (x, y) with its two looks, holding the reward item (if any) and
    `inside`."""
    shown = [picture("look", open_look, order)] + list(inside)
    if item:
        shown.append(loose(item, item, item_at[0], item_at[1],
                           order + 1 if item_order is None else item_order))
    return tracked_closet(name, puzzle, shown, [picture("look", closed_look, order)], holder,
                          (x, y))


def view(puzzle, kind, fields, children, background, skip=True, reset=False, size=4.0,
         hint_ahead=False):
    """The PuzzleRoom `puzzle` with its puzzle `kind` on the same object, its camera, its own
    hint, and the flags of the house's table (it always returns to the room it came from)."""
    hint = hint_path(puzzle)
    board = {"type": kind, "strPuzzleId": puzzle, "isAllowSkip": skip, "isAllowReset": reset,
             "isTurnBakPreviousRoomAfterFinish": True, "thisRoomCamera": "cam",
             "auUnlock": SND + "key_turn.wav", "thisHintData": hint}
    board.update(fields)
    room = {"type": "PuzzleRoom", "thisObj": ".", "thisRoomCamera": "cam", "_password": "."}
    hints = {"type": "TheHintsInRoom", "ListHintsData": [hint]}
    return {"name": puzzle,
            "components": [room, hints, board] if hint_ahead else [room, board, hints],
            "children": [scenery.puzzle_camera(background, size)] + list(children)}


def piece(name, position, look, order, hit=None, components=(), children=None,
          rotation=None):
    """A piece of a board: its picture, its hit area (a box's size, or a collider of its own)
    and its own components."""
    d = {"name": name, "position": list(position)}
    if rotation is not None:
        d["rotation"] = rotation
    d["components"] = [sprite(look, order)]
    if isinstance(hit, dict):
        d["components"].append(hit)
    elif hit:
        d["components"].append({"type": "BoxCollider2D", "size": list(hit)})
    d["components"].extend(components)
    if children is not None:
        d["children"] = list(children)
    return d


def own_art(furniture, art_dir):
    """Points a scenery.cabinet()'s two looks at the puzzle's own art folder."""
    for state in furniture["children"][1]["children"]:
        for child in state["children"]:
            if child["name"] == "look":
                look = child["components"][0]
                look["sprite"] = look["sprite"].replace(scenery.ART, art_dir)
    return furniture
