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
from mediafile import write_wav  # noqa: E402
GAMEPLAY = os.path.join(HERE, "..", "gameplay")
RATE = 22050
random.seed(1931)


def freq(name):
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    return 440.0 * 2 ** ((steps[name[0]] + 12 * (int(name[-1]) - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(buf, at, samples, gain=1.0):
    i0 = int(at * RATE)
    if i0 + len(samples) > len(buf):
        buf.extend([0.0] * (i0 + len(samples) - len(buf)))
    for i, s in enumerate(samples):
        buf[i0 + i] += s * gain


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

    collect = silence(0.6)
    mix(collect, 0.0, chime(freq("G5"), 0.5))
    mix(collect, 0.09, chime(freq("C6"), 0.5))
    write(os.path.join(HERE, "collect.wav"), collect)

    key = silence(0.5)
    for k, at in enumerate((0.0, 0.05, 0.11)):
        mix(key, at, chime(2400 + 500 * k, 0.3, 22), 0.5)
    mix(key, 0.0, chime(freq("E6"), 0.45, 9), 0.6)
    write(os.path.join(HERE, "collect_key.wav"), key)

    paper = hiss(0.35, lambda u: math.sin(math.pi * u) ** 2, 0.5)
    mix(paper, 0.1, chime(freq("A5"), 0.25, 12), 0.3)
    write(os.path.join(HERE, "collect_paper.wav"), paper, 0.6)

    use = silence(0.45)
    mix(use, 0.0, thump(0.3, 120, 28, 0.2))
    mix(use, 0.07, thump(0.3, 70, 20, 0.1), 0.8)
    write(os.path.join(HERE, "use.wav"), use)

    turn = silence(0.5)
    mix(turn, 0.0, thump(0.12, 900, 60, 0.8), 0.4)
    mix(turn, 0.05, thump(0.35, 160, 18, 0.1))
    write(os.path.join(HERE, "use_key.wav"), turn)

    # --- the gameplay screen ---
    start = silence(3.2)
    for k, n in enumerate(("G4", "E4", "A4", "C5")):
        mix(start, 0.55 * k, chime(freq(n), 1.4, 2.6), 0.6)
    write(os.path.join(GAMEPLAY, "starting.wav"), start, 0.6)

    page = hiss(0.4, lambda u: (1 - u) * min(1, u * 12), 0.35)
    write(os.path.join(GAMEPLAY, "page.wav"), page, 0.5)

    room = silence(0.6)
    mix(room, 0.0, hiss(0.3, lambda u: math.sin(math.pi * u), 0.1))
    mix(room, 0.12, chime(freq("C5"), 0.45, 8), 0.5)
    write(os.path.join(GAMEPLAY, "map_room.wav"), room, 0.6)

    steps = silence(0.9)
    for at in (0.0, 0.45):
        mix(steps, at, thump(0.16, 70, 38, 0.5))
    write(os.path.join(GAMEPLAY, "footsteps.wav"), steps, 0.35)

    breath = hiss(2.6, lambda u: 0.2 + 0.8 * math.sin(math.pi * min(1, u * 1.6)) ** 2
                  if u < 0.62 else 0.2 * (1 - u) / 0.38, 0.06)
    write(os.path.join(GAMEPLAY, "breath.wav"), breath, 0.15)

    tick = silence(2.0)
    for k in range(4):
        mix(tick, 0.5 * k, thump(0.05, 2200 if k % 2 == 0 else 1700, 90, 0.6))
    write(os.path.join(GAMEPLAY, "clock_tick.wav"), tick, 0.45)
    print("item sounds in %s, gameplay sounds in %s" % (HERE, os.path.normpath(GAMEPLAY)))


if __name__ == "__main__":
    main()
