#!/usr/bin/env python3
"""Writes the sample cursor images of data/data/ui/: 32 x 32 RGBA PNGs with their hot spot in a
"HotSpot" text chunk ("x,y"), which the window layer reads. Run from the top folder:
    python3 tools/make_sample_cursors.py
"""
import struct
import zlib

SIZE = 32


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def png(pixels, hot):
    rows = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    text = b"HotSpot\0" + ("%d,%d" % hot).encode()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"tEXt", text) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def arrow():
    # A white arrow with a black rim, its tip at the top-left pixel.
    clear, white, black = (0, 0, 0, 0), (255, 255, 255, 255), (0, 0, 0, 255)
    pixels = [[clear] * SIZE for _ in range(SIZE)]
    for y in range(20):
        for x in range(y // 2 + 1):
            pixels[y][x] = black if x == 0 or x == y // 2 or y == 19 else white
    return pixels


def hourglass():
    # Two black-rimmed sand-coloured triangles meeting in the middle; the hot spot is the centre.
    clear, sand, black = (0, 0, 0, 0), (230, 190, 90, 255), (0, 0, 0, 255)
    pixels = [[clear] * SIZE for _ in range(SIZE)]
    for y in range(4, 28):
        half = abs(y - 16) // 1
        for x in range(16 - half // 1 - 1, 16 + half + 1):
            if 0 <= x < SIZE:
                edge = x in (16 - half - 1, 16 + half) or y in (4, 27)
                pixels[y][x] = black if edge else sand
    return pixels


if __name__ == "__main__":
    for name, pixels, hot in (("cursor_normal.png", arrow(), (0, 0)), ("cursor_wait.png", hourglass(), (16, 16))):
        with open("data/data/ui/" + name, "wb") as out:
            out.write(png(pixels, hot))
