#pragma once
// Finding an option's quoted value on a line, and reducing it to the text between the quotes.

#include <cstddef>
#include <string_view>

#include "config/TextField.h"

namespace ql {

enum class QuotedOptionStatus {
    Found,          // a quoted value that fits a text field
    NoOption,       // the option's name does not occur in the text
    NoQuotedValue,  // the name occurs, but no complete quoted value follows it
    TooLong,        // the quoted value has more than kMaxQuotedValueLength characters between its quotes
};

// The most characters between the quotes: the value with its quotes fills a text field.
inline constexpr std::size_t kMaxQuotedValueLength = TextField::kMaxLength - 2;

struct QuotedOptionScan {
    QuotedOptionStatus status = QuotedOptionStatus::NoOption;
    std::size_t optionPosition = std::u16string_view::npos;  // first occurrence of the name
    std::u16string_view quoted;                              // the quoted value with both quotes (also when TooLong)
};

// Looks for the first occurrence of option in text (plain and case-sensitive, also inside
// words) and the first complete quoted value from there on. Changes nothing.
QuotedOptionScan ScanQuotedOption(std::u16string_view option, std::u16string_view text) noexcept;

// The same for an option name already found at optionPosition (npos: not found).
QuotedOptionScan ScanQuotedValue(std::u16string_view text, std::size_t optionPosition) noexcept;

// The text without blanks (U+0020 only) at its ends.
std::u16string_view TrimBlanks(std::u16string_view text) noexcept;

// The text strictly between the first and the last double quote, without blanks (U+0020 only)
// at its ends; the text unchanged when it holds fewer than two double quotes.
std::u16string_view QuotedContent(std::u16string_view value) noexcept;

}  // namespace ql
