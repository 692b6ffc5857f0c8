#!/usr/bin/env python3
"""Makes the three drums of the nursery: a low thump for the big drum, a higher one for the
middle and a tap for the small, so the order can be heard as well as seen. Standard library
only:

    python3 content/audio/puzzles/make_p_drums.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

import make_audio as a  # noqa: E402


def drum(freq, decay, seed):
    buf = a.tone(freq, 0.45, decay, ((1, 1.0), (1.6, 0.35), (2.4, 0.15)), attack=0.002)
    a.add(buf, 0, a.noise(0.08, 0.025, seed, 0.4), 0.5)
    return buf


def main():
    for name, freq, decay, seed in (("big", 82, 0.16, 1), ("middle", 130, 0.12, 2),
                                    ("small", 210, 0.08, 3)):
        a.write(os.path.join("puzzles", "p_drums", "drum_%s.wav" % name), drum(freq, decay, seed))


if __name__ == "__main__":
    main()
