"""Screenshots of the private display, read by pixel (ImageMagick's import, PPM parsed here)."""

import subprocess


class Screenshot:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def capture(cls, display, save_png=None):
        data = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "ppm:-"],
                              capture_output=True, check=True, timeout=60).stdout
        shot = cls.parse_ppm(data)
        if save_png:
            subprocess.run(["convert", "ppm:-", save_png], input=data, check=True, timeout=60)
        return shot

    @classmethod
    def parse_ppm(cls, data):
        """Binary PPM (P6, maxval 255)."""
        fields, position = [], 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position) + 1
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        if magic != b"P6" or maxval != 255:
            raise ValueError(f"unexpected image format {magic!r} / {maxval}")
        return cls(width, height, data[position + 1:position + 1 + width * height * 3])

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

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

    def fraction_of(self, rect, colour, tolerance=8):
        pixels = list(self.pixels(rect))
        close = sum(1 for p in pixels if all(abs(a - b) <= tolerance for a, b in zip(p, colour)))
        return close / len(pixels) if pixels else 0.0
