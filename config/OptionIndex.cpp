#include "config/OptionIndex.h"

namespace ql {

namespace {
constexpr char16_t kDash = u'-';
constexpr bool IsLetter(char16_t c) noexcept { return c >= u'a' && c <= u'z'; }
}  // namespace

OptionIndex::OptionIndex(std::u16string_view line) noexcept : OptionIndex() {
    line_ = line;
    for (std::size_t dash = line.find(kDash); dash != std::u16string_view::npos && dash + 1 < line.size();
         dash = line.find(kDash, dash + 1)) {
        const char16_t letter = line[dash + 1];
        if (IsLetter(letter) && first_[letter - u'a'] == std::u16string_view::npos) first_[letter - u'a'] = dash;
    }
}

std::size_t OptionIndex::FirstOccurrence(std::u16string_view option) const noexcept {
    if (option.size() == 2 && option[0] == kDash && IsLetter(option[1])) return first_[option[1] - u'a'];
    return line_.find(option);
}

}  // namespace ql
