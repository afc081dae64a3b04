#pragma once
// Reading the colour (red:green:blue) and screen mode (width:height) values.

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

// red:green:blue, each 0..255; what follows the third number is not looked at.
std::optional<Rgb> ParseColourText(std::u16string_view text) noexcept;

// width:height with width > height > 0; what follows the second number is not looked at.
std::optional<ScreenMode> ParseResolutionText(std::u16string_view text) noexcept;

}  // namespace ql
