/*
 * Turns a rejected colour or screen mode value into a phrase for a warning. Both public functions
 * run the value through its reader again and pass the result to one shared function, which picks
 * the words by the fault found.
 */
#include "tools/qlcheck/warnings/InvalidValue.h"

#include "config/MenuOptions.h"
#include "config/NumberText.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

// The reading's fault in words; form is the value's shape, such as "red:green:blue".
template <typename Value>
std::string Explain(std::u16string_view text, const ValueReading<Value>& reading, std::size_t wanted,
                    const char* form) {
    const std::string expected = std::string("; expected ") + form;
    const NumberList& list = reading.numbers;
    // Kept as a lambda so that the text is cut only for the two faults that quote it, where
    // stoppedAt marks the place the reading stopped.
    const auto rest = [&] { return ToUtf8(text.substr(list.stoppedAt)); };
    switch (reading.fault) {
        case ValueFault::NumberTooLarge: return "a number is far too large" + expected;
        case ValueFault::NoNumber: return "no number" + expected;
        case ValueFault::TooFewNumbers:
            // For the colour "10:20" this gives "only 2 of 3 numbers", followed by the expected
            // form.
            return "only " + std::to_string(list.count) + " of " + std::to_string(wanted) + " numbers" + expected;
        case ValueFault::BlankBeforeColon:
            return "white space in front of a colon: the colon must follow the number directly";
        case ValueFault::ColonExpected: return "\"" + rest() + "\" stands where a colon belongs" + expected;
        case ValueFault::NotANumber: return "not a number at \"" + rest() + "\"" + expected;
        case ValueFault::ComponentOutOfRange:
            return std::to_string(reading.offending) + " is out of range (0 to " + std::to_string(kMaxColourComponent) +
                   ")";
        case ValueFault::NotAboveZero: return "width and height must both be above 0";
        case ValueFault::Square: return "square: the launcher takes only modes wider than high";
        case ValueFault::HigherThanWide: return "higher than wide: the launcher takes only modes wider than high";
        // A valid value has no fault to explain and gets the general phrase below. With no default
        // label, compilers can warn when a new ValueFault is not handled here.
        case ValueFault::None: break;
    }
    return "not a valid value";
}

}  // namespace

std::string WhyColourIsInvalid(std::u16string_view text) {
    // The 3 is the count of numbers in a colour and is used only in the wording; the form comes
    // from the option table.
    return Explain(text, ReadColourValue(text), 3, MenuOptionFor(OptionId::Background).valueForm);
}

std::string WhyModeIsInvalid(std::u16string_view text) {
    return Explain(text, ReadScreenModeValue(text), 2, MenuOptionFor(OptionId::ScreenMode).valueForm);
}

}  // namespace ql
