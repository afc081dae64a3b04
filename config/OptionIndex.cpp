/*
 * Notes, for each lowercase letter, the first dash directly in front of it.
 */
#include "config/OptionIndex.h"

namespace ql {

void OptionIndex::Index(std::u16string_view line) noexcept {
    line_ = line;
    first_.fill(std::u16string_view::npos);
    // The search resumes one character on, so "--c" gives position 1 for -c.
    for (std::size_t dash = line.find(kDash); dash != std::u16string_view::npos && dash + 1 < line.size();
         dash = line.find(kDash, dash + 1)) {
        const char16_t letter = line[dash + 1];
        if (IsLetter(letter) && first_[letter - u'a'] == std::u16string_view::npos) first_[letter - u'a'] = dash;
    }
}

}  // namespace ql
