# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures of bench/heavy-pictures.sh into a folder:
huge.png, a black 60000 by 60000 greyscale PNG in about 3.5 MB, and
busy.svg, a drawing of 300 000 rectangles in about 17 MB."""

import random
import struct
import sys
import zlib
from pathlib import Path


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def blank_png(width, height):
    # Every row is a zero filter byte and zero pixels: one deflated stretch
    # of zeros, flushed in full, repeated, makes the whole stream.
    total = (width + 1) * height
    stretch = 8 * 1024 * 1024
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    repeated = packer.compress(bytes(stretch)) + packer.flush(zlib.Z_FULL_FLUSH)
    count, rest = divmod(total, stretch)
    if rest == 0:
        count, rest = count - 1, stretch
    finisher = zlib.compressobj(9, zlib.DEFLATED, -15)
    last = finisher.compress(bytes(rest)) + finisher.flush()
    # Adler-32 of zeros: the sum stays 1, the sum of sums counts the bytes.
    data = b"\x78\xda" + repeated * count + last + struct.pack(">I", (total % 65521) << 16 | 1)
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)
    chunks = [data[at:at + (1 << 20)] for at in range(0, len(data), 1 << 20)]
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + b"".join(png_chunk(b"IDAT", chunk) for chunk in chunks) + png_chunk(b"IEND", b""))


def busy_svg(elements):
    shapes = random.Random(1)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800">']
    for _ in range(elements):
        lines.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#%06x"/>' % (
            shapes.randrange(800), shapes.randrange(800), shapes.randrange(1, 40),
            shapes.randrange(1, 40), shapes.randrange(1 << 24)))
    lines.append("</svg>")
    return "\n".join(lines).encode()


folder = Path(sys.argv[1])
(folder / "huge.png").write_bytes(blank_png(60000, 60000))
(folder / "busy.svg").write_bytes(busy_svg(300000))
