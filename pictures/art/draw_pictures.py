#!/usr/bin/env python3
"""Draws Vestrel's pictures and writes them in the forms the program uses.

    python3 pictures/art/draw_pictures.py [--address ADDRESS] [--preview DIR]
    python3 pictures/art/draw_pictures.py --address ADDRESS --banner FILE

writes
  pictures/PictureData.cpp  the start-up picture (row sets blue, red-odd-green-even and
                            green-odd-red-even) and the portrait (row sets blue and green)
                            as rows of two-digit hex channel values;
  pictures/art/banner.jpg   the banner: the start-up web page with the web address beneath,
                            encoded by cjpeg (baseline JFIF, 2x2 luminance sampling, 96 dpi).
--preview DIR also writes enlarged PNGs rebuilt from the hex rows, to look at.
--banner FILE writes only the banner, to FILE: the build draws it so for a web address
other than the committed one.

Standard library only, plus cjpeg (libjpeg-turbo-progs) for the banner. Everything is
drawn here from simple shapes, with 4x4 supersampling for clean edges.
"""

import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.dirname(HERE)

STARTUP_W, STARTUP_H = 105, 89
PORTRAIT_W, PORTRAIT_H = 51, 75
BANNER_W, BANNER_H = 105, 120
SUB = 4  # supersamples per pixel side


class Raster:
    """An RGB picture with float channels; shapes are drawn by coverage."""

    def __init__(self, w, h, color):
        self.w, self.h = w, h
        self.px = [[list(color) for _ in range(w)] for _ in range(h)]

    def shape(self, inside, color, box=None):
        """Blends `color` (an (r, g, b) or a function of x, y) where inside(x, y) holds."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(x1) + 1), min(self.h, int(y1) + 1)
        n = SUB * SUB
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                if hits:
                    a = hits / n
                    c = color(x + 0.5, y + 0.5) if callable(color) else color
                    p = self.px[y][x]
                    for i in range(3):
                        p[i] = p[i] * (1 - a) + c[i] * a

    def rect(self, x0, y0, x1, y1, color):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, color, (x0, y0, x1, y1))

    def ellipse(self, cx, cy, rx, ry, color, clip=None):
        def inside(x, y):
            if clip and not clip(x, y):
                return False
            return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1

        self.shape(inside, color, (cx - rx, cy - ry, cx + rx, cy + ry))

    def polygon(self, pts, color):
        def inside(x, y):
            hit = False
            j = len(pts) - 1
            for i in range(len(pts)):
                (xi, yi), (xj, yj) = pts[i], pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit

        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.shape(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def round_rect(self, x0, y0, x1, y1, r, color):
        def inside(x, y):
            if not (x0 <= x < x1 and y0 <= y < y1):
                return False
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return dx * dx + dy * dy <= r * r

        self.shape(inside, color, (x0, y0, x1, y1))

    def line(self, xa, ya, xb, yb, width, color):
        """A stroke with round caps."""
        half = width / 2

        def inside(x, y):
            dx, dy = xb - xa, yb - ya
            t = ((x - xa) * dx + (y - ya) * dy) / (dx * dx + dy * dy or 1)
            t = max(0.0, min(1.0, t))
            ex, ey = xa + t * dx - x, ya + t * dy - y
            return ex * ex + ey * ey <= half * half

        self.shape(inside, color, (min(xa, xb) - half, min(ya, yb) - half,
                                   max(xa, xb) + half, max(ya, yb) + half))

    def bytes_rgb(self):
        out = bytearray()
        for row in self.px:
            for p in row:
                out += bytes(max(0, min(255, round(v))) for v in p)
        return bytes(out)

    def channel(self, x, y, i):
        return max(0, min(255, round(self.px[y][x][i])))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# A small proportional pixel font for the web address: 7 rows above the baseline and two
# below it for descenders. Blank columns at the sides are trimmed.
GLYPHS = {
    "a": ["", "", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "####."],
    "c": ["", "", ".###", "#...", "#...", "#...", ".###"],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "e": ["", "", ".###.", "#...#", "#####", "#....", ".###."],
    "f": ["..##", ".#..", "###.", ".#..", ".#..", ".#..", ".#.."],
    "g": ["", "", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "i": [".#.", "", "##.", ".#.", ".#.", ".#.", "###"],
    "j": ["..#", "", ".##", "..#", "..#", "..#", "..#", "#.#", ".#."],
    "k": ["#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"],
    "l": ["##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "m": ["", "", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "n": ["", "", "####.", "#...#", "#...#", "#...#", "#...#"],
    "o": ["", "", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": ["", "", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."],
    "q": ["", "", ".####", "#...#", "#...#", "#...#", ".####", "....#", "....#"],
    "r": ["", "", "#.##", "##..", "#...", "#...", "#..."],
    "s": ["", "", ".###", "#...", ".##.", "...#", "###."],
    "t": [".#..", ".#..", "###.", ".#..", ".#..", ".#..", "..##"],
    "u": ["", "", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": ["", "", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "w": ["", "", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "x": ["", "", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": ["", "", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "z": ["", "", "#####", "...#.", "..#..", ".#...", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    ".": ["", "", "", "", "", "", "#"],
    ",": ["", "", "", "", "", "", "#", "#"],
    ":": ["", "", "", "#", "", "", "#"],
    "-": ["", "", "", "", "###"],
    "_": ["", "", "", "", "", "", "", "####"],
    "/": ["...#", "...#", "..#.", ".##.", ".#..", "#...", "#..."],
    "~": ["", "", "", ".#.#", "#.#."],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", "", "..#.."],
}
GLYPH_ROWS = 9


def glyph(ch):
    rows = GLYPHS.get(ch.lower(), GLYPHS["?"])
    width = max(len(r) for r in rows)
    grid = [r.ljust(width, ".") for r in rows] + ["." * width] * (GLYPH_ROWS - len(rows))
    used = [i for i in range(width) if any(r[i] == "#" for r in grid)]
    if not used:
        return [""] * GLYPH_ROWS
    return [r[used[0]:used[-1] + 1] for r in grid]


def text_width(text):
    return sum(len(glyph(ch)[0]) + 1 if ch != " " else 3 for ch in text) - 1


def draw_text(r, x, y, text, color):
    for ch in text:
        if ch == " ":
            x += 3
            continue
        g = glyph(ch)
        for gy, row in enumerate(g):
            for gx, cell in enumerate(row):
                if cell == "#" and 0 <= x + gx < r.w and 0 <= y + gy < r.h:
                    r.px[y + gy][x + gx] = list(color)
        x += len(g[0]) + 1


WHITE = (255, 255, 255)
NAVY = (22, 48, 102)
TEXT_GREY = (118, 124, 134)
TEXT_DARK = (54, 60, 72)
LINK_BLUE = (40, 100, 200)


def draw_web_page(r):
    """The maker's web page: a title bar, a picture of a man in a hard hat holding a
    laptop against a blue sky, and blocks of text below."""
    w = STARTUP_W
    r.rect(0, 0, w, STARTUP_H, WHITE)

    # Title bar: logo, site name stand-in, menu.
    r.rect(0, 0, w, 9, NAVY)
    r.round_rect(3, 2, 9, 8, 1.2, (250, 170, 30))
    r.rect(5, 4, 7, 6, NAVY)
    r.rect(12, 4, 34, 5, (220, 228, 240))
    for mx in (60, 72, 84, 95):
        r.rect(mx, 4, mx + 8, 5, (150, 170, 205))

    # Sky with a soft horizon, a sun and two clouds.
    top, bottom = 9, 52
    sky_top, sky_low = (40, 110, 215), (160, 205, 245)
    r.rect(0, top, w, bottom, lambda x, y: mix(sky_top, sky_low, (y - top) / (bottom - top)))
    r.ellipse(88, 19, 6, 6, (255, 236, 150))
    r.ellipse(88, 19, 4.5, 4.5, (255, 250, 215))
    for cx, cy, s in ((66, 30, 1.0), (94, 40, 0.8)):
        r.ellipse(cx, cy, 9 * s, 3.5 * s, (250, 252, 255))
        r.ellipse(cx - 3 * s, cy - 2.5 * s, 4.5 * s, 3.5 * s, (250, 252, 255))
        r.ellipse(cx + 3 * s, cy - 2 * s, 4 * s, 3 * s, (250, 252, 255))
    # Distant buildings and a crane on the horizon.
    for bx0, bx1, by in ((56, 63, 44), (63, 68, 40), (70, 79, 46), (80, 86, 42), (99, 105, 45)):
        r.rect(bx0, by, bx1, bottom, (120, 150, 190))
    r.rect(77, 20, 78.5, 46, (90, 115, 150))
    r.rect(70, 20, 100, 21.5, (90, 115, 150))
    r.line(77.7, 18, 70, 21, 0.8, (90, 115, 150))
    r.line(85, 21.5, 85, 28, 0.5, (90, 115, 150))

    # The man: shoulders and safety vest first, then the head and the hard hat.
    cx = 30
    shirt, vest, stripe = (52, 88, 160), (255, 122, 20), (235, 240, 200)
    r.polygon([(cx - 17, bottom), (cx - 15, 38), (cx - 8, 34), (cx + 8, 34), (cx + 15, 38),
               (cx + 17, bottom)], shirt)
    r.polygon([(cx - 14, bottom), (cx - 13, 38), (cx - 7, 35), (cx - 3, 35), (cx - 3, bottom)], vest)
    r.polygon([(cx + 14, bottom), (cx + 13, 38), (cx + 7, 35), (cx + 3, 35), (cx + 3, bottom)], vest)
    r.rect(cx - 14, 44, cx - 3, 45.5, stripe)
    r.rect(cx + 3, 44, cx + 14, 45.5, stripe)
    skin, skin_dark = (240, 190, 150), (205, 150, 112)
    r.rect(cx - 3, 31, cx + 3, 36, skin_dark)  # neck
    r.polygon([(cx - 3, 34), (cx, 38), (cx + 3, 34)], skin_dark)
    r.ellipse(cx - 7.2, 25.5, 1.6, 2.2, skin_dark)  # ears
    r.ellipse(cx + 7.2, 25.5, 1.6, 2.2, skin_dark)
    r.ellipse(cx, 25, 6.8, 8, skin)
    r.ellipse(cx - 2.6, 24.5, 0.9, 1.0, (50, 40, 40))  # eyes
    r.ellipse(cx + 2.6, 24.5, 0.9, 1.0, (50, 40, 40))
    r.line(cx - 3.8, 22.3, cx - 1.5, 22.0, 0.7, (120, 80, 60))  # brows
    r.line(cx + 1.5, 22.0, cx + 3.8, 22.3, 0.7, (120, 80, 60))
    r.ellipse(cx, 29.3, 2.6, 1.3, (170, 70, 70), clip=lambda x, y: y > 29.3)  # smile
    hat, hat_dark = (255, 206, 0), (220, 165, 0)
    r.ellipse(cx, 19.5, 8.2, 7.5, hat, clip=lambda x, y: y < 19.5)
    r.rect(cx - 0.8, 12.2, cx + 0.8, 19.5, hat_dark)
    r.round_rect(cx - 10.5, 18.5, cx + 10.5, 21, 1.2, hat_dark)

    # The open laptop, held up in front of the chest with both hands.
    lx0, lx1 = cx - 11, cx + 11
    r.round_rect(lx0, 36, lx1, 50, 1.0, (70, 74, 82))  # lid
    r.rect(lx0 + 1.5, 37.5, lx1 - 1.5, 48.5, (175, 225, 250))  # screen
    r.rect(lx0 + 1.5, 37.5, lx1 - 1.5, 40, (30, 70, 150))
    for i, yy in enumerate((42, 44, 46)):
        r.rect(lx0 + 3, yy, lx1 - 3 - 4 * (i % 2), yy + 1, (80, 130, 190))
    r.polygon([(lx0 - 1.5, 50), (lx1 + 1.5, 50), (lx1 + 3, bottom), (lx0 - 3, bottom)],
              (190, 194, 202))  # keyboard half
    for hx in (lx0 - 0.5, lx1 + 0.5):
        r.ellipse(hx, 46, 2.3, 2.8, skin)

    # The page below: a heading, a link, blocks of text in two columns and a footer.
    r.rect(0, bottom, w, bottom + 0.7, (200, 205, 215))
    r.rect(4, 55, 58, 57.5, TEXT_DARK)
    r.rect(66, 55, 100, 56.5, LINK_BLUE)
    column_lines = [
        (4, 50, [46, 44, 46, 30]),
        (4, 50, [45, 46, 38]),
        (58, 101, [43, 41, 43, 25]),
        (58, 101, [42, 36]),
    ]
    for n, (x0, _, lengths) in enumerate(column_lines):
        y = 60 + (n % 2) * 13
        for length in lengths:
            r.rect(x0, y, x0 + length, y + 1, TEXT_GREY)
            y += 3
    r.round_rect(58, 79, 76, 82, 1.0, (250, 140, 30))  # a button
    r.rect(61, 80, 73, 81, WHITE)
    r.rect(0, 85, w, STARTUP_H, NAVY)
    r.rect(4, 86.5, 24, 87.5, (150, 170, 205))


def draw_portrait(r):
    """A head-and-shoulders figure in blue and green tones only (red stays 0)."""
    w, h = PORTRAIT_W, PORTRAIT_H
    bg_top, bg_low = (0, 215, 235), (0, 150, 200)
    r.rect(0, 0, w, h, lambda x, y: mix(bg_top, bg_low, y / h))
    r.ellipse(w / 2, 30, 28, 30, (0, 225, 245))  # light behind the head

    cx = 25.5
    jacket, jacket_dark = (0, 60, 130), (0, 40, 95)
    r.polygon([(cx - 27, h), (cx - 24, 58), (cx - 15, 51), (cx - 6, 49), (cx + 6, 49),
               (cx + 15, 51), (cx + 24, 58), (cx + 27, h)], jacket)
    shirt = (0, 235, 250)
    r.polygon([(cx - 7, 49), (cx, h), (cx + 7, 49)], shirt)
    tie = (0, 120, 110)
    r.polygon([(cx - 2, 53), (cx + 2, 53), (cx + 3, 66), (cx, h), (cx - 3, 66)], tie)
    r.polygon([(cx - 2.5, 50), (cx + 2.5, 50), (cx + 1.8, 54), (cx - 1.8, 54)], tie)
    r.polygon([(cx - 7, 49), (cx - 12, 52), (cx - 4, 66), (cx - 1, 58)], jacket_dark)  # lapels
    r.polygon([(cx + 7, 49), (cx + 12, 52), (cx + 4, 66), (cx + 1, 58)], jacket_dark)

    skin, skin_dark = (0, 200, 175), (0, 165, 150)
    r.rect(cx - 4.5, 38, cx + 4.5, 50, skin_dark)  # neck
    r.polygon([(cx - 7, 48), (cx, 55), (cx + 7, 48)], shirt)
    r.polygon([(cx - 5, 46), (cx, 51), (cx + 5, 46), (cx + 5, 44), (cx - 5, 44)], skin_dark)
    r.ellipse(cx - 11.5, 29, 2.3, 3.8, skin_dark)  # ears
    r.ellipse(cx + 11.5, 29, 2.3, 3.8, skin_dark)
    r.ellipse(cx, 28, 11, 14, skin)
    hair = (0, 45, 60)
    r.ellipse(cx, 20, 12, 9, hair, clip=lambda x, y: y < 21 - 0.25 * abs(x - cx - 3))
    r.ellipse(cx - 10.5, 22, 2.2, 5, hair)
    r.ellipse(cx + 10.5, 22, 2.2, 5, hair)

    eye_white, iris = (0, 250, 250), (0, 70, 120)
    for ex in (cx - 4.2, cx + 4.2):
        r.ellipse(ex, 28.5, 2.3, 1.4, eye_white)
        r.ellipse(ex, 28.5, 1.1, 1.2, iris)
        r.line(ex - 2.4, 25.6, ex + 2.4, 25.3 if ex < cx else 25.9, 1.0, hair)  # brows
    r.line(cx, 29, cx - 1.2, 34, 0.9, skin_dark)  # nose
    r.line(cx - 1.2, 34, cx + 0.8, 34.3, 0.8, skin_dark)
    r.ellipse(cx, 35.6, 4.2, 2.6, (0, 110, 120), clip=lambda x, y: y > 35.6)  # smile
    r.ellipse(cx, 35.2, 4.0, 1.8, skin, clip=lambda x, y: y > 35.2)


def hex_rows(r, pick):
    """One row text per picture row: pick(x, y) gives the channel index of that row."""
    rows = []
    for y in range(r.h):
        rows.append("".join("%02X" % r.channel(x, y, pick(y)) for x in range(r.w)))
    return rows


RED, GREEN, BLUE = 0, 1, 2


def startup_row_sets(r):
    # k = y + 1 is odd for even y: red_odd_green_even holds red of odd rows and green of
    # even ones.
    blue = hex_rows(r, lambda y: BLUE)
    red_odd_green_even = hex_rows(r, lambda y: RED if y % 2 == 0 else GREEN)
    green_odd_red_even = hex_rows(r, lambda y: GREEN if y % 2 == 0 else RED)
    return blue, red_odd_green_even, green_odd_red_even


def portrait_row_sets(r):
    return hex_rows(r, lambda y: BLUE), hex_rows(r, lambda y: GREEN)


def cpp_array(name, rows, count):
    body = "".join('    "%s",\n' % row for row in rows)
    return "constexpr std::array<std::string_view, %s> %s = {\n%s};\n" % (count, name, body)


def write_picture_data(path, startup, portrait):
    startup_blue, startup_red_odd_green_even, startup_green_odd_red_even = startup
    portrait_blue, portrait_green = portrait
    text = (
        "// Generated by pictures/art/draw_pictures.py from its drawings; edit the drawings and\n"
        "// run the script again instead of editing this file.\n"
        "// clang-format off\n"
        '#include "pictures/PictureData.h"\n\n'
        "#include <array>\n\n"
        "namespace pictures {\n\nnamespace {\n\n"
        "// Start-up picture, blue of every row.\n"
        + cpp_array("kStartupBlue", startup_blue, "kStartupHeight") + "\n"
        "// Start-up picture, red of odd rows and green of even rows (rows counted from 1).\n"
        + cpp_array("kStartupRedOddGreenEven", startup_red_odd_green_even, "kStartupHeight") + "\n"
        "// Start-up picture, green of odd rows and red of even rows.\n"
        + cpp_array("kStartupGreenOddRedEven", startup_green_odd_red_even, "kStartupHeight") + "\n"
        "// Portrait, blue of every row.\n"
        + cpp_array("kPortraitBlue", portrait_blue, "kPortraitHeight") + "\n"
        "// Portrait, green of every row; the portrait has no red.\n"
        + cpp_array("kPortraitGreen", portrait_green, "kPortraitHeight") + "\n"
        "}  // namespace\n\n"
        "StartupPicture startupPicture() {\n"
        "    return {kStartupBlue, kStartupRedOddGreenEven, kStartupGreenOddRedEven};\n"
        "}\n\n"
        "Portrait portrait() { return {kPortraitBlue, kPortraitGreen}; }\n\n"
        "}  // namespace pictures\n"
    )
    with open(path, "w", newline="\n") as f:
        f.write(text)


def draw_banner(address):
    r = Raster(BANNER_W, BANNER_H, WHITE)
    page = Raster(STARTUP_W, STARTUP_H, WHITE)
    draw_web_page(page)
    for y in range(STARTUP_H):
        r.px[y] = [list(p) for p in page.px[y]]
    r.rect(0, STARTUP_H, BANNER_W, BANNER_H, (236, 241, 248))
    r.rect(0, STARTUP_H, BANNER_W, STARTUP_H + 1, (190, 200, 215))
    tw = text_width(address)
    if tw > BANNER_W - 2:
        print("warning: the address is %d pixels wide and is cut" % tw, file=sys.stderr)
    draw_text(r, max(1, (BANNER_W - tw) // 2), 98, address, NAVY)
    return r


def write_ppm(path, r):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (r.w, r.h) + r.bytes_rgb())


def write_jpeg(path, r, quality):
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "banner.ppm")
        write_ppm(ppm, r)
        data = subprocess.run(["cjpeg", "-quality", str(quality), "-sample", "2x2,1x1,1x1",
                               ppm], check=True, capture_output=True).stdout
    data = bytearray(data)
    # cjpeg writes a JFIF 1.01 header without a resolution; the banner declares 96 dpi.
    if data[2:4] != b"\xff\xe0" or data[6:11] != b"JFIF\0":
        sys.exit("cjpeg wrote no JFIF header")
    data[13:18] = struct.pack(">BHH", 1, 96, 96)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)


def write_png(path, w, h, rgb, scale):
    raw = bytearray()
    for y in range(h * scale):
        raw.append(0)
        row = rgb[(y // scale) * w * 3:(y // scale + 1) * w * 3]
        for x in range(w):
            raw += row[x * 3:x * 3 + 3] * scale

    def chunk(kind, payload):
        c = kind + payload
        return struct.pack(">I", len(payload)) + c + struct.pack(">I", zlib.crc32(c))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w * scale, h * scale,
                                                              8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def rebuild_startup(blue, red_odd_green_even, green_odd_red_even):
    """The start-up picture as the painters compose it: pixel (c, k) from value c of row k."""
    rgb = bytearray()
    for k in range(1, STARTUP_H + 1):
        odd = k % 2 == 1
        red_set, green_set = ((red_odd_green_even, green_odd_red_even) if odd
                              else (green_odd_red_even, red_odd_green_even))
        for c in range(1, STARTUP_W + 1):
            v = lambda rows: int(rows[k - 1][2 * c - 2:2 * c], 16)
            rgb += bytes((v(red_set), v(green_set), v(blue)))
    return rgb


def rebuild_portrait(blue, green):
    rgb = bytearray()
    for k in range(PORTRAIT_H):
        for c in range(PORTRAIT_W):
            rgb += bytes((0, int(green[k][2 * c:2 * c + 2], 16), int(blue[k][2 * c:2 * c + 2], 16)))
    return rgb


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--address", default="www.example.org", help="web address under the banner")
    ap.add_argument("--quality", type=int, default=85, help="JPEG quality of the banner")
    ap.add_argument("--preview", help="folder for enlarged PNG previews")
    ap.add_argument("--banner", help="write only the banner, to this file")
    args = ap.parse_args()

    if args.banner:
        write_jpeg(args.banner, draw_banner(args.address), args.quality)
        return

    page = Raster(STARTUP_W, STARTUP_H, WHITE)
    draw_web_page(page)
    face = Raster(PORTRAIT_W, PORTRAIT_H, WHITE)
    draw_portrait(face)
    startup, portrait = startup_row_sets(page), portrait_row_sets(face)
    write_picture_data(os.path.join(PICTURES, "PictureData.cpp"), startup, portrait)

    banner = draw_banner(args.address)
    size = write_jpeg(os.path.join(HERE, "banner.jpg"), banner, args.quality)
    print("banner.jpg: %d bytes" % size)

    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        write_png(os.path.join(args.preview, "startup.png"), STARTUP_W, STARTUP_H,
                  rebuild_startup(*startup), 6)
        write_png(os.path.join(args.preview, "portrait.png"), PORTRAIT_W, PORTRAIT_H,
                  rebuild_portrait(*portrait), 8)
        write_png(os.path.join(args.preview, "banner-source.png"), BANNER_W, BANNER_H,
                  banner.bytes_rgb(), 5)


if __name__ == "__main__":
    main()
