#!/usr/bin/env python3
"""Writes the seed files of the image and scene-file fuzz targets into fuzz/corpus/.

Run from the repository's top folder: tools/make_graphics_fuzz_seeds.py
"""
import struct
import zlib
from pathlib import Path

CORPUS = Path("fuzz/corpus")


def png(width, height, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    bpp = 4 if rgba else 3
    rows = b"".join(b"\0" + bytes((x * 40 + y * 7 + c) & 255 for x in range(width) for c in range(bpp)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if rgba else 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def tga(width, height, depth, rle, top_first):
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 10 if rle else 2, 0, 0, 0, 0, 0, width, height, depth, 0x20 if top_first else 0)
    bpp = depth // 8
    pixels = [bytes((i * 31 + c) & 255 for c in range(bpp)) for i in range(width * height)]
    if not rle:
        return header + b"".join(pixels)
    # A run of two copies of the first pixel, then one raw packet per pixel.
    body = bytes([0x81]) + pixels[0] + b"".join(bytes([0x00]) + p for p in pixels[2:])
    return header + body


def dds(width, height, fourcc, levels):
    flags = 0x1007 | (0x20000 if levels > 1 else 0)
    header = b"DDS " + struct.pack("<7I", 124, flags, height, width, 0, 0, levels) + b"\0" * 44
    header += struct.pack("<2I4s5I", 32, 0x4, fourcc, 0, 0, 0, 0, 0) + b"\0" * 20
    block = 8 if fourcc == b"DXT1" else 16
    data = b""
    for level in range(levels):
        w, h = max(1, width >> level), max(1, height >> level)
        for b in range(((w + 3) // 4) * ((h + 3) // 4)):
            data += bytes((b * 13 + k * 7 + level) & 255 for k in range(block))
    return header + data


# Field kinds of the object archive (the engine's igFieldKind numbers).
UINT, INT, STRING, REF, FLOAT = 6, 5, 12, 13, 9


def archive(objects, roots):
    """objects: (class, [(field, kind, payload bytes)], list contents bytes)."""
    strings = []

    def sid(text):
        if text not in strings:
            strings.append(text)
        return strings.index(text)

    body = b""
    for cls, fields, contents in objects:
        body += struct.pack("<II", sid(cls), len(fields))
        for name, kind, payload in fields:
            if kind == STRING:
                payload = struct.pack("<I", sid(payload))
            body += struct.pack("<IBI", sid(name), kind, len(payload)) + payload
        body += contents
    table = struct.pack("<I", len(strings)) + b"".join(struct.pack("<I", len(s)) + s.encode() for s in strings)
    return b"QIGB" + struct.pack("<I", 1) + table + struct.pack("<I", len(objects)) + body + \
        struct.pack("<I", len(roots)) + b"".join(struct.pack("<I", r) for r in roots)


def ref(i):
    return struct.pack("<I", i)


def objects_list(indexes):
    return bytes([3]) + struct.pack("<I", len(indexes)) + b"".join(ref(i) for i in indexes)


def raw_list(element_size, data):
    return bytes([1]) + struct.pack("<II", element_size, len(data) // element_size) + data


NO_LIST = bytes([0])


def scene():
    positions = struct.pack("<9f", 0, 0, 0, 1, 0, 0, 0, 1, 0)
    return archive([
        ("igSceneInfo", [("_name", STRING, "scene"), ("_sceneGraph", REF, ref(1))], NO_LIST),  # 0
        ("igTransform", [("_name", STRING, "root"), ("_childList", REF, ref(2)),
                         ("_matrix", 20, struct.pack("<16f", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 0, 0, 1))], NO_LIST),  # 1
        ("igNodeList", [], objects_list([3, 9])),  # 2
        ("igGeometry", [("_attributes", REF, ref(4))], NO_LIST),  # 3
        ("igAttrList", [], objects_list([5, 8])),  # 4
        ("igGeometryAttr", [("_vertexArray", REF, ref(6)), ("_primitiveType", INT, struct.pack("<i", 3)),
                            ("_primitiveCount", INT, struct.pack("<i", 1))], NO_LIST),  # 5
        ("igVertexArray", [("_vertexFormat", UINT, struct.pack("<I", 1)), ("_vertexCount", INT, struct.pack("<i", 3)),
                           ("_positions", REF, ref(7))], NO_LIST),  # 6
        ("igVec3fList", [], raw_list(12, positions)),  # 7
        ("igColorAttr", [("_color", 19, struct.pack("<4f", 1, 0, 0, 1))], NO_LIST),  # 8
        ("igLod", [("_ranges", REF, ref(10)), ("_childList", REF, ref(11))], NO_LIST),  # 9
        ("igFloatList", [], raw_list(4, struct.pack("<2f", 0, 100))),  # 10
        ("igNodeList", [], objects_list([3])),  # 11
    ], [0])


def main():
    seeds = {
        "image_png/rgb.png": png(3, 2, False),
        "image_png/rgba.png": png(2, 2, True),
        "image_tga/plain24.tga": tga(3, 2, 24, False, False),
        "image_tga/rle32.tga": tga(4, 2, 32, True, True),
        # The DDS target takes the minimum mip level from the first byte.
        "image_dds/dxt1_mips.dds": b"\x01" + dds(8, 8, b"DXT1", 4),
        "image_dds/dxt5.dds": b"\x00" + dds(4, 4, b"DXT5", 1),
        "image_dds/dxt3_odd.dds": b"\x00" + dds(6, 5, b"DXT3", 2),
        "scene_file/scene.igb": scene(),
    }
    for name, data in seeds.items():
        path = CORPUS / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


if __name__ == "__main__":
    main()
