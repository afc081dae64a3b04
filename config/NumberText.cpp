/*
 * Turns colon-separated numbers into a colour or a screen mode. Both readers let ReadNumberList do
 * the parsing; when it returns too few numbers, MissingNumberFault works out the reason from where
 * it stopped, otherwise the reader checks the values themselves.
 */
#include "config/NumberText.h"

#include <cstddef>
#include <limits>

#include "config/WhiteSpace.h"

namespace ql {

namespace {

constexpr bool IsColourComponent(std::int32_t value) noexcept { return value >= 0 && value <= kMaxColourComponent; }

}  // namespace

NumberList ReadNumberList(std::u16string_view text, std::size_t wanted) noexcept {
    NumberList list;
    if (wanted > list.numbers.size()) wanted = list.numbers.size();
    std::size_t& at = list.stoppedAt;
    for (std::size_t n = 0; n < wanted; ++n) {
        if (n > 0) {
            // No white space is skipped before this test, so a blank in front of the colon ends
            // the reading with the numbers so far.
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
            // Checking after every digit keeps the 64-bit magnitude far from overflow however long
            // the number is. The sign is not applied yet, so -2147483648 is refused too.
            if (magnitude > std::numeric_limits<std::int32_t>::max()) {
                list.tooLarge = true;
                at = numberStart;
                return list;
            }
        }
        if (at == firstDigit) {
            // Stepping back over a lone sign makes stoppedAt point to where the number should have
            // started.
            at = numberStart;
            return list;
        }
        list.numbers[n] = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        list.count = n + 1;
    }
    return list;
}

namespace {

template <typename Value>
ValueReading<Value> Rejected(const NumberList& numbers, ValueFault fault, std::int32_t offending = 0) noexcept {
    ValueReading<Value> reading;
    reading.fault = fault;
    reading.numbers = numbers;
    reading.offending = offending;
    return reading;
}

// The fault of a text that gave fewer numbers than wanted.
ValueFault MissingNumberFault(std::u16string_view text, const NumberList& list) noexcept {
    if (list.tooLarge) return ValueFault::NumberTooLarge;
    const std::size_t at = list.stoppedAt;
    if (at >= text.size()) return list.count == 0 ? ValueFault::NoNumber : ValueFault::TooFewNumbers;
    // A stop right behind a digit means a colon was due. "12 :3" stops at 2, behind the digit 2,
    // and gives BlankBeforeColon; "12:x" stops at 3, behind the colon, and gives NotANumber. A
    // count above 0 also ensures that at - 1 exists.
    const bool colonExpected = list.count > 0 && text[at - 1] >= u'0' && text[at - 1] <= u'9';
    if (colonExpected && IsWhiteSpace(text[at])) return ValueFault::BlankBeforeColon;
    return colonExpected ? ValueFault::ColonExpected : ValueFault::NotANumber;
}

}  // namespace

ValueReading<Rgb> ReadColourValue(std::u16string_view text) noexcept {
    const NumberList list = ReadNumberList(text, 3);
    if (list.count < 3) return Rejected<Rgb>(list, MissingNumberFault(text, list));
    // All three numbers are present here, and this range check is what lets the casts to eight
    // bits below keep their values.
    for (const std::int32_t component : list.numbers) {
        if (!IsColourComponent(component)) return Rejected<Rgb>(list, ValueFault::ComponentOutOfRange, component);
    }
    const auto [red, green, blue] = list.numbers;
    ValueReading<Rgb> reading;
    reading.value =
        Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
    reading.numbers = list;
    return reading;
}

ValueReading<ScreenMode> ReadScreenModeValue(std::u16string_view text) noexcept {
    const NumberList list = ReadNumberList(text, 2);
    if (list.count < 2) return Rejected<ScreenMode>(list, MissingNumberFault(text, list));
    const std::int32_t width = list.numbers[0];
    const std::int32_t height = list.numbers[1];
    // The order decides which fault is reported: 0:0 is NotAboveZero, not Square.
    if (width <= 0 || height <= 0) return Rejected<ScreenMode>(list, ValueFault::NotAboveZero);
    if (width == height) return Rejected<ScreenMode>(list, ValueFault::Square);
    if (width < height) return Rejected<ScreenMode>(list, ValueFault::HigherThanWide);
    ValueReading<ScreenMode> reading;
    reading.value = ScreenMode{width, height};
    reading.numbers = list;
    return reading;
}

}  // namespace ql
