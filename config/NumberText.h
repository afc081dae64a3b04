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

// A colour component runs from 0 to this.
inline constexpr std::int32_t kMaxColourComponent = 255;

// Why a colour or screen-mode text is no value; None for a valid one.
enum class ValueFault {
    None,
    NoNumber,             // not one number could be read
    TooFewNumbers,        // the text ends after fewer numbers than the value has
    NumberTooLarge,       // a number beyond 32 bits
    BlankBeforeColon,     // white space between a number and its colon
    ColonExpected,        // something else stands where the colon belongs
    NotANumber,           // something else stands where a number belongs
    ComponentOutOfRange,  // a colour component above kMaxColourComponent (the first such is `offending`)
    NotAboveZero,         // a width or height of 0 or below
    Square,               // width equal to height
    HigherThanWide,       // width below height
};

// One reading of a value: the value when it is valid, otherwise the fault and how far the
// numbers got, so that the fault can be explained.
template <typename Value>
struct ValueReading {
    std::optional<Value> value;
    ValueFault fault = ValueFault::None;
    NumberList numbers;
    std::int32_t offending = 0;  // ComponentOutOfRange: the component at fault
};

// red:green:blue, each 0..kMaxColourComponent; what follows the third number is not looked at.
ValueReading<Rgb> ReadColourValue(std::u16string_view text) noexcept;

// width:height with width > height > 0; what follows the second number is not looked at.
ValueReading<ScreenMode> ReadScreenModeValue(std::u16string_view text) noexcept;

}  // namespace ql
