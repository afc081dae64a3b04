#include "pictures/PicturePixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ql::PixelBuffer;
using ql::PixelRect;
using ql::PixelSize;
using ql::Rgb;

// Pictures written as rows of letters: each letter one pixel whose four bytes are the letter and
// the three after it, so that a pixel torn apart shows; '.' a pixel of four zeros.
PixelBuffer Picture(const std::vector<std::string>& rows) {
    PixelBuffer picture{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows) {
        for (const char letter : row) {
            for (int i = 0; i < 4; ++i)
                picture.bytes.push_back(letter == '.' ? 0 : static_cast<std::uint8_t>(letter + i));
        }
    }
    return picture;
}

std::vector<std::string> Letters(const PixelBuffer& picture) {
    EXPECT_EQ(static_cast<std::size_t>(picture.width * picture.height * 4), picture.bytes.size());
    std::vector<std::string> rows(picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = &picture.bytes[(y * picture.width + x) * 4];
            const bool zero = pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 0;
            const bool whole = pixel[1] == pixel[0] + 1 && pixel[2] == pixel[0] + 2 && pixel[3] == pixel[0] + 3;
            rows[y] += zero ? '.' : whole ? static_cast<char>(pixel[0]) : '?';
        }
    }
    return rows;
}

ql::PixelRows View(const PixelBuffer& picture) { return {picture.width, picture.height, picture.bytes.data()}; }

TEST(PicturePixels, EachOrientationTurnsThePictureUpright) {
    // The stored pixels of a photo taken each way, and what stands upright after turning them.
    const PixelBuffer stored = Picture({"abc", "def"});
    const struct {
        int orientation;
        std::vector<std::string> upright;
    } cases[] = {
        {1, {"abc", "def"}},     {2, {"cba", "fed"}},  // mirrored
        {3, {"fed", "cba"}},                           // half round
        {4, {"def", "abc"}},                           // upside down
        {5, {"ad", "be", "cf"}},                       // transposed: the first row becomes the first column
        {6, {"da", "eb", "fc"}},                       // a quarter clockwise: the first row becomes the last column
        {7, {"fc", "eb", "da"}},                       // transposed the other way
        {8, {"cf", "be", "ad"}},  // a quarter anticlockwise: the first row becomes the first column, upwards
        {0, {"abc", "def"}},      // no orientation EXIF knows: as stored
        {9, {"abc", "def"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.upright, Letters(ql::TurnUpright(View(stored), c.orientation))) << "orientation " << c.orientation;
    }
}

TEST(PicturePixels, AFirstFrameLiesAtItsPlaceOnTheScreen) {
    const PixelBuffer frame = Picture({"ab", "cd"});
    const struct {
        int left;
        int top;
        std::vector<std::string> screen;
    } cases[] = {
        {1, 1, {"....", ".ab.", ".cd."}},   {0, 0, {"ab..", "cd..", "...."}},
        {3, 2, {"....", "....", "...a"}},                                      // cut off at the right and the bottom
        {-1, -1, {"d...", "....", "...."}}, {4, 0, {"....", "....", "...."}},  // beside the screen
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.screen, Letters(ql::PlaceOnScreen(View(frame), c.left, c.top, PixelSize{4, 3})))
            << "at " << c.left << "," << c.top;
    }
}

TEST(PicturePixels, OnlyAFrameHandedOutAloneIsPlaced) {
    const PixelRect frame{25, 0, 50, 50};
    EXPECT_TRUE(ql::IsFrameAlone(PixelSize{50, 50}, frame, PixelSize{75, 50}));
    // A decoder that composes the screen itself.
    EXPECT_FALSE(ql::IsFrameAlone(PixelSize{75, 50}, frame, PixelSize{75, 50}));
    // A frame that fills the screen is already in place.
    EXPECT_FALSE(ql::IsFrameAlone(PixelSize{50, 50}, PixelRect{0, 0, 50, 50}, PixelSize{50, 50}));
    // Neither size: nothing is known of where the pixels belong.
    EXPECT_FALSE(ql::IsFrameAlone(PixelSize{40, 50}, frame, PixelSize{75, 50}));
}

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
