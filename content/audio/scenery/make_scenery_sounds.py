#!/usr/bin/env python3
"""Makes the sounds of the furniture, the doors, the gate and the films: wooden creaks and
knocks, a rattle for what stays locked, a click for a key going in, one deep bell for the
open gate, a crow's caw and three short scares. Standard library only:

    python3 content/audio/scenery/make_scenery_sounds.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

import make_audio as a  # noqa: E402


def write(name, samples):
    a.write(os.path.join("scenery", name + ".wav"), samples)


def creak(seconds, f0, f1, seed):
    out = []
    rnd = a.random.Random(seed)
    phase = 0.0
    for i in range(int(seconds * a.RATE)):
        t = i / a.RATE
        f = f0 + (f1 - f0) * t / seconds + rnd.uniform(-8, 8)
        phase += 2 * math.pi * f / a.RATE
        env = min(1.0, t / 0.03) * min(1.0, (seconds - t) / 0.08)
        out.append(env * (0.6 * math.sin(phase) + 0.4 * math.sin(2.7 * phase)))
    return out


def knock(gain=1.0, seed=1):
    buf = a.tone(140, 0.18, 0.05, ((1, 1.0), (2.3, 0.4)))
    a.add(buf, 0, a.noise(0.06, 0.02, seed, 0.3), 0.6 * gain)
    return buf


def main():
    door_open = creak(0.6, 220, 160, 3)
    a.add(door_open, 0.55, knock(0.6, 4))
    write("door_open", door_open)
    rattle = a.blank(0.5)
    for i, t in enumerate((0.0, 0.09, 0.17, 0.26)):
        a.add(rattle, t, a.tone(900 + 60 * i, 0.08, 0.02, ((1, 1.0), (1.9, 0.5))), 0.6)
        a.add(rattle, t, a.noise(0.05, 0.015, 10 + i, 0.2), 0.5)
    write("door_locked", rattle)
    steps = a.blank(0.8)
    for i, t in enumerate((0.0, 0.3, 0.6)):
        a.add(steps, t, knock(0.8, 20 + i), 0.7)
    write("walk_through", steps)
    write("cupboard_open", creak(0.35, 300, 240, 5) + knock(0.5, 6))
    close = knock(1.0, 7)
    a.add(close, 0.02, a.tone(90, 0.3, 0.1), 0.6)
    write("cupboard_close", close)
    click = a.tone(1400, 0.06, 0.015, ((1, 1.0), (2.1, 0.3)))
    a.add(click, 0.05, a.tone(700, 0.12, 0.03), 0.7)
    write("key_turn", click)
    gate = creak(1.4, 120, 70, 8)
    write("gate_open", gate)
    bell = a.tone(a.note("C2"), 3.5, 1.4, ((1, 1.0), (2.01, 0.5), (2.76, 0.35), (5.4, 0.1)))
    write("gate_bell", bell)
    caw = a.blank(0.9)
    for t in (0.0, 0.35):
        a.add(caw, t, creak(0.25, 620, 480, 9), 0.8)
        a.add(caw, t, a.noise(0.25, 0.1, 11, 0.6), 0.4)
    write("crow", caw)
    hush = a.noise(1.6, 0.7, 12, 0.92)
    write("ghost", hush)
    for i, (f, seed) in enumerate(((180, 13), (240, 14), (140, 15))):
        scare = a.noise(0.5, 0.2, seed, 0.4)
        a.add(scare, 0, a.tone(f, 0.8, 0.3, ((1, 1.0), (1.41, 0.8), (2.9, 0.3))), 0.9)
        write("scare_%d" % (i + 1), scare)
    snip = a.noise(0.12, 0.03, 16, 0.1)
    a.add(snip, 0.0, a.tone(2400, 0.05, 0.01), 0.4)
    write("snip", snip)
    print("scenery sounds in %s" % HERE)


if __name__ == "__main__":
    main()
