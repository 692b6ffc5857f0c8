#!/usr/bin/env python3
"""The chimes of the music box: one struck bar for each note position, C D E G A, on the
tines of the music-box theme so that the right bars sound like the gramophone's tune.

    python3 content/audio/puzzles/make_p_chimes.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from make_audio import note, pluck, tone, add, blank, write  # noqa: E402

NOTES = ["C5", "D5", "E5", "G5", "A5"]


def chime(name):
    # A metal bar: the tine's pluck with a low knock of the striker under it.
    out = blank(1.4)
    add(out, 0, pluck(note(name), 1.4, 0.55))
    add(out, 0, tone(note(name) / 4, 0.08, 0.02), 0.4)
    return out


def main():
    for name in NOTES:
        write("puzzles/p_chimes/chime_%s.wav" % name[0].lower(), chime(name), 0.7)


if __name__ == "__main__":
    main()
