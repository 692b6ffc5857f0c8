"""PNG reading and writing and WAV writing shared by the content generators (standard library
only)."""

import itertools
import struct
import wave
import zlib


def png_bytes(width, height, rgba):
    """An 8-bit RGBA PNG of `rgba` (width * height * 4 bytes, top row first), unfiltered."""
    stride = width * 4
    rows = b"".join(b"\x00" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def write_png(path, width, height, rgba):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, rgba))


def _unfilter(kind, line, prev, bpp):
    """One scanline back from its PNG filter (the filter byte already taken off)."""
    if kind == 0:
        return line
    if kind == 2:
        return bytearray((a + b) & 255 for a, b in zip(line, prev))
    out = bytearray(line)
    n = len(line)
    if kind == 1:
        for c in range(bpp):
            out[c::bpp] = bytes(itertools.accumulate(line[c::bpp], lambda x, y: (x + y) & 255))
        return out
    for i in range(n):
        left = out[i - bpp] if i >= bpp else 0
        up = prev[i]
        if kind == 3:
            out[i] = (line[i] + ((left + up) >> 1)) & 255
        elif kind == 4:
            corner = prev[i - bpp] if i >= bpp else 0
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
            out[i] = (line[i] + guess) & 255
        else:
            raise ValueError("unknown PNG filter %d" % kind)
    return out


def read_png(path):
    """(width, height, RGBA bytes, top row first) of an 8-bit RGB or RGBA PNG without
    interlacing: what write_png and the game's screenshots make."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG" % path)
    pos, idat, width, height, bpp = 8, [], 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError("%s: only 8-bit RGB or RGBA pictures without interlacing are "
                                 "read" % path)
            bpp = 4 if kind == 6 else 3
        elif tag == b"IDAT":
            idat.append(body)
        elif tag == b"IEND":
            break
        pos += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    if len(raw) != (stride + 1) * height:
        raise ValueError("%s: the picture data is %d bytes, not %d" %
                         (path, len(raw), (stride + 1) * height))
    rows = []
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        prev = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), prev, bpp)
        rows.append(bytes(prev))
    pixels = b"".join(rows)
    if bpp == 3:
        rgba = bytearray(width * height * 4)
        for c in range(3):
            rgba[c::4] = pixels[c::3]
        rgba[3::4] = b"\xff" * (width * height)
        pixels = rgba
    return width, height, bytearray(pixels)


def write_wav(path, rate, samples, peak):
    """A mono 16-bit WAV of `samples` (floats), scaled so that the loudest is `peak`."""
    top = max(1e-9, max(abs(s) for s in samples))
    scale = peak / top
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767))
                               for s in samples))
