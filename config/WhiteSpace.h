#pragma once
// The white space of configuration lines and numbers: U+0009..U+000D, U+0020 and U+00A0.

#include <string_view>

namespace ql {

constexpr bool IsWhiteSpace(char16_t c) noexcept { return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u00A0'; }

// The text without white space at its start and at its end.
constexpr std::u16string_view TrimWhiteSpace(std::u16string_view text) noexcept {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}  // namespace ql
