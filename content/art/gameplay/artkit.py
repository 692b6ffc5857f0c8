"""What the house's art generators share beside pngdraw's drawing: the colours the whole house
is painted with, the per-pixel painters' blending, cutting a part out of a picture, and
writing a generator's pictures into their folder."""

import os

from pngdraw import Canvas, hexc

BRASS = hexc("#d8a23a")
CREAM = hexc("#f3e6c8")
DARK = hexc("#1a1216")
RED = hexc("#c8323c")


def clamp(v):
    """A colour channel rounded into 0..255."""
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    """The colour t of the way from a to b (t held to 0..1)."""
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def cover(distance_inside, width=1.0):
    """Coverage of a pixel at a signed distance inside a shape (an antialiased edge)."""
    return max(0.0, min(1.0, 0.5 + distance_inside / width))


def crop(canvas, x0, y0, w, h):
    """The w x h pixels of `canvas` from (x0, y0), as a picture of their own."""
    out = Canvas(w, h)
    for y in range(h):
        start = ((y0 + y) * canvas.w + x0) * 4
        out.px[y * w * 4:(y + 1) * w * 4] = canvas.px[start:start + w * 4]
    return out


def save(picture, folder, filename):
    """Writes one picture as <folder>/<filename>, making the folder if need be."""
    os.makedirs(folder, exist_ok=True)
    picture.save(os.path.join(folder, filename))


def write_all(folder, pictures):
    """Writes {name: canvas} as <folder>/<name>.png."""
    os.makedirs(folder, exist_ok=True)
    for name, c in pictures.items():
        c.save(os.path.join(folder, name + ".png"))
    print("%d pictures in %s" % (len(pictures), folder))
