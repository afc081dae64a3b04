#pragma once
// Reading the colour (red:green:blue) and screen mode (width:height) values.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "config/LaunchEntry.h"

namespace ql {

struct ScreenMode {
    std::int32_t width = 0;
    std::int32_t height = 0;
    friend bool operator==(const ScreenMode& a, const ScreenMode& b) {
        return a.width == b.width && a.height == b.height;
    }
};

// How far the reading of up to three colon-separated numbers got. Each number is white space,
// an optional sign and decimal digits; a colon must follow a number directly.
struct NumberList {
    std::array<std::int32_t, 3> numbers{};
    std::size_t count = 0;      // numbers read, at most the count asked for
    std::size_t stoppedAt = 0;  // where the reading stopped in the text
    bool tooLarge = false;      // it stopped at a number beyond 32 bits
};

// Reads up to wanted (at most 3) numbers.
NumberList ReadNumberList(std::u16string_view text, std::size_t wanted) noexcept;

// red:green:blue, each 0..255; what follows the third number is not looked at.
std::optional<Rgb> ParseColourText(std::u16string_view text) noexcept;

// width:height with width > height > 0; what follows the second number is not looked at.
std::optional<ScreenMode> ParseResolutionText(std::u16string_view text) noexcept;

}  // namespace ql
