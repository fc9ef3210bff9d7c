#!/usr/bin/env python3
"""Writes the sample UI image lists of data/data/ui/images/: small RGBA PNG atlases with the CSV
image list beside each (name, three flipped names, top, left, bottom, right, rotated, U and V
tiling). The lists of the "vexil" subfolder are read after the main folder's. Run from the top
folder:
    python3 tools/make_sample_ui_images.py
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sample_cursors  # noqa: E402  (the cursor shapes, drawn once for both forms)


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    rows = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


CLEAR, WHITE, GOLD, BLACK = (0, 0, 0, 0), (255, 255, 255, 255), (240, 200, 60, 255), (0, 0, 0, 255)


def common():
    # 64 x 32: the tutorial arrow (pointing up) in the left square, plain white in the right one.
    pixels = [[CLEAR] * 64 for _ in range(32)]
    for y in range(2, 30):
        half = min(y - 2, 13) if y < 16 else 4
        for x in range(16 - half, 16 + half):
            pixels[y][x] = GOLD
    for y in range(32):
        for x in range(32, 64):
            pixels[y][x] = WHITE
    return pixels


def badge():
    # 16 x 16: a gold disc with a black rim.
    pixels = [[CLEAR] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            d = (x - 7.5) ** 2 + (y - 7.5) ** 2
            if d <= 56:
                pixels[y][x] = BLACK if d > 40 else GOLD
    return pixels


def cursors():
    # 64 x 32: the normal and the wait cursor side by side, for the soft cursor, which names its
    # image by the cursor file's name.
    arrow, hourglass = make_sample_cursors.arrow(), make_sample_cursors.hourglass()
    return [arrow[y] + hourglass[y] for y in range(32)]


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


HEADER = ";Name, NameFH, NameFV, NameFB, Top, Left, Bottom, Right, bRotated, bUTile, bVTile\n"
write("data/data/ui/images/ui_common.png", png(common()))
write("data/data/ui/images/ui_common.csv",
      (HEADER + "tutorialArrow,,tutorialArrowDown,,0,0,32,32,0,0,0\nwhite,,,,0,32,32,64,0,1,1\n").encode())
write("data/data/ui/images/ui_cursors.png", png(cursors()))
write("data/data/ui/images/ui_cursors.csv",
      (HEADER + "data\\ui\\cursor_normal.png,,,,0,0,32,32,0,0,0\n"
       "data\\ui\\cursor_wait.png,,,,0,32,32,64,0,0,0\n").encode())
write("data/data/ui/images/vexil/ui_vexil.png", png(badge()))
write("data/data/ui/images/vexil/ui_vexil.csv", (HEADER + "vexilBadge,,,,0,0,16,16,0,0,0\n").encode())
