#include "ui/PicturePixels.h"

#include <gtest/gtest.h>

namespace {

using ql::Rgb;

TEST(PicturePixels, CompositeOverTheBackdrop) {
    const Rgb backdrop{214, 224, 236};
    EXPECT_EQ((Rgb{10, 20, 30}), ql::CompositeOver(Rgb{10, 20, 30}, 255, backdrop));
    EXPECT_EQ(backdrop, ql::CompositeOver(Rgb{10, 20, 30}, 0, backdrop));
    // Half way, rounded to the nearest: (255 * 128 + 0 * 127) / 255 = 128.
    EXPECT_EQ((Rgb{128, 127, 0}), ql::CompositeOver(Rgb{255, 0, 0}, 128, Rgb{0, 255, 0}));
}

TEST(PicturePixels, OnlyExactWhiteStaysWhiteInBlackAndWhite) {
    // 18 pixels in one row: bits beyond the width stay clear, the row is padded to 16 bits.
    const int width = 18;
    std::uint8_t row[width * 4] = {};
    auto set = [&](int x, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
        row[x * 4] = b, row[x * 4 + 1] = g, row[x * 4 + 2] = r, row[x * 4 + 3] = 0;
    };
    set(0, 255, 255, 255);   // white
    set(1, 254, 255, 255);   // almost white: black
    set(2, 240, 240, 240);   // light grey: black
    set(9, 255, 255, 255);   // white, second byte
    set(17, 255, 255, 255);  // white, third byte
    const std::vector<std::uint8_t> bits = ql::MonochromeRows({width, 1, row});
    ASSERT_EQ(4u, bits.size());
    EXPECT_EQ(0x80, bits[0]);
    EXPECT_EQ(0x40, bits[1]);
    EXPECT_EQ(0x40, bits[2]);
    EXPECT_EQ(0x00, bits[3]);
}

TEST(PicturePixels, MonochromeRowsArePaddedToSixteenBits) {
    EXPECT_EQ(2u, ql::MonochromeRowBytes(1));
    EXPECT_EQ(2u, ql::MonochromeRowBytes(16));
    EXPECT_EQ(4u, ql::MonochromeRowBytes(17));
    std::uint8_t pixels[2 * 3 * 4];
    for (auto& byte : pixels) byte = 255;
    const std::vector<std::uint8_t> bits = ql::MonochromeRows({3, 2, pixels});
    EXPECT_EQ((std::vector<std::uint8_t>{0xE0, 0, 0xE0, 0}), bits);
}

}  // namespace
