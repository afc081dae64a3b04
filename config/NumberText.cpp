#include "config/NumberText.h"

#include <array>
#include <cstddef>
#include <limits>

#include "config/WhiteSpace.h"

namespace ql {

namespace {

// Reads count numbers separated by colons: white space, an optional sign, then decimal digits.
// A colon must follow a number directly. A number beyond 32 bits makes the text invalid.
template <std::size_t count>
std::optional<std::array<std::int32_t, count>> ReadNumbers(std::u16string_view text) noexcept {
    std::array<std::int32_t, count> numbers{};
    std::size_t at = 0;
    for (std::size_t n = 0; n < count; ++n) {
        if (n > 0) {
            if (at >= text.size() || text[at] != u':') return std::nullopt;
            ++at;
        }
        while (at < text.size() && IsWhiteSpace(text[at])) ++at;
        bool negative = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';

        const std::size_t firstDigit = at;
        std::int64_t magnitude = 0;
        for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
            magnitude = magnitude * 10 + (text[at] - u'0');
            if (magnitude > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        }
        if (at == firstDigit) return std::nullopt;
        numbers[n] = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    }
    return numbers;
}

constexpr bool IsColourComponent(std::int32_t value) noexcept { return value >= 0 && value <= 255; }

}  // namespace

std::optional<Rgb> ParseColourText(std::u16string_view text) noexcept {
    const auto numbers = ReadNumbers<3>(text);
    if (!numbers) return std::nullopt;
    const auto [red, green, blue] = *numbers;
    if (!IsColourComponent(red) || !IsColourComponent(green) || !IsColourComponent(blue)) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

std::optional<ScreenMode> ParseResolutionText(std::u16string_view text) noexcept {
    const auto numbers = ReadNumbers<2>(text);
    if (!numbers) return std::nullopt;
    const auto [width, height] = *numbers;
    if (height <= 0 || width <= height) return std::nullopt;
    return ScreenMode{width, height};
}

}  // namespace ql
