#!/usr/bin/env python3
"""Writes the house's hints from hint_plan.py:

    hints/<id>.hint.json                 one HintData per hint: what it is about, its nudge,
                                         its picture art/hints/<id>.png and, for a puzzle,
                                         the solution in words
    items/<item>.item.json               thisHint_Finding / thisHint_Using point at them
    templates/gameplay/hints.template.json   the hint manager with LIST_HINT_DATA

    python3 content/hints/make_hints.py

The rooms' own lists (TheHintsInRoom) are written with the rooms by make_gameplay.py. The
pictures are drawn from the game's scenes by `oldhouse-author AutoHintPictures`."""

import collections
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from makekit import CONTENT  # noqa: E402
import hint_plan  # noqa: E402

KIND = {"hf": "finding_item", "hu": "using_item", "hp": "other"}


def hint_path(hint_id):
    return "hints/%s.hint.json" % hint_id


def write_json(path, doc, note=None):
    with open(path, "w") as f:
        if note:
            f.write("// " + note + "\n")
        json.dump(doc, f, indent=2)
        f.write("\n")


def item_name(item):
    with open(os.path.join(CONTENT, "items", item + ".item.json")) as f:
        return json.load(f)["strName"]


def about(hint_id):
    """What the popup says the hint is about before it is bought."""
    kind, what = hint_plan.subject(hint_id)
    if kind == "hp":
        return hint_plan.PUZZLE_NAME[what]
    return ("Where to find: " if kind == "hf" else "Where to use: ") + item_name(what)


def main():
    for hint_id in hint_plan.ORDER:
        kind, what = hint_plan.subject(hint_id)
        write_json(os.path.join(HERE, hint_id + ".hint.json"), collections.OrderedDict([
            ("type", "HintData"), ("strID", hint_id), ("eKIND_OF_HIND", KIND[kind]),
            ("sprHint", "art/hints/%s.png" % hint_id), ("iPrice", hint_plan.PRICES.get(hint_id, 0)),
            ("strSubject", about(hint_id)), ("strNudge", hint_plan.NUDGE[hint_id]),
            ("strSolution", hint_plan.SOLUTION.get(what, "") if kind == "hp" else "")]))

    for item in hint_plan.FOUND_IN:
        path = os.path.join(CONTENT, "items", item + ".item.json")
        with open(path) as f:
            doc = json.load(f, object_pairs_hook=collections.OrderedDict)
        doc["thisHint_Finding"] = hint_path("hf_" + item)
        doc["thisHint_Using"] = None if item in hint_plan.NEVER_USED else hint_path("hu_" + item)
        write_json(path, doc)

    write_json(os.path.join(CONTENT, "templates", "gameplay", "hints.template.json"),
               {"name": "Hints",
                "components": [{"type": "TheHintManager",
                                "LIST_HINT_DATA": [hint_path(h) for h in hint_plan.ORDER]}]},
               "The hint manager and every hint of the house in walkthrough order. Written by "
               "content/hints/make_hints.py.")
    print("%d hints in %s" % (len(hint_plan.ORDER), HERE))


if __name__ == "__main__":
    main()
