"""A small RGBA canvas for the game's flat, chunky art: filled shapes with thick dark
outlines, written as PNG. Standard library only; shared by the art generators of the rooms,
the items and the gameplay screen.

Coordinates are pixels with y going down, as in the picture."""

import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from mediafile import write_png  # noqa: E402

OUTLINE = (34, 24, 30, 255)
# Any byte that is not zero: where two rows of pixels differ.
_INK = re.compile(rb"[^\x00]")


def hexc(text, alpha=255):
    """'#rrggbb' as an RGBA tuple."""
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def shade(color, factor):
    """Lighter (factor > 1) or darker (< 1), alpha kept."""
    r, g, b, a = color
    return (min(255, int(r * factor)), min(255, int(g * factor)), min(255, int(b * factor)), a)


class Canvas:
    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w = width
        self.h = height
        self.px = bytearray(bytes(background) * (width * height))

    # --- spans: everything is drawn as horizontal runs ---

    def span(self, y, x0, x1, color):
        if y < 0 or y >= self.h:
            return
        x0 = max(0, int(math.floor(x0)))
        x1 = min(self.w, int(math.ceil(x1)))
        if x1 <= x0:
            return
        start = (y * self.w + x0) * 4
        # Opaque paints over; fully transparent cuts a hole, which has no colour.
        if color[3] >= 255 or color[3] <= 0:
            paint = bytes(color) if color[3] > 0 else bytes(4)
            self.px[start:start + (x1 - x0) * 4] = paint * (x1 - x0)
            return
        # Translucent: blended run by run, each run of one colour underneath at once (the
        # glows of lamps lie over large flat walls).
        end = start + (x1 - x0) * 4
        under = bytes(self.px[start:end])
        differs = int.from_bytes(under[:-4], "little") ^ int.from_bytes(under[4:], "little")
        cuts = sorted({m.start() // 4 + 1 for m in
                       _INK.finditer(differs.to_bytes(len(under) - 4, "little"))})
        a = color[3] / 255.0
        blended = {}
        run = 0
        for cut in cuts + [x1 - x0]:
            below = under[run * 4:run * 4 + 4]
            paint = blended.get(below)
            if paint is None:
                da = below[3] / 255.0
                oa = a + da * (1 - a)
                paint = bytes([int((color[c] * a + below[c] * da * (1 - a)) / oa) if oa > 0
                               else 0 for c in range(3)] + [int(oa * 255)])
                blended[below] = paint
            self.px[start + run * 4:start + cut * 4] = paint * (cut - run)
            run = cut

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            self.span(y, x0, x1, color)

    def poly(self, points, color):
        """Even-odd fill of a closed outline."""
        if len(points) < 3:
            return
        ys = [p[1] for p in points]
        n = len(points)
        for y in range(max(0, int(min(ys))), min(self.h, int(math.ceil(max(ys))) + 1)):
            yc = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self.span(y, xs[i] + 0.5, xs[i + 1] + 0.5, color)

    def ellipse(self, cx, cy, rx, ry, color):
        for y in range(max(0, int(cy - ry)), min(self.h, int(math.ceil(cy + ry)) + 1)):
            dy = (y + 0.5 - cy) / ry if ry else 0
            if abs(dy) > 1:
                continue
            dx = rx * math.sqrt(1 - dy * dy)
            self.span(y, cx - dx, cx + dx, color)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def line(self, a, b, width, color):
        (ax, ay), (bx, by) = a, b
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        half = width / 2.0
        if length > 0:
            nx, ny = -dy / length * half, dx / length * half
            self.poly([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny),
                       (ax - nx, ay - ny)], color)
        self.circle(ax, ay, half, color)
        self.circle(bx, by, half, color)

    def outline(self, points, width, color=OUTLINE, closed=True):
        count = len(points) if closed else len(points) - 1
        for i in range(count):
            self.line(points[i], points[(i + 1) % len(points)], width, color)

    def shape(self, points, fill, width=6, edge=OUTLINE):
        """A filled outline with a thick dark edge, the house style."""
        self.outline(points, width, edge)
        self.poly(points, fill)

    def blob(self, cx, cy, rx, ry, fill, width=6, edge=OUTLINE):
        self.ellipse(cx, cy, rx + width / 2, ry + width / 2, edge)
        self.ellipse(cx, cy, rx - width / 2, ry - width / 2, fill)

    def box(self, x0, y0, x1, y1, fill, width=6, edge=OUTLINE, radius=0):
        self.shape(rounded(x0, y0, x1, y1, radius), fill, width, edge)

    # --- output ---

    def half(self):
        """Downsampled by two: smooth edges for art drawn at double size."""
        return self.shrunk(2)

    def shrunk(self, n):
        """Downsampled by `n`, each pixel the alpha-weighted average of the n x n under it.
        Blocks of one colour, most of a flat picture, are copied whole; only the blocks on
        edges are averaged one by one."""
        out = Canvas(self.w // n, self.h // n)
        rows = memoryview(self.px)
        stride = self.w * 4
        dst = bytearray()
        for y in range(out.h):
            blocks = []
            for r in range(n):
                row = rows[(n * y + r) * stride:(n * y + r + 1) * stride].cast("I")
                blocks += [row[i:out.w * n:n].tobytes() for i in range(n)]
            first = int.from_bytes(blocks[0], "little")
            differs = 0
            for block in blocks[1:]:
                differs |= first ^ int.from_bytes(block, "little")
            row = bytearray(blocks[0])
            if differs:
                done = -1
                for m in _INK.finditer(differs.to_bytes(len(row), "little")):
                    x = m.start() // 4
                    if x == done:
                        continue
                    done = x
                    i = x * 4
                    total = [0, 0, 0, 0]
                    for block in blocks:
                        alpha = block[i + 3]
                        total[3] += alpha
                        for k in range(3):
                            total[k] += block[i + k] * alpha
                    for k in range(3):
                        row[i + k] = total[k] // total[3] if total[3] else 0
                    row[i + 3] = total[3] // (n * n)
            dst += row
        out.px = dst
        return out

    def save(self, path):
        write_png(path, self.w, self.h, self.px)


class FineCanvas(Canvas):
    """A canvas drawn `factor` times finer (a power of two) than it is saved, with every saved
    pixel the average of the samples under it: smooth edges on large art such as the rooms'
    backgrounds. It is drawn in `width` x `height` coordinates and saved `scale` times that
    size, so one painter serves any output size; line widths and radii scale with it. Only the
    shapes (rect, poly, ellipse and what is built on them) take these coordinates: `span`, `w`
    and `h` are the fine samples'."""

    def __init__(self, width, height, factor=4, scale=1, background=(0, 0, 0, 0)):
        super().__init__(width * scale * factor, height * scale * factor, background)
        self.factor = factor
        self.k = scale * factor  # fine samples per drawing unit

    def rect(self, x0, y0, x1, y1, color):
        k = self.k
        super().rect(x0 * k, y0 * k, x1 * k, y1 * k, color)

    def poly(self, points, color):
        k = self.k
        super().poly([(x * k, y * k) for x, y in points], color)

    def ellipse(self, cx, cy, rx, ry, color):
        k = self.k
        super().ellipse(cx * k, cy * k, rx * k, ry * k, color)

    def coarse(self):
        """The picture at its own size."""
        c = self
        for _ in range(int(math.log2(self.factor))):
            c = c.half()
        return c

    def save(self, path):
        self.coarse().save(path)


def rounded(x0, y0, x1, y1, r, steps=6):
    """The outline of a rectangle with rounded corners."""
    if r <= 0:
        return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    pts = []
    for (cx, cy, start) in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90),
                            (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            t = math.radians(start + 90 * i / steps)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        t = math.radians(turn + 180 * i / points)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def regular(cx, cy, r, sides, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + 360 * i / sides)),
             cy + r * math.sin(math.radians(turn + 360 * i / sides))) for i in range(sides)]


def arc(cx, cy, r, start, end, steps=16):
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]
