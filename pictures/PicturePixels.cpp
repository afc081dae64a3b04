#include "pictures/PicturePixels.h"

#include <algorithm>
#include <cstring>

namespace ql {

namespace {

constexpr std::size_t kPixelBytes = 4;

PixelBuffer Blank(int width, int height) {
    PixelBuffer buffer{width, height, {}};
    buffer.bytes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kPixelBytes);
    return buffer;
}

// An orientation as what is done to the stored pixels, in this order: mirrored left to right,
// flipped top to bottom, then rows and columns exchanged (ExchangesRowsAndColumns).
struct Turn {
    bool mirror;
    bool flip;
};

Turn TurnFor(int orientation) {
    static constexpr Turn kTurns[] = {
        {false, false},  // 1 as stored
        {true, false},   // 2 mirrored
        {true, true},    // 3 half round
        {false, true},   // 4 upside down
        {false, false},  // 5 transposed
        {false, true},   // 6 a quarter clockwise
        {true, true},    // 7 transposed the other way
        {true, false},   // 8 a quarter anticlockwise
    };
    return orientation >= 1 && orientation <= 8 ? kTurns[orientation - 1] : kTurns[0];
}

std::uint8_t Blend(std::uint8_t top, std::uint8_t alpha, std::uint8_t bottom) {
    const unsigned sum = top * alpha + bottom * (255u - alpha);
    return static_cast<std::uint8_t>((sum + 127u) / 255u);
}

}  // namespace

Rgb CompositeOver(Rgb pixel, std::uint8_t alpha, Rgb backdrop) {
    return Rgb{Blend(pixel.red, alpha, backdrop.red), Blend(pixel.green, alpha, backdrop.green),
               Blend(pixel.blue, alpha, backdrop.blue)};
}

bool IsFrameAlone(PixelSize decoded, PixelRect frame, PixelSize screen) {
    return decoded == PixelSize{frame.width, frame.height} && !(decoded == screen);
}

PixelBuffer PlaceOnScreen(const PixelRows& frame, int left, int top, PixelSize screen) {
    PixelBuffer placed = Blank(screen.width, screen.height);
    // The frame's columns and rows that fall on the screen.
    const int firstX = std::max(0, -left), endX = std::min(frame.width, screen.width - left);
    const int firstY = std::max(0, -top), endY = std::min(frame.height, screen.height - top);
    for (int y = firstY; y < endY && firstX < endX; ++y) {
        const std::uint8_t* from =
            frame.bytes + (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + firstX) * kPixelBytes;
        const std::size_t to =
            (static_cast<std::size_t>(top + y) * static_cast<std::size_t>(screen.width) + left + firstX) * kPixelBytes;
        std::memcpy(placed.bytes.data() + to, from, static_cast<std::size_t>(endX - firstX) * kPixelBytes);
    }
    return placed;
}

PixelBuffer TurnUpright(const PixelRows& stored, int orientation) {
    const Turn turn = TurnFor(orientation);
    const bool exchange = ExchangesRowsAndColumns(orientation);
    const PixelSize size = UprightSize({stored.width, stored.height}, orientation);
    PixelBuffer upright = Blank(size.width, size.height);
    const std::uint8_t* from = stored.bytes;
    for (int y = 0; y < stored.height; ++y) {
        const int turnedY = turn.flip ? stored.height - 1 - y : y;
        for (int x = 0; x < stored.width; ++x, from += kPixelBytes) {
            const int turnedX = turn.mirror ? stored.width - 1 - x : x;
            const int column = exchange ? turnedY : turnedX;
            const int row = exchange ? turnedX : turnedY;
            const std::size_t to =
                (static_cast<std::size_t>(row) * static_cast<std::size_t>(upright.width) + column) * kPixelBytes;
            std::memcpy(upright.bytes.data() + to, from, kPixelBytes);
        }
    }
    return upright;
}

std::size_t MonochromeRowBytes(int width) { return (static_cast<std::size_t>(width) + 15) / 16 * 2; }

std::vector<std::uint8_t> MonochromeRows(const PixelRows& pixels) {
    const std::size_t rowBytes = MonochromeRowBytes(pixels.width);
    std::vector<std::uint8_t> rows(rowBytes * static_cast<std::size_t>(pixels.height));
    const std::uint8_t* pixel = pixels.bytes;
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* row = rows.data() + rowBytes * static_cast<std::size_t>(y);
        for (int x = 0; x < pixels.width; ++x, pixel += 4) {
            const bool white = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
            if (white) row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    }
    return rows;
}

}  // namespace ql
