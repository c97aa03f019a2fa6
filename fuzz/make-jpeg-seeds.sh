#!/usr/bin/env bash
# Writes the JPEG fuzzer's seeds into fuzz/corpus/jpeg from a piece of the banner, with
# libjpeg-turbo's own tools (package libjpeg-turbo-progs): baseline in three samplings,
# progressive, restart markers per row and per block, grayscale, arithmetic coding, optimised
# tables, an odd size, and damaged copies (flipped scan bytes, a restart marker out of
# sequence, a cut scan, an overfull Huffman table, a frame that claims another size).
set -euo pipefail
cd "$(dirname "$0")/corpus/jpeg"
banner=../../../pictures/art/banner.jpg
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
jpegtran -crop 40x32+20+30 -copy none "$banner" >"$work/crop.jpg"
djpeg -ppm "$work/crop.jpg" >"$work/crop.ppm"
djpeg -ppm -scale 1/8 "$banner" >"$work/odd.ppm"
cjpeg -quality 75 -baseline "$work/crop.ppm" >baseline-420.jpg
cjpeg -quality 90 -sample 1x1 "$work/crop.ppm" >baseline-444.jpg
cjpeg -quality 60 -sample 2x1 "$work/crop.ppm" >baseline-422.jpg
cjpeg -progressive "$work/crop.ppm" >progressive.jpg
cjpeg -restart 1 "$work/crop.ppm" >restart-rows.jpg
cjpeg -restart 1B -sample 1x1 "$work/crop.ppm" >restart-blocks.jpg
cjpeg -progressive -restart 2B "$work/crop.ppm" >progressive-restart.jpg
cjpeg -grayscale "$work/crop.ppm" >grayscale.jpg
cjpeg -grayscale -progressive "$work/crop.ppm" >grayscale-progressive.jpg
cjpeg -arithmetic "$work/crop.ppm" >arithmetic.jpg
cjpeg -arithmetic -progressive "$work/crop.ppm" >arithmetic-progressive.jpg
cjpeg -optimize -dct float "$work/crop.ppm" >optimized.jpg
cjpeg -quality 100 "$work/odd.ppm" >odd-size.jpg
jpegtran -progressive -copy none "$banner" >banner-progressive.jpg
python3 - <<'PY'
def damage(src, dst, change):
    data = bytearray(open(src, 'rb').read())
    change(data)
    open(dst, 'wb').write(bytes(data))

def scan(data):
    return data.find(b'\xff\xda')

def flip(data):
    start = scan(data) + 20
    for i in range(start, min(len(data) - 2, start + 60), 7):
        data[i] ^= 0x5a

def restart(data):
    i = data.find(b'\xff\xd1')
    if i > 0:
        data[i + 1] = 0xd5

def cut(data):
    del data[scan(data) + 40:]

def huffman(data):
    data[data.find(b'\xff\xc4') + 5] = 0xff

def frame(data):
    i = data.find(b'\xff\xc0')
    data[i + 5:i + 9] = bytes([0x00, 0x00, 0x7f, 0xff])

damage('baseline-420.jpg', 'damaged-scan.jpg', flip)
damage('progressive.jpg', 'damaged-progressive.jpg', flip)
damage('restart-rows.jpg', 'damaged-restart.jpg', restart)
damage('baseline-444.jpg', 'truncated-scan.jpg', cut)
damage('baseline-422.jpg', 'damaged-huffman.jpg', huffman)
damage('baseline-420.jpg', 'damaged-frame.jpg', frame)
PY
