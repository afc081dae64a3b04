#!/usr/bin/env python3
"""Draws the launcher's pictures from vector shapes, byte for byte reproducibly.

res/images/QLauncher.ico   application icon: 32x32/16x16 at 4 bits, 48/32/16 at 8 bits, 48/32/16 at 32 bits
res/images/banner.bmp      default banner, 1024x78, 24 bits
examples/images/*.bmp      pictures of the example menu's entries and its Close button
examples/images/*.png      the example entries drawn with a transparent ground, to show that PNG works

Run from anywhere: python3 res/draw_images.py (Debian's python3-pil)
"""
import math
import os
import struct
import zlib

from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---- shapes as signed distance functions (negative inside), in pixels --------------------


def rounded_rect(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r

    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def segment_distance(x, y, ax, ay, bx, by):
    px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
    length2 = vx * vx + vy * vy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, (px * vx + py * vy) / length2))
    return math.hypot(px - vx * t, py - vy * t)


def polyline(points, width, closed=False):
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    half = width / 2

    def d(x, y):
        return min(segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in pairs) - half

    return d


def polygon(points):
    edges = list(zip(points, points[1:] + points[:1]))

    def d(x, y):
        dist = min(segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -dist if inside else dist

    return d


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def arc_points(cx, cy, rx, ry, start_deg, end_deg, steps=24):
    return [
        (cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
        for a in (start_deg + (end_deg - start_deg) * i / steps for i in range(steps + 1))
    ]


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


# ---- a canvas of straight RGBA floats -------------------------------------------------------


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0), alpha=0.0):
        self.width, self.height = width, height
        self.pixels = [[list(colour) + [alpha] for _ in range(width)] for _ in range(height)]

    def paint(self, shape, colour, bbox=None, opacity=1.0):
        """colour is an (r, g, b) triple or a function (x, y) -> (r, g, b)."""
        x0, y0, x1, y1 = bbox or (0, 0, self.width, self.height)
        for y in range(max(0, int(y0)), min(self.height, int(math.ceil(y1)))):
            row = self.pixels[y]
            for x in range(max(0, int(x0)), min(self.width, int(math.ceil(x1)))):
                cover = max(0.0, min(1.0, 0.5 - shape(x + 0.5, y + 0.5))) * opacity
                if cover <= 0.0:
                    continue
                src = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                p = row[x]
                out_a = cover + p[3] * (1 - cover)
                for c in range(3):
                    p[c] = (src[c] * cover + p[c] * p[3] * (1 - cover)) / out_a
                p[3] = out_a

    def rgba(self, x, y):
        p = self.pixels[y][x]
        return tuple(int(round(max(0.0, min(255.0, v)))) for v in p[:3]) + (int(round(p[3] * 255)),)


def vertical_gradient(top, bottom, y0, y1):
    def colour(_x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))

    return colour


# ---- file writers --------------------------------------------------------------------------


def write_bmp24(canvas, path):
    """A 24-bit BMP at 72 dpi, by Pillow."""
    picture = Image.new("RGB", (canvas.width, canvas.height))
    picture.putdata([canvas.rgba(x, y)[:3] for y in range(canvas.height) for x in range(canvas.width)])
    picture.save(path, "BMP", dpi=(72, 72))


# Written here, not by Pillow: its PNG writer filters the rows and its icon writer stores PNGs,
# and these files must keep their bytes (the icon's images must be DIBs for every Windows).
def png_bytes(canvas):
    """An 8-bit RGBA PNG (colour type 6, no filtering), written with zlib alone."""
    rows = b"".join(
        b"\0" + b"".join(bytes(canvas.rgba(x, y)) for x in range(canvas.width)) for y in range(canvas.height)
    )

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


# The 16 colours of the 4-bit images: the icon's blues, white, orange and a few neutrals.
PALETTE_16 = [
    (0, 0, 0),
    (255, 255, 255),
    (255, 156, 26),
    (52, 120, 226),
    (44, 105, 205),
    (36, 90, 185),
    (28, 76, 166),
    (20, 62, 148),
    (128, 128, 128),
    (192, 192, 192),
    (160, 190, 240),
    (110, 150, 220),
    (255, 200, 130),
    (210, 140, 60),
    (64, 64, 64),
    (224, 224, 224),
]


def palette_256():
    levels = (0, 51, 102, 153, 204, 255)
    cube = [(r, g, b) for r in levels for g in levels for b in levels]
    blues = [tuple(round(a + (b - a) * i / 23) for a, b in zip(BLUE_TOP, BLUE_BOTTOM)) for i in range(24)]
    return PALETTE_16 + cube + blues


def nearest(palette, rgb):
    return min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))


def and_mask(canvas):
    row_size = ((canvas.width + 31) // 32) * 4
    rows = []
    for y in reversed(range(canvas.height)):
        bits = bytearray(row_size)
        for x in range(canvas.width):
            if canvas.rgba(x, y)[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(bits))
    return b"".join(rows)


def icon_image_bytes(canvas, bits):
    w, h = canvas.width, canvas.height
    if bits == 32:
        pixels = b"".join(
            bytes((b, g, r, a)) for y in reversed(range(h)) for r, g, b, a in (canvas.rgba(x, y) for x in range(w))
        )
        palette = b""
    else:
        colours = PALETTE_16 if bits == 4 else palette_256()
        assert len(colours) == 1 << bits
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
        row_size = ((w * bits + 31) // 32) * 4
        rows = []
        for y in reversed(range(h)):
            indices = []
            for x in range(w):
                r, g, b, a = canvas.rgba(x, y)
                indices.append(nearest(colours, (r, g, b)) if a >= 128 else 0)
            if bits == 4:
                packed = bytes((indices[i] << 4) | (indices[i + 1] if i + 1 < w else 0) for i in range(0, w, 2))
            else:
                packed = bytes(indices)
            rows.append(packed + bytes(row_size - len(packed)))
        pixels = b"".join(rows)
    mask = and_mask(canvas)
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bits, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + palette + pixels + mask


def ico_bytes(images):
    """images: (canvas, bits) in directory order."""
    blobs = [icon_image_bytes(c, bits) for c, bits in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for (canvas, bits), blob in zip(images, blobs):
        directory += struct.pack(
            "<BBBBHHII", canvas.width % 256, canvas.height % 256, 16 if bits == 4 else 0, 0, 1, bits, len(blob), offset
        )
        offset += len(blob)
    return directory + b"".join(blobs)


# ---- the application icon: a blue tile holding a 2x2 grid of launch tiles ----------------

BLUE_TOP, BLUE_BOTTOM = (52, 120, 226), (20, 62, 148)
WHITE, ORANGE = (255, 255, 255), (255, 156, 26)


def draw_icon(size):
    c = Canvas(size, size)
    s = size / 48.0
    c.paint(rounded_rect(1 * s, 1 * s, 47 * s, 47 * s, 8 * s), vertical_gradient(BLUE_TOP, BLUE_BOTTOM, 0, size))
    # At 16 pixels the tiles sit on whole pixels so that they stay crisp.
    gap, margin = (4 * s, 10 * s) if size > 16 else (2, 3)
    tile = (size - 2 * margin - gap) / 2
    for row in range(2):
        for col in range(2):
            x0, y0 = margin + col * (tile + gap), margin + row * (tile + gap)
            colour = ORANGE if (row, col) == (1, 1) else WHITE
            c.paint(rounded_rect(x0, y0, x0 + tile, y0 + tile, max(0.8, 2.5 * s)), colour)
    return c


def write_icon(path):
    order = [(32, 4), (16, 4), (48, 8), (32, 8), (16, 8), (48, 32), (32, 32), (16, 32)]
    drawn = {size: draw_icon(size) for size in (16, 32, 48)}
    with open(path, "wb") as f:
        f.write(ico_bytes([(drawn[size], bits) for size, bits in order]))


# ---- a small stroke alphabet for the banner's lettering (cap height 10, y downwards) -------


def letter_strokes(ch):
    ellipse = arc_points(3.4, 5, 3.4, 5, 0, 360, 36)
    return {
        "Q": [ellipse, [(4.3, 7.2), (7.2, 10.6)]],
        "U": [[(0, 0)] + arc_points(3.2, 6.8, 3.2, 3.2, 180, 0, 16)[::-1][::-1] + [(6.4, 0)]],
        "O": [ellipse],
        "R": [
            [(0, 10), (0, 0), (3.6, 0)] + arc_points(3.6, 2.6, 2.6, 2.6, -90, 90, 12) + [(0, 5.2)],
            [(3.2, 5.2), (6.2, 10)],
        ],
        "I": [[(0, 0), (0, 10)]],
        "N": [[(0, 10), (0, 0), (6, 10), (6, 0)]],
        "L": [[(0, 0), (0, 10), (5.4, 10)]],
        "A": [[(0, 10), (3.3, 0), (6.6, 10)], [(1.3, 6.6), (5.3, 6.6)]],
        "C": [arc_points(3.6, 5, 3.6, 5, 45, 315, 30)],
        "H": [[(0, 0), (0, 10)], [(6, 0), (6, 10)], [(0, 5), (6, 5)]],
        "E": [[(5.4, 0), (0, 0), (0, 10), (5.4, 10)], [(0, 5), (4.6, 5)]],
        " ": [],
    }[ch]


LETTER_WIDTH = {
    "Q": 6.8,
    "U": 6.4,
    "O": 6.8,
    "R": 6.2,
    "I": 0,
    "N": 6,
    "L": 5.4,
    "A": 6.6,
    "C": 7.2,
    "H": 6,
    "E": 5.4,
    " ": 2.5,
}


def paint_text(canvas, text, left, top, cap_height, weight, colour, tracking=3.4):
    scale = cap_height / 10.0
    x = left
    for ch in text:
        for stroke in letter_strokes(ch):
            points = [(x + px * scale, top + py * scale) for px, py in stroke]
            xs, ys = [p[0] for p in points], [p[1] for p in points]
            pad = weight + 2
            canvas.paint(polyline(points, weight), colour, (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad))
        x += (LETTER_WIDTH[ch] + tracking) * scale
    return x


def write_banner(path):
    width, height = 1024, 78
    c = Canvas(width, height, (18, 40, 92), 1.0)
    c.paint(lambda x, y: -1, vertical_gradient((28, 64, 140), (12, 30, 72), 0, height))
    # Soft diagonal bands on the right give the strip some depth.
    for i in range(6):
        x = 640 + i * 70
        c.paint(
            polygon([(x, 0), (x + 34, 0), (x - 6, height), (x - 40, height)]),
            (255, 255, 255),
            (x - 42, 0, x + 36, height),
            opacity=0.05,
        )
    c.paint(lambda x, y: -1 if y >= height - 4 else 1, ORANGE, (0, height - 4, width, height))
    # The icon's motif at the left, then the product name.
    tile, gap, left, top = 20, 5, 26, 12
    for row in range(2):
        for col in range(2):
            x0, y0 = left + col * (tile + gap), top + row * (tile + gap)
            c.paint(
                rounded_rect(x0, y0, x0 + tile, y0 + tile, 4),
                ORANGE if (row, col) == (1, 1) else WHITE,
                (x0 - 1, y0 - 1, x0 + tile + 1, y0 + tile + 1),
            )
    end = paint_text(c, "QUORRIN", 104, 22, 30, 4.2, WHITE)
    paint_text(c, "LAUNCHER", end + 14, 22, 30, 2.2, (190, 210, 245))
    write_bmp24(c, path)


# ---- example entry pictures: a coloured tile with a white pictogram ------------------------


def gear(cx, cy):
    teeth = [
        polyline([(cx + 26 * math.cos(a), cy + 26 * math.sin(a)), (cx + 36 * math.cos(a), cy + 36 * math.sin(a))], 12)
        for a in (math.radians(k * 45) for k in range(8))
    ]
    return subtract(union(circle(cx, cy, 28), *teeth), circle(cx, cy, 11))


def globe(cx, cy):
    return union(
        ring(cx, cy, 34, 6),
        polyline(arc_points(cx, cy, 15, 34, 0, 360, 40), 5),
        polyline([(cx - 34, cy), (cx + 34, cy)], 5),
        polyline([(cx, cy - 34), (cx, cy + 34)], 5),
        polyline([(cx - 29, cy - 17), (cx + 29, cy - 17)], 4),
        polyline([(cx - 29, cy + 17), (cx + 29, cy + 17)], 4),
    )


def document(cx, cy):
    page = polygon([(cx - 26, cy - 36), (cx + 12, cy - 36), (cx + 26, cy - 22), (cx + 26, cy + 36), (cx - 26, cy + 36)])
    lines = union(*[rounded_rect(cx - 16, cy - 10 + 12 * k, cx + 16, cy - 5 + 12 * k, 2) for k in range(4)])
    return subtract(page, lines)


def terminal(cx, cy):
    return union(
        polyline([(cx - 34, cy - 26), (cx + 34, cy - 26), (cx + 34, cy + 26), (cx - 34, cy + 26)], 6, True),
        polyline([(cx - 20, cy - 10), (cx - 6, cy), (cx - 20, cy + 10)], 6),
        polyline([(cx + 2, cy + 12), (cx + 20, cy + 12)], 6),
    )


def chart(cx, cy):
    bars = [
        rounded_rect(cx - 32 + 18 * k, cy + 30 - h, cx - 20 + 18 * k, cy + 30, 2)
        for k, h in enumerate((22, 40, 30, 56))
    ]
    return union(polyline([(cx - 38, cy + 36), (cx + 38, cy + 36)], 5), *bars)


def note(cx, cy):
    return union(
        circle(cx - 18, cy + 22, 11),
        circle(cx + 20, cy + 14, 11),
        polyline([(cx - 8, cy + 22), (cx - 8, cy - 30)], 6),
        polyline([(cx + 30, cy + 14), (cx + 30, cy - 38)], 6),
        polygon([(cx - 11, cy - 33), (cx + 33, cy - 43), (cx + 33, cy - 31), (cx - 11, cy - 21)]),
    )


def mail(cx, cy):
    return union(
        polyline([(cx - 36, cy - 24), (cx + 36, cy - 24), (cx + 36, cy + 24), (cx - 36, cy + 24)], 6, True),
        polyline([(cx - 34, cy - 22), (cx, cy + 4), (cx + 34, cy - 22)], 6),
    )


def picture(cx, cy):
    return union(
        polyline([(cx - 36, cy - 28), (cx + 36, cy - 28), (cx + 36, cy + 28), (cx - 36, cy + 28)], 6, True),
        polygon([(cx - 30, cy + 24), (cx - 8, cy - 6), (cx + 6, cy + 10), (cx + 14, cy + 2), (cx + 30, cy + 24)]),
        circle(cx + 16, cy - 12, 7),
    )


def close_mark(cx, cy):
    return union(
        polyline([(cx - 14, cy - 14), (cx + 14, cy + 14)], 8), polyline([(cx - 14, cy + 14), (cx + 14, cy - 14)], 8)
    )


ENTRY_PICTURES = [
    ("settings", gear, (96, 104, 120)),
    ("browser", globe, (38, 132, 214)),
    ("documents", document, (52, 152, 92)),
    ("terminal", terminal, (44, 48, 58)),
    ("reports", chart, (214, 118, 34)),
    ("music", note, (176, 62, 150)),
    ("mail", mail, (224, 72, 72)),
    ("pictures", picture, (30, 150, 150)),
]


# Entries whose picture is a PNG with a transparent ground: the launcher lays it over the
# window's background colour, as Explorer shows an icon.
PNG_PICTURES = {"documents"}


def draw_tile(size, pictogram, colour, transparent=False):
    c = Canvas(size, size) if transparent else Canvas(size, size, (240, 240, 240), 1.0)
    darker = tuple(v * 0.72 for v in colour)
    c.paint(rounded_rect(4, 4, size - 4, size - 4, size * 0.16), vertical_gradient(colour, darker, 4, size - 4))
    scale = size / 128.0
    shape = pictogram(64, 64)
    c.paint(lambda x, y: shape(x / scale, y / scale) * scale, WHITE)
    return c


def write_examples(folder):
    for name, pictogram, colour in ENTRY_PICTURES:
        if name in PNG_PICTURES:
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(png_bytes(draw_tile(128, pictogram, colour, transparent=True)))
            continue
        write_bmp24(draw_tile(128, pictogram, colour), os.path.join(folder, name + ".bmp"))
    write_bmp24(draw_tile(64, lambda cx, cy: close_mark(cx, cy), (200, 56, 56)), os.path.join(folder, "close.bmp"))


def main():
    os.makedirs(os.path.join(ROOT, "res", "images"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "examples", "images"), exist_ok=True)
    write_icon(os.path.join(ROOT, "res", "images", "QLauncher.ico"))
    write_banner(os.path.join(ROOT, "res", "images", "banner.bmp"))
    write_examples(os.path.join(ROOT, "examples", "images"))


if __name__ == "__main__":
    main()
