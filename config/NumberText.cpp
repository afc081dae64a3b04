#include "config/NumberText.h"

#include <cstddef>
#include <limits>

#include "config/WhiteSpace.h"

namespace ql {

namespace {

constexpr bool IsColourComponent(std::int32_t value) noexcept { return value >= 0 && value <= 255; }

}  // namespace

NumberList ReadNumberList(std::u16string_view text, std::size_t wanted) noexcept {
    NumberList list;
    if (wanted > list.numbers.size()) wanted = list.numbers.size();
    std::size_t& at = list.stoppedAt;
    for (std::size_t n = 0; n < wanted; ++n) {
        if (n > 0) {
            if (at >= text.size() || text[at] != u':') return list;
            ++at;
        }
        while (at < text.size() && IsWhiteSpace(text[at])) ++at;
        const std::size_t numberStart = at;
        bool negative = false;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) negative = text[at++] == u'-';

        const std::size_t firstDigit = at;
        std::int64_t magnitude = 0;
        for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
            magnitude = magnitude * 10 + (text[at] - u'0');
            if (magnitude > std::numeric_limits<std::int32_t>::max()) {
                list.tooLarge = true;
                at = numberStart;
                return list;
            }
        }
        if (at == firstDigit) {
            at = numberStart;
            return list;
        }
        list.numbers[n] = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        list.count = n + 1;
    }
    return list;
}

std::optional<Rgb> ParseColourText(std::u16string_view text) noexcept {
    const NumberList list = ReadNumberList(text, 3);
    if (list.count < 3) return std::nullopt;
    const auto [red, green, blue] = list.numbers;
    if (!IsColourComponent(red) || !IsColourComponent(green) || !IsColourComponent(blue)) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

std::optional<ScreenMode> ParseResolutionText(std::u16string_view text) noexcept {
    const NumberList list = ReadNumberList(text, 2);
    if (list.count < 2) return std::nullopt;
    const std::int32_t width = list.numbers[0];
    const std::int32_t height = list.numbers[1];
    if (height <= 0 || width <= height) return std::nullopt;
    return ScreenMode{width, height};
}

}  // namespace ql
