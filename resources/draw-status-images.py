#!/usr/bin/env python3
"""Draws the two status-bar images: a speech bubble holding a letter A.

LightAndDarkIcon.png is the glyph in black, AppIcon-Inverted-32.png the same glyph in white for
the highlighted item. Both are 32 x 32 pixels on a transparent background; the program draws them
at 17 x 17 points. Run from any folder; the images are written next to this script.
"""
import math
import pathlib
import struct
import zlib

SIZE = 32
SAMPLES = 4  # per pixel and axis, for smooth edges
STROKE = 2.5


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2


def in_triangle(x, y, a, b, c):
    def side(p, q):
        return (x - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (y - q[1])

    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def in_glyph(x, y):
    bubble = in_rounded_rect(x, y, 2, 3, 30, 23, 6) and not in_rounded_rect(
        x, y, 2 + STROKE, 3 + STROKE, 30 - STROKE, 23 - STROKE, 6 - STROKE)
    tail = in_triangle(x, y, (8, 22), (6.5, 29.5), (14.5, 22))
    letter = (near_segment(x, y, 16, 7.5, 11, 19, STROKE)
              or near_segment(x, y, 16, 7.5, 21, 19, STROKE)
              or near_segment(x, y, 12.8, 15, 19.2, 15, 2.0))
    return bubble or tail or letter


def coverage():
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            hits = sum(
                in_glyph(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                for sx in range(SAMPLES) for sy in range(SAMPLES))
            row.append(round(255 * hits / SAMPLES ** 2))
        rows.append(row)
    return rows


def png(rows, grey):
    raw = b"".join(
        b"\x00" + b"".join(bytes((grey, grey, grey, alpha)) for alpha in row) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    folder = pathlib.Path(__file__).resolve().parent
    rows = coverage()
    (folder / "LightAndDarkIcon.png").write_bytes(png(rows, 0))
    (folder / "AppIcon-Inverted-32.png").write_bytes(png(rows, 255))


if __name__ == "__main__":
    main()
