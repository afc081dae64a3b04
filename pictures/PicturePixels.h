#pragma once
// Pixel rules of the launcher's decoded pictures, kept apart from the platform so that they are
// the same everywhere: a GIF's first frame on its logical screen, a photo turned upright,
// transparency laid over what the control shows behind the picture, and the black and white of
// an unavailable entry.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/LaunchEntry.h"
#include "pictures/PictureHeader.h"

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

// Pixels made here, in the layout of PixelRows. Making them may throw std::bad_alloc.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// Whether a decoder handed out a GIF's first frame alone rather than composed on its logical
// screen (decoders do either): pixels of the frame's size, which is not the screen's.
bool IsFrameAlone(PixelSize decoded, PixelRect frame, PixelSize screen);

// A frame at its place on a logical screen, transparent (all bytes 0) around it; what lies
// beyond the screen is cut off.
PixelBuffer PlaceOnScreen(const PixelRows& frame, int left, int top, PixelSize screen);

// The stored pixels turned upright as an EXIF orientation says (1 to 8, see kUpright): 2 mirrors
// them, 3 turns them half round, 4 flips them upside down, 5 transposes them (top left corner
// stays), 6 turns them a quarter clockwise, 7 transposes them the other way (top right corner
// goes to the bottom left), 8 turns them a quarter anticlockwise. Any other value leaves them
// as stored.
PixelBuffer TurnUpright(const PixelRows& stored, int orientation);

// The black and white the system makes of a colour bitmap loaded as monochrome: the colour is
// converted to a 1-bit bitmap against the drawing surface's background colour (white), so a
// pixel that is exactly white stays white and every other pixel becomes black. The result is
// the 1-bit bitmap's rows, set bits white, each row padded to a multiple of 16 bits (the layout
// a monochrome device-dependent bitmap takes), top row first.
std::vector<std::uint8_t> MonochromeRows(const PixelRows& pixels);

// Bytes in one row of a 1-bit bitmap of this width.
std::size_t MonochromeRowBytes(int width);

}  // namespace ql
