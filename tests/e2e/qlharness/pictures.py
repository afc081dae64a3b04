"""Picture files for the picture tests: an icon with soft transparency drawn here and written as
PNG (zlib only), the same pixels laid over a backdrop as a 24-bit BMP, and GIF and JPEG made
from them with ImageMagick's convert; JPEG segments written here (an EXIF orientation, stray
bytes, ICC-like metadata). The rule that lays a pixel over its backdrop is the launcher's
(pictures/PicturePixels.h): round((colour * alpha + backdrop * (255 - alpha)) / 255)."""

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


def photo(size=96, height=None):
    """An opaque picture with gradients and white, the kind JPEG is made for; size wide and
    height (or size) high."""
    height = height or size

    def rgb(x, y):
        if (x // 24 + y // 24) % 3 == 0:
            return WHITE
        return (int(255 * x / size), int(255 * y / height), 128 + int(100 * math.sin(x / 7.0)))

    return rgb


def blocks(x, y):
    """An opaque picture of flat 8 x 8 blocks, each of its own colour: JPEG keeps every block's
    colour the same wherever the block lies, so a picture of whole blocks decodes to the same
    pixels however it was turned before it was stored."""
    column, row = x // 8, y // 8
    return (column * 25 + 10, row * 40 + 20, 240 - (column + row) * 12)


def write_png(path, size, rgba, bit_depth=8, height=None):
    with open(path, "wb") as f:
        f.write(png_bytes(size, height or size, rgba, bit_depth))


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


def mean_difference(rows, others):
    """The mean difference of a colour channel between two pictures; infinite when their sizes
    differ."""
    if (len(rows), len(rows[0])) != (len(others), len(others[0])):
        return float("inf")
    total = sum(abs(a - b) for row, other in zip(rows, others) for p, q in zip(row, other) for a, b in zip(p, q))
    return total / (len(rows) * len(rows[0]) * 3)


def largest_difference(rows, others):
    """The largest difference of one colour channel between two pictures of the same size."""
    return max(abs(a - b) for row, other in zip(rows, others) for p, q in zip(row, other) for a, b in zip(p, q))


# Each EXIF orientation and ImageMagick's operation that stores an upright picture so that this
# orientation turns it upright again (6: the camera was turned a quarter clockwise, so the picture
# lies a quarter anticlockwise).
STORED_FOR_ORIENTATION = {
    1: [],
    2: ["-flop"],
    3: ["-rotate", "180"],
    4: ["-flip"],
    5: ["-transpose"],
    6: ["-rotate", "270"],
    7: ["-transverse"],
    8: ["-rotate", "90"],
}


def exif_segment(orientation, big_endian):
    """An APP1 segment with Exif's TIFF structure: the first directory holds a camera model
    and the orientation, in either byte order."""
    order = ">" if big_endian else "<"
    tiff = (b"MM" if big_endian else b"II") + struct.pack(order + "HI", 42, 8)
    fields = [
        struct.pack(order + "HHI", 0x0110, 2, 4) + b"QL1\0",  # model, ASCII in place
        struct.pack(order + "HHIH", 0x0112, 3, 1, orientation) + b"\0\0",
    ]  # orientation, SHORT
    directory = struct.pack(order + "H", len(fields)) + b"".join(fields) + struct.pack(order + "I", 0)
    return segment(0xE1, b"Exif\0\0" + tiff + directory)


def icc_like_segments(total):
    """APP2 segments of at least total bytes, each as full as a segment can be, labelled as a
    colour profile in parts. The parts hold 0xFF bytes and what looks like a frame header, as a
    real profile's binary data may; only the segments' lengths tell where they end."""
    part = 65535 - 2 - 14  # the length field, the label, the part's number and the count
    count = -(-total // part)
    filler = (b"\xff\xc0\x00\x11\x08\x7f\xff\x7f\xff" + bytes(range(256))) * (part // 265 + 1)
    return b"".join(segment(0xE2, b"ICC_PROFILE\0" + bytes((i + 1, count)) + filler[:part]) for i in range(count))


def segment(marker, body):
    return bytes((0xFF, marker)) + struct.pack(">H", len(body) + 2) + body


def after_start(jpeg, inserted):
    """A JPEG with bytes inserted right behind its start marker."""
    return jpeg[:2] + inserted + jpeg[2:]


def after_first_segment(jpeg, inserted):
    """A JPEG with bytes inserted behind the segment that follows its start marker."""
    end = 4 + struct.unpack(">H", jpeg[4:6])[0]
    return jpeg[:end] + inserted + jpeg[end:]
