"""Screenshots of the private display and picture files, read by pixel (Pillow)."""

import collections

from PIL import Image, ImageGrab


class Screenshot:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def capture(cls, display, save_png=None):
        shot = ImageGrab.grab(xdisplay=display)
        if save_png:
            shot.save(save_png)
        return cls.of(shot)

    @classmethod
    def load(cls, path):
        """A picture file (PNG, BMP ...), read independently of its writer."""
        with Image.open(path) as picture:
            return cls.of(picture)

    @classmethod
    def of(cls, picture):
        """A Pillow picture's colours, without any transparency it has."""
        rgb = picture.convert("RGB")
        return cls(rgb.width, rgb.height, rgb.tobytes())

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset : offset + 3])

    def pixels(self, rect):
        left, top, right, bottom = rect
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                yield self.pixel(x, y)

    def colourful_fraction(self, rect, spread=40):
        """Share of pixels in rect whose channels differ by more than spread (not a grey)."""
        pixels = list(self.pixels(rect))
        colourful = sum(1 for p in pixels if max(p) - min(p) > spread)
        return colourful / len(pixels) if pixels else 0.0

    def crop(self, rect):
        """The part of the picture inside rect (left, top, right, bottom), as a picture of its own."""
        left, top, right, bottom = rect
        rows = [self.rgb[(y * self.width + left) * 3 : (y * self.width + right) * 3] for y in range(top, bottom)]
        return Screenshot(right - left, bottom - top, b"".join(rows))

    def most_common_colour(self):
        counts = collections.Counter(self.rgb[i : i + 3] for i in range(0, len(self.rgb), 3))
        return tuple(counts.most_common(1)[0][0])

    def bounds_of(self, colour):
        """(left, top, right, bottom) around every pixel of exactly this colour, or None."""
        wanted = bytes(colour)
        rows = [y for y in range(self.height) if wanted in self._row_pixels(y)]
        if not rows:
            return None
        columns = [x for y in rows for x, p in enumerate(self._row_pixels(y)) if p == wanted]
        return min(columns), rows[0], max(columns) + 1, rows[-1] + 1

    def differing_pixels(self, other):
        """The pixels where two pictures of one size differ: (count, bounding rect or None)."""
        count, box = 0, None
        for y in range(self.height):
            start = y * self.width * 3
            if self.rgb[start : start + self.width * 3] == other.rgb[start : start + self.width * 3]:
                continue
            for x in range(self.width):
                if self.pixel(x, y) != other.pixel(x, y):
                    count += 1
                    box = (
                        (x, y, x + 1, y + 1)
                        if box is None
                        else (min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1))
                    )
        return count, box

    def _row_pixels(self, y):
        start = y * self.width * 3
        row = self.rgb[start : start + self.width * 3]
        return [row[i : i + 3] for i in range(0, len(row), 3)]

    def fraction_of(self, rect, colour, tolerance=8):
        pixels = list(self.pixels(rect))
        close = sum(1 for p in pixels if all(abs(a - b) <= tolerance for a, b in zip(p, colour)))
        return close / len(pixels) if pixels else 0.0
