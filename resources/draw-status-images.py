#!/usr/bin/env python3
"""Draws the status item's images: a speech bubble holding a letter A.

Panels are dark on some desktops and light on others, and not every tray recolours what it
shows, so each drawing shows on both: a light bubble with a dark rim and a dark letter
(LightAndDarkIcon.png), and for the highlighted item the same with light and dark swapped
(AppIcon-Inverted-32.png). Both are 32 x 32 pixels on a transparent background; the program
draws them at 17 x 17 points. Trays that look icons up in the desktop's theme and recolour
symbolic ones (GNOME's AppIndicator extension, Xfce's status tray) get the one-colour glyph
org.velquin.Velquin-symbolic.svg instead, which the package installs into hicolor. Run from any
folder; the files are written next to this script.
"""
import math
import pathlib
import struct
import zlib

SIZE = 32
SAMPLES = 4  # per pixel and axis, for smooth edges
STROKE = 2.5  # of the symbolic glyph's bubble and letter
RIM = 1.5  # of the two-tone drawings' rim
LIGHT = (255, 255, 255)
DARK = (32, 32, 32)

BUBBLE = (2, 3, 30, 23, 6)  # left, top, right, bottom, corner radius
TAIL = ((7, 21), (5, 30), (16, 21))
LETTER_STROKES = (((16, 7.5), (11, 19), STROKE), ((16, 7.5), (21, 19), STROKE),
                  ((12.8, 15), (19.2, 15), 2.0))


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


def in_letter(x, y):
    return any(near_segment(x, y, *a, *b, width) for a, b, width in LETTER_STROKES)


def in_body(x, y):
    return in_rounded_rect(x, y, *BUBBLE) or in_triangle(x, y, *TAIL)


def body_distance_field():
    """Per sample: inside the body, and farther than the rim from its edge."""
    n = SIZE * SAMPLES
    inside = [[in_body((i + 0.5) / SAMPLES, (j + 0.5) / SAMPLES) for i in range(n)]
              for j in range(n)]
    reach = int(math.ceil(RIM * SAMPLES))
    offsets = [(di, dj) for dj in range(-reach, reach + 1) for di in range(-reach, reach + 1)
               if di * di + dj * dj <= (RIM * SAMPLES) ** 2]

    def deep(i, j):
        return all(0 <= i + di < n and 0 <= j + dj < n and inside[j + dj][i + di]
                   for di, dj in offsets)

    return inside, [[inside[j][i] and deep(i, j) for i in range(n)] for j in range(n)]


def two_tone(inside, deep, fill, ink):
    """RGBA rows: the body's inside in `fill`, its rim and the letter in `ink`."""
    rows = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            red = green = blue = alpha = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    i, j = px * SAMPLES + sx, py * SAMPLES + sy
                    if not inside[j][i]:
                        continue
                    x, y = (i + 0.5) / SAMPLES, (j + 0.5) / SAMPLES
                    colour = fill if deep[j][i] and not in_letter(x, y) else ink
                    red, green, blue, alpha = (red + colour[0], green + colour[1],
                                               blue + colour[2], alpha + 1)
            if alpha:
                row.append((round(red / alpha), round(green / alpha), round(blue / alpha),
                            round(255 * alpha / SAMPLES ** 2)))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(rows):
    raw = b"".join(b"\x00" + b"".join(bytes(pixel) for pixel in row) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def rounded_rect_path(left, top, right, bottom, radius):
    r = radius
    return (f"M{left + r:g} {top:g}H{right - r:g}A{r:g} {r:g} 0 0 1 {right:g} {top + r:g}"
            f"V{bottom - r:g}A{r:g} {r:g} 0 0 1 {right - r:g} {bottom:g}H{left + r:g}"
            f"A{r:g} {r:g} 0 0 1 {left:g} {bottom - r:g}V{top + r:g}"
            f"A{r:g} {r:g} 0 0 1 {left + r:g} {top:g}Z")


def capsule_path(a, b, width):
    r = width / 2
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    nx, ny = -(b[1] - a[1]) / length * r, (b[0] - a[0]) / length * r
    return (f"M{a[0] + nx:.3f} {a[1] + ny:.3f}L{b[0] + nx:.3f} {b[1] + ny:.3f}"
            f"A{r:g} {r:g} 0 0 0 {b[0] - nx:.3f} {b[1] - ny:.3f}"
            f"L{a[0] - nx:.3f} {a[1] - ny:.3f}A{r:g} {r:g} 0 0 0 {a[0] + nx:.3f} {a[1] + ny:.3f}Z")


def symbolic_svg():
    """Filled paths only: GTK recolours a symbolic icon by setting the fill of its paths, and
    Plasma by the colour of its current-color-scheme style. Unrecoloured it is mid grey."""
    left, top, right, bottom, radius = BUBBLE
    ring = (rounded_rect_path(left, top, right, bottom, radius) +
            rounded_rect_path(left + STROKE, top + STROKE, right - STROKE, bottom - STROKE,
                              radius - STROKE))
    tail = "M{:g} {:g}L{:g} {:g}L{:g} {:g}Z".format(*TAIL[0], *TAIL[1], *TAIL[2])
    paths = [ring, tail] + [capsule_path(a, b, width) for a, b, width in LETTER_STROKES]
    body = "\n".join(
        f'  <path class="ColorScheme-Text" style="fill:currentColor" fill-rule="evenodd" '
        f'd="{d}"/>' for d in paths)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n'
            '  <style type="text/css" id="current-color-scheme">'
            '.ColorScheme-Text { color:#bebebe; }</style>\n'
            f"{body}\n</svg>\n")


def main():
    folder = pathlib.Path(__file__).resolve().parent
    inside, deep = body_distance_field()
    (folder / "LightAndDarkIcon.png").write_bytes(png(two_tone(inside, deep, LIGHT, DARK)))
    (folder / "AppIcon-Inverted-32.png").write_bytes(png(two_tone(inside, deep, DARK, LIGHT)))
    (folder / "org.velquin.Velquin-symbolic.svg").write_text(symbolic_svg())


if __name__ == "__main__":
    main()
