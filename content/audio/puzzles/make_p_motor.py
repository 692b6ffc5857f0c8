#!/usr/bin/env python3
"""The dumbwaiter's motor starting: a whirr that rises to a steady hum with the gears'
clatter over it.

    python3 content/audio/puzzles/make_p_motor.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)

from make_audio import RATE, add, blank, noise, write  # noqa: E402


def motor(seconds=2.6):
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        freq = 40 + 50 * min(1.0, t / 0.8)
        phase += 2 * math.pi * freq / RATE
        env = min(1.0, t / 0.3) * min(1.0, (seconds - t) / 0.4)
        out.append(env * (math.sin(phase) + 0.35 * math.sin(3 * phase) + 0.2 * math.sin(5 * phase)))
    # The teeth of the gears, one click every tenth of a second.
    k = 0
    while k * 0.1 < seconds - 0.3:
        add(out, 0.2 + k * 0.1, noise(0.03, 0.008, 100 + k, 0.2), 0.25)
        k += 1
    return out


def main():
    write("puzzles/p_motor/motor_run.wav", motor(), 0.7)


if __name__ == "__main__":
    main()
