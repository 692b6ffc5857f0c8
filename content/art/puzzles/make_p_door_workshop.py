#!/usr/bin/env python3
"""The workshop door's clock face: the dial with its twelve marks, the hour hand (short, a
diamond tip) and the minute hand (long, an arrow tip), each drawn pointing up from the middle
of its picture, where it turns; and the nursery's wall clock, stopped at a quarter past seven.

    python3 content/art/puzzles/make_p_door_workshop.py
"""

from rotation_art import (BRASS, CREAM, OUTLINE, Canvas, dial_ticks, hand, hexc, save,
                          shade)

P = "p_door_workshop"
HOUR = 1.55  # units from the middle to the tip
MINUTE = 2.2


def face():
    c = Canvas(1200, 1200)
    c.blob(600, 600, 580, 580, hexc("#6a6a6a"), 14)
    c.blob(600, 600, 530, 530, CREAM, 10)
    dial_ticks(c, 600, 600, 520, 14)
    c.blob(600, 600, 36, 36, BRASS, 8)
    return c.half()


def clock_hand(length, width, tip, fill):
    px = int(length * 200) + 80
    c = Canvas(160, 2 * px)
    hand(c, 80, px, length * 200, width, 0, fill, tip)
    c.blob(80, px, 22, 22, shade(fill, 0.8), 6)
    return c.half()


def wall_clock():
    c = Canvas(240, 300)
    c.box(20, 200, 220, 290, hexc("#8a5a34"), 8, radius=12)
    c.line((120, 200), (120, 270), 8, OUTLINE)
    c.blob(120, 282, 12, 12, BRASS, 5)
    c.blob(120, 110, 104, 104, hexc("#8a5a34"), 10)
    c.blob(120, 110, 86, 86, CREAM, 6)
    dial_ticks(c, 120, 110, 84, 6)
    hand(c, 120, 110, 48, 12, 217.5, hexc("#3a3050"), "diamond")
    hand(c, 120, 110, 70, 8, 90, hexc("#3a3050"), "arrow")
    c.blob(120, 110, 8, 8, BRASS, 4)
    return c.half()


def main():
    save(face(), P, "face")
    save(clock_hand(HOUR, 30, "diamond", hexc("#3a3050")), P, "hand_hour")
    save(clock_hand(MINUTE, 18, "arrow", hexc("#c8323c")), P, "hand_minute")
    save(wall_clock(), P, "wall_clock")


if __name__ == "__main__":
    main()
