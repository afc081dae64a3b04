#include "tools/qlcheck/warnings/InvalidValue.h"

#include "config/NumberText.h"
#include "config/WhiteSpace.h"
#include "tools/qlcheck/Utf8.h"

namespace ql {

namespace {

// Why fewer numbers than wanted were read, or an empty text when all were.
std::string WhyNumbersAreMissing(std::u16string_view text, const NumberList& list, std::size_t wanted,
                                 const char* form) {
    if (list.count == wanted) return {};
    const std::string expected = std::string("; expected ") + form;
    if (list.tooLarge) return "a number is far too large" + expected;
    const std::size_t at = list.stoppedAt;
    if (at >= text.size()) {
        return list.count == 0 ? "no number" + expected
                               : "only " + std::to_string(list.count) + " of " + std::to_string(wanted) + " numbers" + expected;
    }
    const bool colonExpected = list.count > 0 && text[at - 1] >= u'0' && text[at - 1] <= u'9';
    if (colonExpected && IsWhiteSpace(text[at])) {
        return "white space in front of a colon: the colon must follow the number directly";
    }
    if (colonExpected) return "\"" + ToUtf8(text.substr(at)) + "\" stands where a colon belongs" + expected;
    return "not a number at \"" + ToUtf8(text.substr(at)) + "\"" + expected;
}

}  // namespace

std::string WhyColourIsInvalid(std::u16string_view text) {
    const NumberList list = ReadNumberList(text, 3);
    std::string why = WhyNumbersAreMissing(text, list, 3, "red:green:blue");
    if (!why.empty()) return why;
    for (const std::int32_t component : list.numbers) {
        if (component < 0 || component > 255) return std::to_string(component) + " is out of range (0 to 255)";
    }
    return "not a colour";
}

std::string WhyModeIsInvalid(std::u16string_view text) {
    const NumberList list = ReadNumberList(text, 2);
    std::string why = WhyNumbersAreMissing(text, list, 2, "width:height");
    if (!why.empty()) return why;
    const std::int32_t width = list.numbers[0];
    const std::int32_t height = list.numbers[1];
    if (width <= 0 || height <= 0) return "width and height must both be above 0";
    if (width == height) return "square: the launcher takes only modes wider than high";
    if (width < height) return "higher than wide: the launcher takes only modes wider than high";
    return "not a screen mode";
}

}  // namespace ql
