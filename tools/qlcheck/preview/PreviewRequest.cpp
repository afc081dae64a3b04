/*
 * Reads a picture kind from a file name's ending and a screen size from text; input that does not
 * fit gives nullopt, with no reason attached.
 */
#include "tools/qlcheck/preview/PreviewRequest.h"

namespace ql {

namespace {

bool EndsWithInAnyCase(std::u16string_view text, std::u16string_view lowerEnding) {
    // Needed first: for a shorter text the subtraction below would wrap.
    if (text.size() < lowerEnding.size()) return false;
    const std::u16string_view end = text.substr(text.size() - lowerEnding.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char16_t c = end[i] >= u'A' && end[i] <= u'Z' ? static_cast<char16_t>(end[i] - u'A' + u'a') : end[i];
        if (c != lowerEnding[i]) return false;
    }
    return true;
}

// Decimal digits only, 1..kLargestPreviewSide.
std::optional<int> ParseSide(std::u16string_view digits) {
    // The cap of four characters keeps value at 9999 or less, so it cannot overflow; leading zeros
    // count, so "0640" is 640 but "00640" is refused.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (value < 1 || value > kLargestPreviewSide) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PictureFormat> PictureFormatFor(std::u16string_view path) {
    if (EndsWithInAnyCase(path, kPngEnding)) return PictureFormat::Png;
    if (EndsWithInAnyCase(path, kBmpEnding)) return PictureFormat::Bmp;
    return std::nullopt;
}

std::optional<PixelSize> ParseScreenSize(std::u16string_view text) {
    const std::size_t x = text.find(u'x');
    if (x == std::u16string_view::npos) return std::nullopt;
    // Only the first x splits, so "10x20x30" leaves "20x30" for the height, which fails on its
    // letter.
    const std::optional<int> width = ParseSide(text.substr(0, x));
    const std::optional<int> height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

}  // namespace ql
