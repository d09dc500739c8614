#!/usr/bin/env python3
"""Runs icongen and reads back what it wrote with an independent decoder: every PNG must be a
valid PNG (signature, chunk CRCs, header, zlib data, scanline filters) and show the same pixels
as the icon file's bitmap of the same size; the icon file's 256-pixel image is the PNG itself.

    icongen_check.py <icongen> <scratch-folder>
"""
import os
import struct
import subprocess
import sys
import zlib

SIZES = (16, 24, 32, 48, 256)


def chunks(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "PNG signature"
    at = 8
    while at < len(data):
        (length,) = struct.unpack_from(">I", data, at)
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack_from(">I", data, at + 8 + length)
        assert zlib.crc32(kind + body) == crc, f"CRC of chunk {kind!r}"
        yield kind, body
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def decode_png(data):
    """Returns (size, rows of RGBA bytes)."""
    parts = list(chunks(data))
    assert parts[0][0] == b"IHDR" and parts[-1] == (b"IEND", b""), "chunk order"
    width, height, depth, colour, method, filtering, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    assert (depth, colour, method, filtering, interlace) == (8, 6, 0, 0, 0), "RGBA, 8 bits, no interlace"
    assert width == height, "square"
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    stride = 4 * width
    assert len(raw) == height * (1 + stride), "scanline bytes"
    rows, previous = [], bytes(stride)
    for y in range(height):
        kind, line = raw[y * (1 + stride)], bytearray(raw[y * (1 + stride) + 1:(y + 1) * (1 + stride)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = previous[x], previous[x - 4] if x >= 4 else 0
            predictor = {0: 0, 1: left, 2: up, 3: (left + up) // 2, 4: paeth(left, up, corner)}[kind]
            line[x] = (line[x] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, rows


def icon_entries(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind, count) == (0, 1, len(SIZES)), "icon directory header"
    for i in range(count):
        w, h, colours, _, planes, bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        assert (colours, planes, bits) == (0, 1, 32), "entry format"
        yield (w or 256), data[offset:offset + length]


def bitmap_rows(bitmap, size):
    """The bitmap's colour rows as top-down RGBA bytes, checking the mask against the alpha."""
    header = struct.unpack_from("<IiiHHI", bitmap, 0)
    assert header == (40, size, 2 * size, 1, 32, 0), "bitmap header"
    mask_row = (size + 31) // 32 * 4
    assert len(bitmap) == 40 + 4 * size * size + mask_row * size, "bitmap length"
    rows = []
    for y in range(size):
        bottom_up = size - 1 - y
        bgra = bitmap[40 + 4 * size * bottom_up:40 + 4 * size * (bottom_up + 1)]
        rgba = bytearray(bgra)
        rgba[0::4], rgba[2::4] = bgra[2::4], bgra[0::4]
        mask = bitmap[40 + 4 * size * size + mask_row * bottom_up:][:mask_row]
        for x in range(size):
            transparent = bool(mask[x // 8] & (0x80 >> (x % 8)))
            assert transparent == (rgba[4 * x + 3] == 0), f"mask bit at {x},{y} of {size}"
        rows.append(bytes(rgba))
    return rows


def main():
    icongen, folder = sys.argv[1], sys.argv[2]
    subprocess.run([icongen, folder], check=True)
    pngs = {}
    for size in SIZES:
        with open(os.path.join(folder, f"icon-{size}.png"), "rb") as f:
            pngs[size] = f.read()
        side, rows = decode_png(pngs[size])
        assert side == size, f"icon-{size}.png is {side} wide"
        assert any(row[3::4] != bytes(size) for row in rows), f"icon-{size}.png is blank"
        pngs[size] = (pngs[size], rows)
    with open(os.path.join(folder, "AnchorDemo.ico"), "rb") as f:
        ico = f.read()
    for size, image in icon_entries(ico):
        png, rows = pngs[size]
        if size == 256:
            assert image == png, "the icon file's 256-pixel image is icon-256.png"
        else:
            assert bitmap_rows(image, size) == rows, f"{size}-pixel bitmap shows the PNG's pixels"
    print("icon files consistent:", ", ".join(f"{s}: {len(pngs[s][0])} bytes" for s in SIZES),
          f"; AnchorDemo.ico {len(ico)} bytes")


if __name__ == "__main__":
    main()
