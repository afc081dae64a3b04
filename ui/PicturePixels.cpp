#include "ui/PicturePixels.h"

namespace ql {

namespace {

// The weights add up to 255, so the result fits a byte; adding 127 before dividing rounds to
// nearest. Top 200 at alpha 128 over 100 gives 25600 + 12700 = 38300, and (38300 + 127) / 255 =
// 150.
std::uint8_t Blend(std::uint8_t top, std::uint8_t alpha, std::uint8_t bottom) {
    const unsigned sum = top * alpha + bottom * (255u - alpha);
    return static_cast<std::uint8_t>((sum + 127u) / 255u);
}

}  // namespace

Rgb CompositeOver(Rgb pixel, std::uint8_t alpha, Rgb backdrop) {
    return Rgb{Blend(pixel.red, alpha, backdrop.red), Blend(pixel.green, alpha, backdrop.green),
               Blend(pixel.blue, alpha, backdrop.blue)};
}

// Rounds up to whole 16-bit words: width 16 takes 2 bytes, width 17 takes 4.
std::size_t MonochromeRowBytes(int width) { return (static_cast<std::size_t>(width) + 15) / 16 * 2; }

std::vector<std::uint8_t> MonochromeRows(const PixelRows& pixels) {
    const std::size_t rowBytes = MonochromeRowBytes(pixels.width);
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(pixels.height));
    const std::uint8_t* pixel = pixels.bytes;
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
        for (int x = 0; x < pixels.width; ++x, pixel += 4) {
            const bool white = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Rows start
            // zeroed, so black pixels and padding need no write.
            if (white) row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }
    return rows;
}

}  // namespace ql
