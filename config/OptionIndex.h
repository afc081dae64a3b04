#pragma once
// Where each option name of the form "-" + lowercase letter first occurs on a line, found in
// one pass over the line instead of one search per option.

#include <array>
#include <cstddef>
#include <string_view>

namespace ql {

class OptionIndex {
public:
    OptionIndex() noexcept { first_.fill(std::u16string_view::npos); }

    // Forgets the previous line and indexes this one.
    void Index(std::u16string_view line) noexcept;

    // The same position as line.find(option), npos when the name does not occur.
    std::size_t FirstOccurrence(std::u16string_view option) const noexcept {
        if (option.size() == 2 && option[0] == kDash && IsLetter(option[1])) return first_[option[1] - u'a'];
        return line_.find(option);
    }

private:
    static constexpr char16_t kDash = u'-';
    static constexpr bool IsLetter(char16_t c) noexcept { return c >= u'a' && c <= u'z'; }

    std::u16string_view line_;
    std::array<std::size_t, 26> first_;  // "-a" .. "-z"
};

}  // namespace ql
