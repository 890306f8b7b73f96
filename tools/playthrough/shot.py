#!/usr/bin/env python3
"""Saves the screen of an Xvfb started with -fbdir as a PNG: shot.py FBDIR OUT.png [X Y WIDTH HEIGHT]

With a place, the picture is cut to it, such as a window's."""
import struct
import sys
import zlib


def read_screen(path):
    data = open(path, "rb").read()
    header_size, = struct.unpack_from(">I", data, 0)
    width, height = struct.unpack_from(">II", data, 16)
    bits, stride = struct.unpack_from(">II", data, 44)
    colours, = struct.unpack_from(">I", data, 76)
    if bits != 32:
        sys.exit(f"shot.py: {bits} bits a pixel; the display should be 24 deep")
    start = header_size + colours * 12
    return width, height, stride, data[start:]


def png(width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")


def main():
    fbdir, out = sys.argv[1], sys.argv[2]
    width, height, stride, pixels = read_screen(fbdir + "/Xvfb_screen0")
    left, top = 0, 0
    if len(sys.argv) > 3:
        left, top, w, h = (int(n) for n in sys.argv[3:7])
        width, height = min(w, width - left), min(h, height - top)
    rows = []
    for y in range(top, top + height):
        line = pixels[y * stride + left * 4 : y * stride + (left + width) * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    open(out, "wb").write(png(width, height, rows))


main()
