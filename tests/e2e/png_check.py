"""Reads pixels of a PNG the game wrote (8-bit RGB or RGBA, not interlaced) for the end-to-end tests.

Usage: png_check.py FILE WIDTH HEIGHT [X,Y:CHECK ...] where CHECK is a condition on r, g, b such as
"r>200 and b<120". Exits 1 with a message naming the first check that fails.
"""
import struct
import sys
import zlib


def read_png(path, last_row=None):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: unsupported PNG layout")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height if last_row is None else min(height, last_row + 1)):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, lambda x, y: tuple(rows[y][x * channels:x * channels + 3])


def main(args):
    path, want_w, want_h = args[0], int(args[1]), int(args[2])
    rows = [int(c.split(":", 1)[0].split(",")[1]) for c in args[3:]]
    width, height, pixel = read_png(path, max(rows, default=0))
    if (width, height) != (want_w, want_h):
        print(f"{path}: {width}x{height}, expected {want_w}x{want_h}")
        return 1
    for check in args[3:]:
        where, condition = check.split(":", 1)
        x, y = (int(v) for v in where.split(","))
        r, g, b = pixel(x, y)
        if not eval(condition, {}, {"r": r, "g": g, "b": b}):
            print(f"{path}: pixel ({x}, {y}) is ({r}, {g}, {b}), expected {condition}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
