"""Windows bitmap files for test configurations (24 bits, uncompressed)."""

from PIL import Image


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b), with y = 0 at the top."""
    picture = Image.new("RGB", (width, height))
    picture.putdata([pixel(x, y) for y in range(height) for x in range(width)])
    picture.save(path, "BMP", dpi=(72, 72))


def solid(colour):
    return lambda x, y: colour
