#!/usr/bin/env python3
"""Draws the Vestrel icon (a white formula panel with a fraction bar and the curves of ch and
sh) at the hicolor sizes, as PNG files under packaging/icons/, and the same shapes as the
scalable packaging/icons/scalable/vestrel.svg. Standard library only.

Run from the repository root: python3 packaging/make_icons.py
"""
import math
import os
import struct
import zlib

SIZES = [16, 24, 32, 48, 64, 128, 256]
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")


def png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def shade(u, v):
    """Colour (r, g, b, a) of the icon at (u, v) in the unit square, v downwards."""
    # Rounded panel with a dark frame.
    m, r = 0.06, 0.14
    dx = max(m + r - u, 0, u - (1 - m - r))
    dy = max(m + r - v, 0, v - (1 - m - r))
    d = math.hypot(dx, dy)
    if d > r:
        return (0, 0, 0, 0)
    if d > r - 0.05:
        return (30, 60, 110, 255)
    # Aqua band at the top, as on the window's section titles.
    if v < 0.26:
        return (0, 220, 230, 255)
    x = (u - 0.5) * 4.4  # x from -2.2 to 2.2
    def near(fy, width):
        y = 0.98 - (fy + 0.0) * 0.15
        return abs(v - y) < width
    ch = math.cosh(x)
    sh = math.sinh(x)
    if near(ch, 0.035) and 0.3 < 0.98 - ch * 0.15:
        return (20, 90, 200, 255)
    if 0.3 < 0.98 - sh * 0.15 - 0.3 < 1 and abs(v - (0.68 - sh * 0.15)) < 0.03:
        return (220, 80, 20, 255)
    # Fraction bar.
    if abs(v - 0.34) < 0.02 and 0.16 < u < 0.42:
        return (0, 0, 0, 255)
    return (255, 255, 255, 255)


def svg(path):
    """The shapes of shade() as SVG on a 256 unit square: each curve is the band of
    vertical half-width w around it, as shade() fills it, not a stroke."""
    k = 256

    def n(t):
        return f"{t * k:.2f}".rstrip("0").rstrip(".")

    def band(curve, w):
        us = [0.06 + i * 0.88 / 200 for i in range(201)]
        top = [f"{n(u)},{n(curve(u) - w)}" for u in us]
        bottom = [f"{n(u)},{n(curve(u) + w)}" for u in reversed(us)]
        return " ".join(top + bottom)

    ch = lambda u: 0.98 - math.cosh((u - 0.5) * 4.4) * 0.15
    sh = lambda u: 0.68 - math.sinh((u - 0.5) * 4.4) * 0.15
    m, r, frame = 0.06, 0.14, 0.05
    inner = (f'x="{n(m + frame)}" y="{n(m + frame)}" width="{n(1 - 2 * (m + frame))}" '
             f'height="{n(1 - 2 * (m + frame))}" rx="{n(r - frame)}"')
    text = f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{k}" height="{k}" viewBox="0 0 {k} {k}">
  <defs>
    <clipPath id="inside"><rect {inner}/></clipPath>
    <clipPath id="below-band"><rect x="0" y="{n(0.3)}" width="{k}" height="{k}"/></clipPath>
  </defs>
  <rect x="{n(m)}" y="{n(m)}" width="{n(1 - 2 * m)}" height="{n(1 - 2 * m)}" rx="{n(r)}" fill="#1e3c6e"/>
  <g clip-path="url(#inside)">
    <rect {inner} fill="#ffffff"/>
    <rect x="0" y="0" width="{k}" height="{n(0.26)}" fill="#00dce6"/>
    <rect x="{n(0.16)}" y="{n(0.32)}" width="{n(0.26)}" height="{n(0.04)}" fill="#000000"/>
    <g clip-path="url(#below-band)">
      <polygon points="{band(sh, 0.03)}" fill="#dc5014"/>
      <polygon points="{band(ch, 0.035)}" fill="#145ac8"/>
    </g>
  </g>
</svg>
"""
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def draw(size):
    samples = 4
    pixels = []
    for y in range(size):
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = shade((x + (sx + 0.5) / samples) / size, (y + (sy + 0.5) / samples) / size)
                    a = c[3]
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = samples * samples
            a = acc[3]
            if a == 0:
                pixels += [0, 0, 0, 0]
            else:
                pixels += [round(acc[0] / a), round(acc[1] / a), round(acc[2] / a), round(a / n)]
    return pixels


def main():
    for size in SIZES:
        folder = os.path.join(OUT, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        png(os.path.join(folder, "vestrel.png"), size, draw(size))
    folder = os.path.join(OUT, "scalable")
    os.makedirs(folder, exist_ok=True)
    svg(os.path.join(folder, "vestrel.svg"))


if __name__ == "__main__":
    main()
