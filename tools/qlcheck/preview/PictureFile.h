#pragma once
// The preview's picture as file bytes: PNG or 24-bit BMP, written here so that qlcheck.exe
// needs no image library on any Windows.

#include <cstdint>
#include <string>
#include <vector>

namespace ql {

enum class PictureFormat { Png, Bmp };

// Pixels from the top row down, three bytes (red, green, blue) each.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A PNG of 8-bit RGB: every row with the "sub" filter, one zlib stream of a single deflate
// block with the fixed codes, in which runs of repeated bytes (a flat background) become
// back references at distance 1.
std::string EncodePng(const RgbImage& image);

// An uncompressed 24-bit BMP, rows bottom-up and padded to four bytes as the format wants.
std::string EncodeBmp(const RgbImage& image);

std::string EncodePicture(const RgbImage& image, PictureFormat format);

}  // namespace ql
