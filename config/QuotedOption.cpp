/*
 * Finds the first pair of quotes from an option's name onwards, and separately strips a value down
 * to its content. A scan starts as NoOption and its status advances with each part found, so an
 * early return already carries the right answer.
 */
#include "config/QuotedOption.h"

namespace ql {

namespace {
constexpr char16_t kQuote = u'"';
constexpr char16_t kBlank = u' ';
}  // namespace

QuotedOptionScan ScanQuotedOption(std::u16string_view option, std::u16string_view text) noexcept {
    return ScanQuotedValue(text, text.find(option));
}

QuotedOptionScan ScanQuotedValue(std::u16string_view text, std::size_t optionPosition) noexcept {
    QuotedOptionScan scan;
    scan.optionPosition = optionPosition;
    // npos is the largest size, so this also catches a name that was not found.
    if (optionPosition >= text.size()) return scan;

    scan.status = QuotedOptionStatus::NoQuotedValue;
    const std::size_t open = text.find(kQuote, scan.optionPosition);
    if (open == std::u16string_view::npos) return scan;
    const std::size_t close = text.find(kQuote, open + 1);
    if (close == std::u16string_view::npos) return scan;

    scan.quoted = text.substr(open, close - open + 1);
    // The quotes count towards the fit.
    scan.status = TextField::fits(scan.quoted) ? QuotedOptionStatus::Found : QuotedOptionStatus::TooLong;
    return scan;
}

std::u16string_view QuotedContent(std::u16string_view value) noexcept {
    const std::size_t first = value.find(kQuote);
    const std::size_t last = value.rfind(kQuote);
    // Equal positions mean a single quote, which encloses nothing. With more than two, the inner
    // ones stay: "a"b" gives a"b.
    if (first == std::u16string_view::npos || first == last) return value;

    return TrimBlanks(value.substr(first + 1, last - first - 1));
}

std::u16string_view TrimBlanks(std::u16string_view text) noexcept {
    const std::size_t begin = text.find_first_not_of(kBlank);
    if (begin == std::u16string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(kBlank);
    return text.substr(begin, end - begin + 1);
}

}  // namespace ql
