"""What every content generator (make_*.py) starts from: where the content folder is, the
shared helpers' folders on the import path (so a generator names only what it imports), the
house template as data, and the game for the generators that run it.

A generator reaches it by putting content/ on its path, as in content/art/items/make_items.py:

    HERE = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, os.path.join(HERE, "..", ".."))
    import makekit  # noqa: E402,F401

A puzzle board's script in art/puzzles needs not even that: board_shapes does it."""

import json
import os
import re
import sys

CONTENT = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(CONTENT)
HOUSE = os.path.join("templates", "gameplay", "house.template.json")

# The folders whose modules other generators import: drawing (pngdraw, artkit), the puzzles'
# shapes, the items' and rooms' painters, the sounds' synthesis, the hint plan, the scenery.
SHARED = ["", "art/gameplay", "art/puzzles", "art/items", "art/rooms", "audio", "hints",
          "templates/gameplay"]

sys.dont_write_bytecode = True  # no caches left in the content folder
for _folder in SHARED:
    _path = os.path.normpath(os.path.join(CONTENT, _folder))
    if _path not in sys.path:
        # After the generator's own folder, which Python puts first: its own modules win.
        sys.path.insert(1, _path)

from mediafile import read_png  # noqa: E402


def content_path(*parts):
    return os.path.join(CONTENT, *parts)


_pngs = {}


def content_png(rel):
    """(width, height, RGBA) of a picture in the content folder, read once: the house's
    pictures are drawn over and over."""
    if rel not in _pngs:
        _pngs[rel] = read_png(content_path(rel))
    return _pngs[rel]


def read_house_text():
    with open(content_path(HOUSE)) as f:
        return f.read()


def parse_template(text):
    """A template's JSON with its // comment lines taken out."""
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def read_house():
    """The house template (the room manager and its rooms) as data."""
    return parse_template(read_house_text())


def find_game(who):
    """The game's program: $OLDHOUSE_BIN, else a release or dev build (from the working folder,
    then from the repository this content sits in); else a stop with the reason."""
    named = os.environ.get("OLDHOUSE_BIN")
    if named:
        if not os.access(named, os.X_OK):
            sys.exit("%s: OLDHOUSE_BIN=%s is not a program" % (who, named))
        return os.path.abspath(named)
    for root in (os.getcwd(), REPO):
        for preset in ("release", "dev"):
            path = os.path.join(root, "build", preset, "bin", "oldhouse")
            if os.access(path, os.X_OK):
                return path
    sys.exit("%s: no game to run; build it (cmake --preset release && cmake --build --preset "
             "release) or set OLDHOUSE_BIN" % who)
