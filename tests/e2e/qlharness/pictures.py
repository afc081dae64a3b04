"""Picture files for the picture tests: an icon with soft transparency drawn here and written as
PNG (zlib only), the same pixels laid over a backdrop as a 24-bit BMP, and GIF and JPEG made
from them with ImageMagick's convert. The rule that lays a pixel over its backdrop is the
launcher's (ui/PicturePixels.h): round((colour * alpha + backdrop * (255 - alpha)) / 255)."""

import math
import struct
import subprocess
import zlib

from .bitmaps import write_bmp

WHITE = (255, 255, 255)


def png_file(width, height, bit_depth, image_data):
    """A PNG of RGBA pixels whose header declares width x height, around compressed image_data."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, bit_depth, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", image_data) + chunk(b"IEND", b"")


def png_bytes(width, height, rgba, bit_depth=8):
    """rgba(x, y) -> (r, g, b, a). A 16-bit PNG repeats each 8-bit value in both bytes."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter: none
        for x in range(width):
            for value in rgba(x, y):
                rows += bytes((value, value)) if bit_depth == 16 else bytes((value,))
    return png_file(width, height, bit_depth, zlib.compress(bytes(rows)))


def composite(pixel, backdrop):
    r, g, b, a = pixel
    return tuple((c * a + k * (255 - a) + 127) // 255 for c, k in zip((r, g, b), backdrop))


def icon(size=96, colour=(40, 140, 220), soft=True):
    """A disc with a white bar across it on a transparent ground; soft: anti-aliased alpha at
    the disc's edge (a GIF can hold only all or nothing)."""
    centre, radius = size / 2, size * 0.42

    def rgba(x, y):
        distance = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
        cover = max(0.0, min(1.0, radius - distance + 0.5))
        if not soft:
            cover = 1.0 if cover >= 0.5 else 0.0
        alpha = int(round(cover * 255))
        if alpha == 0:
            return (0, 0, 0, 0)
        if abs(y + 0.5 - centre) < size * 0.08 and abs(x + 0.5 - centre) < radius * 0.7:
            return WHITE + (alpha,)
        return colour + (alpha,)
    return rgba


def photo(size=96):
    """An opaque picture with gradients and white, the kind JPEG is made for."""
    def rgb(x, y):
        if (x // 24 + y // 24) % 3 == 0:
            return WHITE
        return (int(255 * x / size), int(255 * y / size), 128 + int(100 * math.sin(x / 7.0)))
    return rgb


def write_png(path, size, rgba, bit_depth=8):
    with open(path, "wb") as f:
        f.write(png_bytes(size, size, rgba, bit_depth))


def write_flattened_bmp(path, size, rgba, backdrop):
    """The picture laid over the backdrop, as the launcher lays it, in a 24-bit BMP."""
    write_bmp(path, size, size, lambda x, y: composite(rgba(x, y), backdrop))


def convert(*args):
    """ImageMagick's convert, run on the host."""
    subprocess.run(["convert", *args], check=True, capture_output=True)


def monochrome(rows):
    """The black and white the system makes of a colour bitmap loaded with LR_MONOCHROME: only
    pixels exactly white stay white (the conversion to one bit matches the background colour of
    the drawing surface, white)."""
    return [[WHITE if pixel == WHITE else (0, 0, 0) for pixel in row] for row in rows]


def differing_pixels(rows, others):
    """How many pixels differ between two pictures, and the first one (x, y, one, other); a size
    that differs counts as every pixel. Cheap to report, where a list comparison would print a
    diff of a hundred thousand pixels."""
    if (len(rows), len(rows[0]) if rows else 0) != (len(others), len(others[0]) if others else 0):
        return max(len(rows) * len(rows[0] if rows else []), 1), None
    count, first = 0, None
    for y, (row, other) in enumerate(zip(rows, others)):
        for x, (p, q) in enumerate(zip(row, other)):
            if p != q:
                count += 1
                first = first or (x, y, p, q)
    return count, first


def largest_difference(rows, others):
    """The largest difference of one colour channel between two pictures of the same size."""
    return max(abs(a - b) for row, other in zip(rows, others) for p, q in zip(row, other) for a, b in zip(p, q))
