// The preview's PNG and BMP bytes, decoded again: PNG through zlib, BMP by its header.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <random>

#include "tools/qlcheck/preview/PictureFile.h"

namespace ql {
namespace {

// Each round moves the bytes read so far up by eight bits, so 00 00 04 00 gives 1024. The cast to
// an unsigned byte matters where char is signed: without it a byte of 0x80 or more would set all
// the higher bits.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Goes from the last byte down to the first, so the byte at the lowest address ends up lowest. The
// count lets one function read both field widths of the BMP header: the bytes 18 00 with a count
// of 2 give 24.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count = 4) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Chunks checked by their CRC, the IDAT stream inflated and checked by zlib, the rows unfiltered.
RgbImage DecodePng(const std::string& png) {
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    RgbImage image;
    std::string stream;
    std::vector<std::string> types;
    // A chunk is a length, a type, the data and a CRC, which makes 12 bytes besides the data. The
    // loop starts behind the signature and ends once fewer than 12 bytes are left.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        // Type and data are taken together because the CRC covers both but not the length. The
        // data therefore starts at index 4 of this string, which is why the width is read at 4 and
        // the height at 8.
        const std::string typed = png.substr(at + 4, 4 + length);
        EXPECT_EQ(BigEndian(png, at + 8 + length),
                  crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
        types.push_back(typed.substr(0, 4));
        if (types.back() == "IHDR") {
            image.width = static_cast<int>(BigEndian(typed, 4));
            image.height = static_cast<int>(BigEndian(typed, 8));
            // Eight bits a sample, RGB colour, and zero for compression, filter method and
            // interlacing. The explicit length of 5 is needed because the text would otherwise end
            // at its first NUL.
            EXPECT_EQ(typed.substr(12), std::string("\x08\x02\x00\x00\x00", 5));
        }
        if (types.back() == "IDAT") stream += typed.substr(4);
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    // Each row has one filter byte in front of its pixels. The 61x17 noise picture has a stride of
    // 183, so its raw size is 184 * 17 = 3128 bytes.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(image.height));
    // Goes into zlib as the room in the buffer and comes back as the number of bytes written, so
    // the comparison below also catches a stream that is too short.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(stream.data()),
                         static_cast<uLong>(stream.size())),
              Z_OK);
    EXPECT_EQ(rawSize, raw.size());
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = raw.data() + (stride + 1) * static_cast<std::size_t>(y);
        EXPECT_EQ(row[0], 1) << "filter of row " << y;
        for (std::size_t x = 0; x < stride; ++x) {
            // Row filter 1 stores the difference from the same channel one pixel to the left,
            // three bytes back in what has been decoded so far. The first pixel of a row must take
            // 0, or it would pick up the last pixel of the row above. The sum wraps at 256: 0x24
            // on a left neighbour of 0xDC gives 0.
            const std::uint8_t left = x >= 3 ? image.rgb[image.rgb.size() - 3] : 0;
            image.rgb.push_back(static_cast<std::uint8_t>(row[1 + x] + left));
        }
    }
    return image;
}

// Takes colours as 0xRRGGBB and asks for them row by row from the top, left to right, once for
// each pixel. The noise picture draws a new random number at every call, so it depends on that
// order.
RgbImage Image(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = colour(x, y);
            image.rgb.insert(image.rgb.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                               static_cast<std::uint8_t>(c)});
        }
    }
    return image;
}

// The names show up in the trace of a failure. In "runs" the colour changes every 2, 3 and 4
// pixels in rows 0, 1 and 2. In "stripes" 86 white pixels, 258 bytes, stand before the first dark
// one at x = 86, and 85 pixels, 255 bytes, between the two dark ones.
std::vector<std::pair<std::string, RgbImage>> Pictures() {
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(7);
    return {
        {"one pixel", Image(1, 1, [](int, int) { return 0xDC1E1Eu; })},
        // A flat screen: runs far longer than one back reference, across rows.
        {"flat", Image(1024, 40, [](int, int) { return 0xE8E8E8u; })},
        // Runs of every length around the back references' limits 3 and 258.
        {"runs", Image(700, 3, [](int x, int y) { return (x / (y + 2)) % 2 ? 0x000000u : 0x0000FFu; })},
        {"stripes", Image(259, 5, [](int x, int) { return x == 86 || x == 172 ? 0x123456u : 0xFFFFFFu; })},
        {"noise", Image(61, 17, [&](int, int) { return static_cast<std::uint32_t>(random()) & 0xFFFFFFu; })},
    };
}

TEST(PictureFile, PngDecodesToTheSamePixels) {
    for (const auto& [name, image] : Pictures()) {
        SCOPED_TRACE(name);
        const RgbImage back = DecodePng(EncodePng(image));
        EXPECT_EQ(back.width, image.width);
        EXPECT_EQ(back.height, image.height);
        EXPECT_TRUE(back.rgb == image.rgb);
    }
}

TEST(PictureFile, FlatScreensStaySmall) {
    // The pixels alone are 1024 * 768 * 3 = 2,359,296 bytes, so the limit asks for less than two
    // percent of that.
    const RgbImage screen = Image(1024, 768, [](int x, int y) { return x < 200 && y < 100 ? 0xDC1E1Eu : 0x00407Fu; });
    EXPECT_LT(EncodePng(screen).size(), 40'000u) << "a flat 1024x768 screen";
}

TEST(PictureFile, BmpIs24BitBottomUpWithRowsPaddedToFourBytes) {
    for (int width : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(width);
        // The two rows differ, and the blue of the top row grows by one with each pixel, so
        // swapped rows, swapped channels or a shifted last pixel would show.
        const RgbImage image = Image(width, 2, [](int x, int y) { return y == 0 ? 0x010203u + x : 0xA0B0C0u; });
        const std::string bmp = EncodeBmp(image);
        // Rounds the row up to a multiple of four. Widths 1 to 5 have 3, 6, 9, 12 and 15 bytes of
        // pixels and strides of 4, 8, 12, 12 and 16, so each possible padding from 0 to 3 bytes
        // occurs.
        const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        // The 54 bytes are the 14 of the file header and the 40 of the info header. The size is
        // asserted because the checks below read at offsets that depend on it.
        ASSERT_EQ(bmp.size(), 54 + 2 * stride);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(LittleEndian(bmp, 2), bmp.size());
        EXPECT_EQ(LittleEndian(bmp, 10), 54u);
        EXPECT_EQ(LittleEndian(bmp, 14), 40u);
        EXPECT_EQ(static_cast<int>(LittleEndian(bmp, 18)), width);
        EXPECT_EQ(LittleEndian(bmp, 22), 2u);  // positive height: the bottom row comes first
        EXPECT_EQ(LittleEndian(bmp, 28, 2), 24u);
        EXPECT_EQ(LittleEndian(bmp, 30), 0u);  // BI_RGB
        // Blue, green, red: the bottom row (grey-blue) first, then the top row.
        EXPECT_EQ(bmp.substr(54, 3), "\xC0\xB0\xA0");
        EXPECT_EQ(bmp.substr(54 + stride, 3), "\x03\x02\x01");
        const std::string lastOfTop{static_cast<char>(0x03 + width - 1), '\x02', '\x01'};
        EXPECT_EQ(bmp.substr(54 + stride + 3 * static_cast<std::size_t>(width) - 3, 3), lastOfTop);
        EXPECT_EQ(bmp.substr(54 + 3 * static_cast<std::size_t>(width), stride - 3 * static_cast<std::size_t>(width)),
                  std::string(stride - 3 * static_cast<std::size_t>(width), '\0'));
    }
}

}  // namespace
}  // namespace ql
