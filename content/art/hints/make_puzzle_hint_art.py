#!/usr/bin/env python3
"""Draws the puzzle hints' pictures (hp_<puzzle>.png) from the game itself: for each puzzle
the headless game starts a new game, walks to the puzzle's entry, opens its view and solves
it, and the frame with the solved board, halved and cut to the board, is the picture. So the
hints show exactly what the views show. The game can reach every board only in its debug
mode, whose gold and reset button a player never sees: the picture leaves out the controls
round the board. A solved order puzzle looks the same whatever the order, so its picture
draws the order over the board: numbered badges, or the bells' arrows.

    python3 content/art/hints/make_puzzle_hint_art.py [p_pond ...]

A board is solved by the moves in MOVES, or else skipped with the gameplay screen's skip
button; a skipped board whose view opens again is then looked at after a restart, laid out
from the saved record. Every picture is taken only once the game counts the puzzle solved.

Needs the game: $OLDHOUSE_BIN, else build/release/bin/oldhouse, else build/dev/bin/oldhouse
(from the working folder, then from the repository this content sits in). Without one it
fails rather than leave pictures the game did not draw.

A solved view goes back to its room a second after the win, and a solved puzzle's entry no
longer opens it: the game runs on a copy of the content whose views stay open, whose
entries always open them and whose cellar is lit from the start (else its two puzzles stand
only late in the walkthrough). The headless clock is fixed-step and the random generator
seeded: the same game draws the same pictures."""

import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
from makekit import CONTENT, HOUSE, find_game, parse_template, read_house_text  # noqa: E402
import hint_plan  # noqa: E402
from mediafile import read_png  # noqa: E402
from pngdraw import Canvas  # noqa: E402

SCREEN = (1280, 720)
# The board's part of the halved frame: below the gold and the buttons at the top, left of the
# inventory bar; the back button below the board stays, as every view has it.
CROP = (50, 46, 585, 360)
W, H = CROP[2] - CROP[0], CROP[3] - CROP[1]
WALK_SPEED = 2.5         # the character's world units per second (room.template.json)
WALK_LIMIT = 6.4         # its markers; the camera follows it, so this far shows the whole room
GOLD = (255, 210, 63, 255)
DARK = (34, 24, 30, 255)
PAPER = (248, 236, 206, 255)

# The order puzzles: what is played, in order (several badges on a thing played twice).
ORDER = {
    "p_lamps": ["lamp_moon", "lamp_bird", "lamp_star", "lamp_sun", "lamp_cloud"],
    "p_mobile": ["swing_owl", "swing_wren", "swing_wren", "swing_robin", "swing_swallow"],
    "p_drums": ["drum_big", "drum_small", "drum_small", "drum_middle", "drum_big"],
    "p_cupboards": ["cupboard_flour", "cupboard_egg", "cupboard_honey", "cupboard_milk",
                    "cupboard_salt"],
}
# Where the badges sit, from the thing's own place, in world units: over it, or on the
# cupboard's top corner, clear of what stands inside.
BADGE_AT = {"p_lamps": (0, 1.2), "p_mobile": (0, 1.05), "p_drums": (0, 1.25),
            "p_cupboards": (-0.62, 0.5)}
# The bells: the pulls in order, drawn as arrows under the six lamps.
BELLS = ["up", "up", "down", "up", "down", "down"]


def make_stage(house_text, folder):
    """A content folder of links to this one, but with a house whose views stay open once
    solved, whose entries open them again and whose cellar is lit from the start."""
    os.makedirs(os.path.join(folder, "templates", "gameplay"))
    staged, count = re.subn(r'("isTurnBakPreviousRoomAfterFinish"\s*:\s*)true', r"\1false",
                            house_text)
    staged, entries = re.subn(r'("type"\s*:\s*"ItemToPuzzleUI")',
                              r'\1, "isAlwayGoToPasswordUI": true', staged)
    # The fusebox asks for nothing, so the cellar starts lit with its wall and shrine door.
    staged, lit = re.subn(r'("thisCloset"\s*:\s*"cl_fusebox"\s*,\s*"thisPartOfItemManager"\s*:'
                          r'\s*\{\s*"ARRAY_COLLECTION_ITEM_DATA"\s*:\s*)\[[^\]]*\]', r"\1[]", staged)
    if count == 0 or entries == 0 or lit != 1:
        sys.exit("make_puzzle_hint_art: %s no longer has the views or entries this expects"
                 % HOUSE)
    for base, keep in ((CONTENT, "templates"), (os.path.join(CONTENT, "templates"), "gameplay"),
                       (os.path.join(CONTENT, "templates", "gameplay"), None)):
        rel = os.path.relpath(base, CONTENT)
        for name in os.listdir(base):
            if name == keep or (keep is None and name == os.path.basename(HOUSE)):
                continue
            os.symlink(os.path.join(base, name), os.path.join(folder, rel, name))
    with open(os.path.join(folder, HOUSE), "w") as f:
        f.write(staged)


def entry(house, puzzle):
    """The entry's x in its room, and whether it opens its view again once solved."""
    room = hint_plan.PUZZLE_ROOM[puzzle]
    entry = hint_plan.PUZZLE_ENTRY[puzzle]
    for r in house["children"]:
        if r["name"] == room:
            for child in r.get("children", []):
                if child["name"] == entry:
                    kinds = {c.get("type") for c in child.get("components", [])}
                    return (child.get("position", [0, 0])[0],
                            "ItemToPuzzleUI" in kinds and puzzle not in MOVES)
    sys.exit("make_puzzle_hint_art: %s has no %s for %s" % (room, entry, puzzle))


def walk_to(x):
    """Walks Mira towards x; the camera follows her, so the entry comes on screen."""
    walk = max(-WALK_LIMIT, min(WALK_LIMIT, x))
    if abs(walk) <= 3.0:
        return []
    key = "D" if walk > 0 else "A"
    return ["key down " + key, "wait %.2f" % (abs(walk) / WALK_SPEED + 0.2), "key up " + key,
            "wait 2"]


# A new game from the menu, through the intro, to the yard.
NEW_GAME = """
wait 3.2
tap /MenuCanvas/SafeArea/NewGame
wait 4.2
tap /StoryCanvas/TextPanel/Next
tap /StoryCanvas/TextPanel/Next
tap /StoryCanvas/TextPanel/Next
tap /StoryCanvas/TextPanel/Next
wait 5
tap @Tutorial.buBack
frames 2
""".split("\n")

# The game launched again and continued from the menu: the gameplay scene is made anew, so
# its boards are laid out from the saved record.
CONTINUE = """
restart
wait 3.2
tap /MenuCanvas/SafeArea/Play
wait 5
""".split("\n")

SKIP = """
tap /GameplayUI/PuzzleSet/Skip
wait 1
tap @SkipPuzzle.buSkip
"""

# A puzzle on the way skipped, and its view left.
SKIP_AND_LEAVE = SKIP + """
wait 2
tap /GameplayUI/PuzzleSet/Back
wait 1.5
"""

PIANO = """
drag /Rooms/p_piano/arrow_circle /Rooms/p_piano/mark_circle
drag /Rooms/p_piano/arrow_triangle /Rooms/p_piano/mark_triangle
drag /Rooms/p_piano/arrow_square /Rooms/p_piano/mark_square
"""


def tap_pairs(view, pairs, pause=0.5):
    """Two taps a move (pick up, put down), with a pause between moves."""
    moves = ["tap /Rooms/%s/%s\ntap /Rooms/%s/%s\n" % (view, a, view, b) for a, b in pairs]
    return "\n" + ("wait %s\n" % pause).join(moves)

# What a puzzle needs first: the card rack its four cards, the music box is mended with the
# winding key and the cylinder, the safe takes its dial. The puzzles that give them are
# solved or skipped on the way.
PREPARE = {
    "p_cardrack": """
tap /Rooms/yard/path
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/hall
wait 2
tap /Rooms/hall/coat_cupboard
tap /Rooms/hall/coat_cupboard/cl_coat_cupboard/open/card_clubs
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/kitchen
wait 2
tap /Rooms/kitchen/bread_bin
tap /Rooms/kitchen/bread_bin/cl_bread_bin/open/card_spades
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/parlor
wait 2
tap /Rooms/parlor/piano_bench
wait 1.5
""" + PIANO + """
wait 2
tap /GameplayUI/PuzzleSet/Back
wait 1.5
tap /Rooms/parlor/piano_bench/cl_piano_bench/open/card_diamonds
expect inventory ["card_hearts", "card_clubs", "card_spades", "card_diamonds"]
""",
    "p_gems": """
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/hall
wait 2
tap /Rooms/hall/mosaic
wait 1.5
""" + SKIP_AND_LEAVE + """
tap /Rooms/hall/cl_tile_watch/cl_tile/open/key_winding
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/dining
wait 2
tap /Rooms/dining/games_box
wait 1.5
""" + SKIP_AND_LEAVE + """
tap /Rooms/dining/games_box/cl_games_box/open/music_cylinder
expect inventory ["key_winding", "music_cylinder"]
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/parlor
wait 2
tap /GameplayUI/Bar/Slot0
tap /Rooms/parlor/musicbox
tap /GameplayUI/Bar/Slot0
tap /Rooms/parlor/musicbox
expect used ["key_winding", "music_cylinder"]
""",
    "p_safe": """
tap /GameplayUI/NormalSet/Map
tap /GameplayUI/Map/Panel/library
wait 2
key down A
wait 2.8
key up A
wait 2
tap /Rooms/library/desk
wait 1.5
""" + SKIP_AND_LEAVE + """
tap /Rooms/library/desk/cl_desk/open/scissors
key down D
wait 2
key up D
wait 1
tap /GameplayUI/Bar/Slot0
tap /Rooms/library/painting
wait 1
tap /Rooms/library/painting
wait 1
tap /Rooms/library/painting
wait 1
tap /Rooms/library/painting/cl_wallsafe/open/safe_dial
expect inventory ["safe_dial"]
""",
}

# The puzzles solved on the way there.
PREPARE_SOLVES = {"p_cardrack": ["p_piano"], "p_gems": ["p_mosaic", "p_domino"],
                  "p_safe": ["p_numbers"]}

# Taps in the room ahead of the one that enters the view.
AT_ENTRY = {"p_safe": ["tap /GameplayUI/Bar/Slot0", "tap /Rooms/workshop/safe"]}

def card_lock_taps(cards, faces):
    """The card lock starts on random faces that the driver cannot read, and a skip leaves
    them so. Counting through every set of faces, one card a digit, passes the answer; the
    lock opens there and takes no taps after it."""
    taps = []
    for step in range(1, faces ** cards + 1):
        for card in range(cards):
            if step % faces ** card == 0:
                taps.append("tap /Rooms/p_cards/card%d" % (card + 1))
    return "\n".join(taps) + "\n"


# The moves that solve the boards a skip leaves as they were. The first ones are entered
# through a cabinet or a door, which never opens a solved view again; the later ones are not
# laid out solved after a restart either.
MOVES = {
    "p_piano": PIANO,
    "p_domino": tap_pairs("p_domino", [("half1a", "half2a"), ("half1b", "half2b"),
                                        ("half2b", "half3b")]),
    "p_bells": """
tap /Rooms/p_bells/pull_high
tap /Rooms/p_bells/pull_high
tap /Rooms/p_bells/pull_low
tap /Rooms/p_bells/pull_high
tap /Rooms/p_bells/pull_low
tap /Rooms/p_bells/pull_low
""",
    "p_door_cellar": """
drag /Rooms/p_door_cellar/weight1 /Rooms/p_door_cellar/pan1
wait 1.5
drag /Rooms/p_door_cellar/weight6 /Rooms/p_door_cellar/pan1
wait 1.5
drag /Rooms/p_door_cellar/weight3 /Rooms/p_door_cellar/pan2
wait 1.5
drag /Rooms/p_door_cellar/weight4 /Rooms/p_door_cellar/pan2
wait 1.5
drag /Rooms/p_door_cellar/weight2 /Rooms/p_door_cellar/pan3
wait 1.5
drag /Rooms/p_door_cellar/weight5 /Rooms/p_door_cellar/pan3
""",
    "p_door_workshop": """
drag /Rooms/p_door_workshop/hand_hour/tip /Rooms/p_door_workshop/mark_7
wait 0.5
drag /Rooms/p_door_workshop/hand_minute/tip /Rooms/p_door_workshop/mark_3
""",
    "p_chess": """
tap /Rooms/p_chess/king
tap /Rooms/p_chess/rook
wait 2
tap /Rooms/p_chess/king
tap /Rooms/p_chess/bishop
wait 1.2
tap /Rooms/p_chess/king
tap /Rooms/p_chess/queen
wait 1.2
tap /Rooms/p_chess/pawn
tap /Rooms/p_chess/knight
wait 3
""",
    "p_pots": tap_pairs("p_pots", [("pot1", "pot3"), ("pot2", "pot3"), ("pot3", "pot4")]),
    "p_drawing": """
drag /Rooms/p_drawing/piece1 /Rooms/p_drawing/place1
drag /Rooms/p_drawing/piece2 /Rooms/p_drawing/place2
drag /Rooms/p_drawing/piece3 /Rooms/p_drawing/place3
drag /Rooms/p_drawing/piece4 /Rooms/p_drawing/place4
drag /Rooms/p_drawing/piece5 /Rooms/p_drawing/place5
wait 4
""",
    "p_cardrack": """
tap /GameplayUI/Bar/Slot1
expect chosen "card_clubs"
tap /Rooms/p_cardrack/rack
tap /GameplayUI/Bar/Slot0
expect chosen "card_hearts"
tap /Rooms/p_cardrack/rack
tap /GameplayUI/Bar/Slot0
expect chosen "card_spades"
tap /Rooms/p_cardrack/rack
tap /GameplayUI/Bar/Slot0
expect chosen "card_diamonds"
tap /Rooms/p_cardrack/rack
# Until the chosen card's name has gone from the top of the screen.
wait 3
""",
    "p_cupboards": """
tap /Rooms/p_cupboards/cupboard_flour
tap /Rooms/p_cupboards/cupboard_egg
tap /Rooms/p_cupboards/cupboard_honey
tap /Rooms/p_cupboards/cupboard_milk
tap /Rooms/p_cupboards/cupboard_salt
""",
    "p_lamps": """
tap /Rooms/p_lamps/lamp_moon
tap /Rooms/p_lamps/lamp_bird
tap /Rooms/p_lamps/lamp_star
tap /Rooms/p_lamps/lamp_sun
tap /Rooms/p_lamps/lamp_cloud
""",
    "p_mobile": """
tap /Rooms/p_mobile/swing_owl
tap /Rooms/p_mobile/swing_wren
tap /Rooms/p_mobile/swing_wren
tap /Rooms/p_mobile/swing_robin
tap /Rooms/p_mobile/swing_swallow
""",
    # The strikers play only once the gem windows are solved: the bars are set to the tune,
    # then the chimes are skipped.
    "p_chimes": """
drag /Rooms/p_chimes/bar_1 /Rooms/p_chimes/track_1/pos_3
drag /Rooms/p_chimes/bar_2 /Rooms/p_chimes/track_2/pos_2
drag /Rooms/p_chimes/bar_3 /Rooms/p_chimes/track_3/pos_4
""" + SKIP,
    "p_symbols": """
tap /Rooms/p_symbols/bird
tap /Rooms/p_symbols/key
tap /Rooms/p_symbols/moon
tap /Rooms/p_symbols/bell
""",
    "p_door_shrine": """
drag /Rooms/p_door_shrine/star4 /Rooms/p_door_shrine/place4
drag /Rooms/p_door_shrine/star5 /Rooms/p_door_shrine/place5
drag /Rooms/p_door_shrine/star6 /Rooms/p_door_shrine/place6
drag /Rooms/p_door_shrine/star7 /Rooms/p_door_shrine/place7
drag /Rooms/p_door_shrine/star8 /Rooms/p_door_shrine/place8
""",
    "p_cards": card_lock_taps(4, 4),
    # A card, then the way it slides.
    "p_safe": tap_pairs("p_safe", [("card_" + card, "cross/" + way) for card, way in (
        ("bell", "up"), ("star", "left"), ("bell", "right"), ("sun", "right"), ("moon", "up"),
        ("star", "left"), ("bell", "down"), ("bell", "left"))]),
}


def script(puzzle, x, shot, reopen):
    """Opens the puzzle's view in a new game and solves it: by its moves, or by a skip. An
    entry that opens its view again once solved is tapped again after a restart."""
    room = hint_plan.PUZZLE_ROOM[puzzle]
    to_view = ["tap /GameplayUI/NormalSet/Map", "tap /GameplayUI/Map/Panel/" + room,
               "wait 2"] + walk_to(x) + [
        *AT_ENTRY.get(puzzle, []),
        "tap /Rooms/%s/%s" % (room, hint_plan.PUZZLE_ENTRY[puzzle]), "wait 1.5",
        'expect puzzle "%s"' % puzzle]
    if puzzle in MOVES:
        solve = MOVES[puzzle].strip().split("\n")
    else:
        solve = SKIP.strip().split("\n")
    prepare = PREPARE.get(puzzle, "").strip().split("\n")
    lines = ["# Offline, a popup would cover the view; nothing here needs the network itself.",
             "network on"] + NEW_GAME + prepare + to_view + solve + [
        "# A board that shows its solution on a skip does so a second after the unlock.",
        "wait 2",
        "expect solved %s" % json.dumps(PREPARE_SOLVES.get(puzzle, []) + [puzzle]),
        'expect puzzle "%s"' % puzzle]
    if reopen:
        lines += CONTINUE + to_view
    lines.append("screenshot " + shot)
    return "\n".join(line for line in lines if line) + "\n"


def frame(px, width, height, thick=4):
    """A thin gold frame with dark edges round the picture."""
    def fill(x0, y0, x1, y1, color):
        for y in range(y0, y1):
            px[(y * width + x0) * 4:(y * width + x1) * 4] = bytes(color) * (x1 - x0)
    for i, color in ((0, DARK), (1, GOLD), (thick - 1, DARK)):
        n = thick - 1 if color == GOLD else 1
        fill(i, i, width - i, i + n, color)
        fill(i, height - i - n, width - i, height - i, color)
        fill(i, i, i + n, height - i, color)
        fill(width - i - n, i, width - i, height - i, color)


def view_of(house, puzzle):
    """The puzzle view's children by name, and its camera's half height in world units."""
    def find(node):
        if node.get("name") == puzzle:
            return node
        for child in node.get("children", []):
            found = find(child)
            if found:
                return found
        return None
    view = find(house)
    children = {c["name"]: c for c in view.get("children", [])}
    size = next(c["orthographicSize"] for c in children["cam"]["components"]
                if c.get("type") == "Camera")
    return children, size


def to_screen(size, x, y):
    """A place in the view (its camera at the origin) in the full-size frame's pixels."""
    scale = SCREEN[1] / 2 / size
    return SCREEN[0] / 2 + x * scale, SCREEN[1] / 2 - y * scale


# Strokes of the digits on a 2 x 4 grid, as a hand would draw them.
DIGITS = {
    1: [[(1, 0), (1, 4)], [(0.4, 0.7), (1, 0)]],
    2: [[(0, 0.8), (0.6, 0), (1.4, 0), (2, 0.8), (2, 1.5), (0, 4), (2, 4)]],
    3: [[(0, 0), (2, 0), (0.8, 1.7), (1.5, 1.7), (2, 2.5), (2, 3.3), (1.4, 4), (0.6, 4),
         (0, 3.4)]],
    4: [[(1.5, 4), (1.5, 0), (0, 2.8), (2, 2.8)]],
    5: [[(2, 0), (0.2, 0), (0, 1.8), (1.2, 1.6), (2, 2.3), (2, 3.3), (1.3, 4), (0.6, 4),
         (0, 3.5)]],
    6: [[(1.8, 0.2), (1, 0), (0.2, 1), (0, 2.6), (0.4, 3.7), (1, 4), (1.6, 3.7), (2, 3),
         (1.6, 2.2), (1, 2), (0.3, 2.4)]],
}


def badge(canvas, cx, cy, number, r=24):
    """A gold coin with the step's number: where the eye looks for an order."""
    canvas.circle(cx, cy, r + 4, DARK)
    canvas.circle(cx, cy, r, GOLD)
    unit = r / 3.2
    for stroke in DIGITS[number]:
        points = [(cx + (gx - 1) * unit, cy + (gy - 2) * unit) for gx, gy in stroke]
        for a, b in zip(points, points[1:]):
            canvas.line(a, b, 5, DARK)


def arrow(canvas, cx, cy, up, size=22):
    """The bell pull's way, on a paper tag."""
    canvas.circle(cx, cy, size + 6, DARK)
    canvas.circle(cx, cy, size + 2, PAPER)
    sign = -1 if up else 1
    tip, base = cy + sign * size * 0.8, cy - sign * size * 0.8
    canvas.poly([(cx, tip), (cx - size * 0.6, cy), (cx + size * 0.6, cy)], DARK)
    canvas.line((cx, cy), (cx, base), size * 0.35, DARK)


def draw_order(canvas, house, puzzle):
    """Draws a solved order puzzle's order over its board."""
    if puzzle == "p_bells":
        children, size = view_of(house, puzzle)
        for i, way in enumerate(BELLS):
            lx, ly = children["lamp%d" % (i + 1)]["position"][:2]
            sx, sy = to_screen(size, lx, ly - 0.62)
            arrow(canvas, sx, sy, way == "up")
        return
    if puzzle not in ORDER:
        return
    children, size = view_of(house, puzzle)
    badges = {}
    for step, name in enumerate(ORDER[puzzle], 1):
        badges.setdefault(name, []).append(step)
    for name, steps in badges.items():
        x, y = children[name]["position"][:2]
        dx, dy = BADGE_AT[puzzle]
        sx, sy = to_screen(size, x + dx, y + dy)
        for i, step in enumerate(steps):
            badge(canvas, sx + (i - (len(steps) - 1) / 2) * 58, sy, step)


def crop(canvas, box):
    x0, y0, x1, y1 = box
    out = Canvas(x1 - x0, y1 - y0)
    for y in range(y0, y1):
        out.px[(y - y0) * (x1 - x0) * 4:(y - y0 + 1) * (x1 - x0) * 4] = \
            canvas.px[(y * canvas.w + x0) * 4:(y * canvas.w + x1) * 4]
    return out


def draw(game, content, house, puzzle, x, reopen, work):
    shot = os.path.join(work, puzzle + ".png")
    data = os.path.join(work, puzzle + ".data")
    env = dict(os.environ, OLDHOUSE_CONTENT_DIR=content)
    run = subprocess.run(
        [game, "--headless", "--seed", "1", "--data-dir", data, "--mode", "debug",
         "--screen", "%dx%d" % SCREEN, "--script", "-"],
        input=script(puzzle, x, shot, reopen), capture_output=True, text=True, env=env,
        timeout=120)
    if run.returncode != 0 or not os.path.exists(shot):
        errors = [line for line in run.stderr.splitlines() if "SCRIPT" in line or "-:" in line]
        return "%s: the game stopped (%d): %s" % (puzzle, run.returncode,
                                                  "; ".join(errors) or run.stderr[-400:])
    width, height, px = read_png(shot)
    if (width, height) != SCREEN:
        return "%s: the screenshot is %dx%d" % (puzzle, width, height)
    shown = Canvas(width, height)
    shown.px = bytearray(px)
    draw_order(shown, house, puzzle)
    small = crop(shown.half(), CROP)
    frame(small.px, W, H)
    small.save(os.path.join(work, "hp_%s.png" % puzzle))
    return None


def main():
    game = find_game("make_puzzle_hint_art")
    text = read_house_text()
    house = parse_template(text)
    only = set(sys.argv[1:])
    puzzles = [p for p in hint_plan.PUZZLE_ROOM if not only or p in only]
    if only - set(puzzles):
        sys.exit("make_puzzle_hint_art: no such puzzle: %s" % " ".join(sorted(only - set(puzzles))))
    work = tempfile.mkdtemp(prefix="oldhouse-hints-")
    try:
        content = os.path.join(work, "content")
        make_stage(text, content)
        workers = max(1, min(8, os.cpu_count() or 1))
        with concurrent.futures.ProcessPoolExecutor(workers) as pool:
            jobs = [pool.submit(draw, game, content, house, p, *entry(house, p), work)
                    for p in puzzles]
            results = {p: f.result() for p, f in zip(puzzles, jobs)}
        # Only now: the games running meanwhile load the hint pictures too.
        for p, error in results.items():
            if error is None:
                name = "hp_%s.png" % p
                os.replace(os.path.join(work, name), os.path.join(HERE, name))
        failed = [error for error in results.values() if error]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for line in failed:
        print(line, file=sys.stderr)
    if failed:
        sys.exit("make_puzzle_hint_art: %d of %d puzzle pictures not drawn" % (len(failed),
                                                                                 len(puzzles)))
    print("%d puzzle hint pictures in %s" % (len(puzzles), HERE))


if __name__ == "__main__":
    main()
