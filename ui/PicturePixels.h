#pragma once
// Pixel rules of the launcher's decoded pictures, kept apart from the platform so that they are
// the same everywhere: transparency laid over what the control shows behind the picture, and
// the black and white of an unavailable entry.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/LaunchEntry.h"

namespace ql {

// One pixel with straight (not premultiplied) alpha laid over an opaque backdrop, rounded to the
// nearest value: alpha 255 keeps the pixel, 0 gives the backdrop.
Rgb CompositeOver(Rgb pixel, std::uint8_t alpha, Rgb backdrop);

// Rows of 32-bit pixels in memory order blue, green, red, unused, top row first.
struct PixelRows {
    int width = 0;
    int height = 0;
    const std::uint8_t* bytes = nullptr;
};

// The black and white the system makes of a colour bitmap loaded as monochrome: the colour is
// converted to a 1-bit bitmap against the drawing surface's background colour (white), so a
// pixel that is exactly white stays white and every other pixel becomes black. The result is
// the 1-bit bitmap's rows, set bits white, each row padded to a multiple of 16 bits (the layout
// a monochrome device-dependent bitmap takes), top row first.
std::vector<std::uint8_t> MonochromeRows(const PixelRows& pixels);

// Bytes in one row of a 1-bit bitmap of this width.
std::size_t MonochromeRowBytes(int width);

}  // namespace ql
