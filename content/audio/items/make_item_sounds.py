#!/usr/bin/env python3
"""Makes the sounds of the items and of the gameplay screen. Standard library only; run it
again after changing a sound:

    python3 content/audio/items/make_item_sounds.py

Item sounds go here (audio/items), the gameplay screen's beside them (audio/gameplay):
a two-note chime when an item is picked up, a felt clunk when it is used, a paper turn for the
notebook, soft steps and breath for Mira, a ticking clock when a room comes into view.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)
from make_audio import RATE, add, blank, note  # noqa: E402
from mediafile import write_wav  # noqa: E402
GAMEPLAY = os.path.join(HERE, "..", "gameplay")
random.seed(1931)


def chime(f, seconds, decay=6.0):
    """A music-box tine: a bright fundamental with a quiet, quickly fading overtone."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = min(1.0, t / 0.003) * math.exp(-decay * t)
        out.append(env * (math.sin(2 * math.pi * f * t) + 0.3 * math.exp(-20 * t) *
                          math.sin(2 * math.pi * f * 4.2 * t)))
    return out


def thump(seconds, f=90.0, decay=30.0, noise=0.3):
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        env = math.exp(-decay * t)
        out.append(env * (math.sin(2 * math.pi * f * t * (1 - 0.3 * t)) +
                          noise * random.uniform(-1, 1)))
    return out


def hiss(seconds, shape, lowpass=0.2):
    """Filtered noise under an envelope shape(t in 0..1)."""
    out, y = [], 0.0
    n = int(seconds * RATE)
    for i in range(n):
        y += lowpass * (random.uniform(-1, 1) - y)
        out.append(y * shape(i / n))
    return out


def write(path, samples, peak=0.8):
    write_wav(path, RATE, samples, peak)


def main():
    os.makedirs(GAMEPLAY, exist_ok=True)

    collect = blank(0.6)
    add(collect, 0.0, chime(note("G5"), 0.5))
    add(collect, 0.09, chime(note("C6"), 0.5))
    write(os.path.join(HERE, "collect.wav"), collect)

    key = blank(0.5)
    for k, at in enumerate((0.0, 0.05, 0.11)):
        add(key, at, chime(2400 + 500 * k, 0.3, 22), 0.5)
    add(key, 0.0, chime(note("E6"), 0.45, 9), 0.6)
    write(os.path.join(HERE, "collect_key.wav"), key)

    paper = hiss(0.35, lambda u: math.sin(math.pi * u) ** 2, 0.5)
    add(paper, 0.1, chime(note("A5"), 0.25, 12), 0.3)
    write(os.path.join(HERE, "collect_paper.wav"), paper, 0.6)

    use = blank(0.45)
    add(use, 0.0, thump(0.3, 120, 28, 0.2))
    add(use, 0.07, thump(0.3, 70, 20, 0.1), 0.8)
    write(os.path.join(HERE, "use.wav"), use)

    turn = blank(0.5)
    add(turn, 0.0, thump(0.12, 900, 60, 0.8), 0.4)
    add(turn, 0.05, thump(0.35, 160, 18, 0.1))
    write(os.path.join(HERE, "use_key.wav"), turn)

    # --- the gameplay screen ---
    start = blank(3.2)
    for k, n in enumerate(("G4", "E4", "A4", "C5")):
        add(start, 0.55 * k, chime(note(n), 1.4, 2.6), 0.6)
    write(os.path.join(GAMEPLAY, "starting.wav"), start, 0.6)

    page = hiss(0.4, lambda u: (1 - u) * min(1, u * 12), 0.35)
    write(os.path.join(GAMEPLAY, "page.wav"), page, 0.5)

    room = blank(0.6)
    add(room, 0.0, hiss(0.3, lambda u: math.sin(math.pi * u), 0.1))
    add(room, 0.12, chime(note("C5"), 0.45, 8), 0.5)
    write(os.path.join(GAMEPLAY, "map_room.wav"), room, 0.6)

    steps = blank(0.9)
    for at in (0.0, 0.45):
        add(steps, at, thump(0.16, 70, 38, 0.5))
    write(os.path.join(GAMEPLAY, "footsteps.wav"), steps, 0.35)

    breath = hiss(2.6, lambda u: 0.2 + 0.8 * math.sin(math.pi * min(1, u * 1.6)) ** 2
                  if u < 0.62 else 0.2 * (1 - u) / 0.38, 0.06)
    write(os.path.join(GAMEPLAY, "breath.wav"), breath, 0.15)

    tick = blank(2.0)
    for k in range(4):
        add(tick, 0.5 * k, thump(0.05, 2200 if k % 2 == 0 else 1700, 90, 0.6))
    write(os.path.join(GAMEPLAY, "clock_tick.wav"), tick, 0.45)
    print("item sounds in %s, gameplay sounds in %s" % (HERE, os.path.normpath(GAMEPLAY)))


if __name__ == "__main__":
    main()
