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
    explicit OptionIndex(std::u16string_view line) noexcept;

    // The same position as line.find(option), npos when the name does not occur.
    std::size_t FirstOccurrence(std::u16string_view option) const noexcept;

private:
    std::u16string_view line_;
    std::array<std::size_t, 26> first_;  // "-a" .. "-z"
};

}  // namespace ql
