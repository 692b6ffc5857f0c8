#!/usr/bin/env python3
"""Makes the interface sounds, the story clips and the music of the shell. Standard library
only; run it again after changing a sound:

    python3 content/audio/make_audio.py

Everything is synthesised: felt clicks for taps, a music-box theme on G E A C, a deep bell.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
import makekit  # noqa: E402,F401  (the shared helpers on the path)
from mediafile import write_wav  # noqa: E402
RATE = 22050


def note(name):
    """'G4' -> frequency in hertz."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (12 * (int(name[-1]) - 4))
    if "#" in name:
        semis += 1
    return 440.0 * 2 ** (semis / 12)


def blank(seconds):
    return [0.0] * int(seconds * RATE)


def add(buf, start, samples, gain=1.0):
    i0 = int(start * RATE)
    if i0 + len(samples) > len(buf):
        buf.extend([0.0] * (i0 + len(samples) - len(buf)))
    for i, s in enumerate(samples):
        buf[i0 + i] += s * gain


def tone(freq, seconds, decay, partials=((1, 1.0),), attack=0.004):
    out = []
    n = int(seconds * RATE)
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        s = 0.0
        for ratio, amp in partials:
            s += amp * math.sin(2 * math.pi * freq * ratio * t)
        out.append(s * env)
    return out


def noise(seconds, decay, seed, smooth=0.5):
    rnd = random.Random(seed)
    out = []
    y = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        y = y * smooth + rnd.uniform(-1, 1) * (1 - smooth)
        out.append(y * math.exp(-t / decay))
    return out


def pluck(freq, seconds=1.6, decay=0.7):
    """A music-box tine: a bright attack over a clean, slowly fading tone."""
    return tone(freq, seconds, decay, ((1, 1.0), (2.0, 0.25), (3.01, 0.12), (5.4, 0.05)), 0.002)


def write(path, samples, peak=0.85):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    write_wav(full, RATE, samples, peak)


# --- interface ------------------------------------------------------------------------------
def interface():
    click = blank(0.06)
    add(click, 0, noise(0.05, 0.006, 1, 0.6), 0.8)
    add(click, 0, tone(900, 0.05, 0.012), 0.6)
    write("ui/ui_click.wav", click, 0.7)

    back = blank(0.09)
    add(back, 0, tone(520, 0.08, 0.02), 0.8)
    add(back, 0.03, tone(390, 0.06, 0.018), 0.6)
    add(back, 0, noise(0.04, 0.005, 2, 0.7), 0.5)
    write("ui/ui_back.wav", back, 0.65)

    # A soft rising whoosh: noise through a sweeping two-pole resonator.
    rnd = random.Random(3)
    zoom = []
    y1 = y2 = 0.0
    n = int(0.38 * RATE)
    for i in range(n):
        t = i / n
        f = 300 + 2200 * t * t
        r = 0.97
        c = 2 * r * math.cos(2 * math.pi * f / RATE)
        y = rnd.uniform(-1, 1) * 0.05 + c * y1 - r * r * y2
        y2, y1 = y1, y
        zoom.append(y * math.sin(math.pi * t))
    write("ui/sfx_zoom_camera.wav", zoom, 0.6)

    coin = blank(0.6)
    bell = ((1, 1.0), (2.76, 0.3), (5.4, 0.12))
    add(coin, 0, tone(note("E6"), 0.5, 0.12, bell))
    add(coin, 0.08, tone(note("B6"), 0.5, 0.16, bell))
    write("ui/sfx_coin.wav", coin, 0.6)

    tick = blank(0.16)
    add(tick, 0, tone(1600, 0.04, 0.008), 0.9)
    add(tick, 0.09, tone(1200, 0.04, 0.008), 0.7)
    write("ui/sfx_pass_button.wav", tick, 0.6)

    write("ui/popup_show.wav", pluck(note("G5"), 0.8, 0.25), 0.5)


# --- story ----------------------------------------------------------------------------------
def story():
    # One deep bell: inharmonic partials, the low ones ringing longest.
    bell = blank(4.5)
    for ratio, amp, decay in ((0.5, 0.8, 2.2), (1, 1.0, 1.6), (1.19, 0.5, 1.1), (1.5, 0.35, 0.9),
                              (2.0, 0.3, 0.7), (2.5, 0.2, 0.5), (3.0, 0.15, 0.4)):
        add(bell, 0, tone(note("G2") * ratio, 4.5, decay, attack=0.003), amp)
    write("story/story_start.wav", bell, 0.8)

    # The gate: a clang of iron and a dull thud.
    gate = blank(2.6)
    for ratio, amp in ((1, 1.0), (1.41, 0.7), (2.23, 0.5), (3.1, 0.35), (4.7, 0.2)):
        add(gate, 0, tone(420 * ratio, 2.0, 0.45 / ratio ** 0.5), amp)
    add(gate, 0, noise(0.3, 0.05, 5, 0.3), 0.8)
    add(gate, 0, tone(70, 0.6, 0.15), 1.2)
    write("story/story_end.wav", gate, 0.8)


# --- music ----------------------------------------------------------------------------------
def theme():
    """The music-box theme: G E A C, four times reharmonised, over a slow bass."""
    beat = 60 / 80
    melody = ["G4", "E4", "A4", "C5", "G4", "E4", "A4", "G4",
              "E4", "G4", "C5", "A4", "G4", "E4", "C4", "E4",
              "A4", "C5", "E5", "C5", "G4", "A4", "E4", "G4",
              "C5", "A4", "G4", "E4", "G4", "E4", "C4", None]
    bass = ["C3", "A2", "E3", "C3", "A2", "E3", "G2", "C3"]
    out = blank(len(melody) * beat + 2.0)
    for k, m in enumerate(melody):
        if m:
            add(out, k * beat, pluck(note(m)), 0.5)
    for k, b in enumerate(bass):
        for j in range(4):
            # a broken chord: root, fifth, octave, fifth
            f = note(b) * (1, 1.5, 2, 1.5)[j]
            add(out, (k * 4 + j) * beat, pluck(f, 1.4, 0.6), 0.18)
    write("music/theme_music_box.wav", out, 0.6)


def nocturne():
    """The same four notes, lower and slower, over a soft held chord."""
    beat = 60 / 60
    melody = ["G3", None, "E3", "A3", "C4", None, "A3", "G3",
              "E3", None, "G3", "C4", "A3", None, "G3", "E3",
              "C4", None, "A3", "G3", "E3", "G3", "C3", None]
    chords = [("C3", "G3", "E4"), ("A2", "E3", "C4"), ("C3", "G3", "E4"), ("E3", "A3", "C4"),
              ("A2", "E3", "G3"), ("C3", "G3", "C4")]
    out = blank(len(melody) * beat + 2.5)
    for k, m in enumerate(melody):
        if m:
            add(out, k * beat, pluck(note(m), 2.2, 1.0), 0.5)
    for k, chord in enumerate(chords):
        length = 4 * beat + 0.6
        for name in chord:
            f = note(name)
            pad = []
            for i in range(int(length * RATE)):
                t = i / RATE
                env = min(1.0, t / 0.8) * min(1.0, (length - t) / 0.8)
                pad.append(env * (math.sin(2 * math.pi * f * t) + 0.2 * math.sin(4 * math.pi * f * t)))
            add(out, k * 4 * beat, pad, 0.06)
    write("music/theme_nocturne.wav", out, 0.55)


def main():
    interface()
    story()
    theme()
    nocturne()


if __name__ == "__main__":
    main()
