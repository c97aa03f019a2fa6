#!/usr/bin/env python3
"""Checks that the embedded banner follows the build's web address.

A scratch build of the banner alone with another address must embed a banner drawn anew:
a JPEG that libjpeg's djpeg decodes, the same web page above and another address below.
Configured back to the committed address it must embed the committed file byte for byte,
and this build must embed the banner it was configured with.
"""

import argparse
import os
import re
import subprocess
import sys

OTHER_ADDRESS = "www.example.net"
COMMITTED_ADDRESS = "www.example.org"
# The web page fills rows 0..88 and the address strip starts at row 89. With 2x2 chroma
# sampling the JPEG codes 16x16 blocks on their own, so rows 0..79 do not see the address.
PAGE_ROWS = 80
STRIP_TOP = 89


def fail(message):
    print("check_banner: " + message, file=sys.stderr)
    sys.exit(1)


def embedded_bytes(path):
    """The bytes of the array in a generated BannerJpeg.cpp."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    body = text[text.index("kBytes[] = {"):text.index("};")]
    return bytes(int(h, 16) for h in re.findall(r"0x([0-9a-f]{2})", body))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def decode(path):
    """Width, height and rows of RGB bytes, decoded by djpeg."""
    ppm = subprocess.run(["djpeg", "-pnm", path], check=True, capture_output=True).stdout
    fields = ppm.split(maxsplit=4)
    if fields[0] != b"P6" or fields[3] != b"255":
        fail(f"djpeg wrote no RGB picture for {path}")
    w, h, data = int(fields[1]), int(fields[2]), fields[4]
    return w, h, [data[y * w * 3:(y + 1) * w * 3] for y in range(h)]


def build_banner(args, address):
    subprocess.run(["cmake", "-S", args.source, "-B", args.scratch, "-G", args.generator,
                    "-Wno-dev", f"-DVESTREL_WEB_ADDRESS={address}", "-DVESTREL_WINDOW=OFF",
                    "-DVESTREL_TESTS=OFF", "-DVESTREL_BENCH=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", args.scratch, "--target", "vestrel_banner"],
                   check=True, stdout=subprocess.DEVNULL)
    return embedded_bytes(os.path.join(args.scratch, "pictures", "BannerJpeg.cpp"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--source", required=True, help="the source tree")
    ap.add_argument("--generator", required=True, help="CMake generator for the scratch build")
    ap.add_argument("--scratch", required=True, help="folder for the scratch build")
    ap.add_argument("--embedded", required=True, help="this build's BannerJpeg.cpp")
    ap.add_argument("--banner", required=True, help="the banner this build embeds")
    ap.add_argument("--committed", required=True, help="the committed banner.jpg")
    args = ap.parse_args()

    committed = read(args.committed)
    if embedded_bytes(args.embedded) != read(args.banner):
        fail(f"this build does not embed {args.banner} byte for byte")

    other = build_banner(args, OTHER_ADDRESS)
    drawn_path = os.path.join(args.scratch, "pictures", "banner.jpg")
    if other != read(drawn_path):
        fail(f"the build for {OTHER_ADDRESS} does not embed the banner it drew")
    if other == committed:
        fail(f"the build for {OTHER_ADDRESS} embeds the committed banner")
    w, h, drawn_rows = decode(drawn_path)
    cw, ch, committed_rows = decode(args.committed)
    if (w, h) != (cw, ch):
        fail(f"the drawn banner is {w}x{h}, the committed one {cw}x{ch}")
    if drawn_rows[:PAGE_ROWS] != committed_rows[:PAGE_ROWS]:
        fail("the drawn banner's web page differs from the committed one")
    if drawn_rows[STRIP_TOP:] == committed_rows[STRIP_TOP:]:
        fail("the drawn banner shows the committed address")

    if build_banner(args, COMMITTED_ADDRESS) != committed:
        fail(f"the build for {COMMITTED_ADDRESS} does not embed the committed banner")
    print(f"check_banner: {OTHER_ADDRESS} drawn anew, {COMMITTED_ADDRESS} committed")


if __name__ == "__main__":
    main()
