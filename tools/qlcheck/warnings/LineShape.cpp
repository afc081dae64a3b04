#include "tools/qlcheck/warnings/LineShape.h"

#include <algorithm>

#include "config/WhiteSpace.h"

namespace ql {

namespace {
constexpr char16_t kQuote = u'"';

constexpr bool IsAsciiLetter(char16_t c) noexcept { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
constexpr bool EndsWord(char16_t c) noexcept { return IsWhiteSpace(c) || c == kQuote; }
}  // namespace

void LineShape::Analyse(std::u16string_view line, std::size_t invisible) {
    line_ = line;
    invisible_ = invisible;
    quotes_.clear();
    optionLikeWords_.clear();
    bool inside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == kQuote) {
            quotes_.push_back(i);
            inside = !inside;
        } else if (!inside && c == u'-' && i + 1 < line.size() && IsAsciiLetter(line[i + 1]) && AtWordStart(i)) {
            optionLikeWords_.push_back(i);
        }
    }
}

bool LineShape::InsideQuotes(std::size_t position) const noexcept {
    const auto before = std::lower_bound(quotes_.begin(), quotes_.end(), position) - quotes_.begin();
    return before % 2 == 1;
}

std::u16string_view LineShape::QuotedValueAround(std::size_t position) const noexcept {
    const auto after = std::lower_bound(quotes_.begin(), quotes_.end(), position);
    if ((after - quotes_.begin()) % 2 == 0) return {};
    const std::size_t open = *(after - 1);
    const std::size_t close = after == quotes_.end() ? line_.size() - 1 : *after;
    return line_.substr(open, close - open + 1);
}

bool LineShape::AtWordStart(std::size_t position) const noexcept {
    return position <= invisible_ || EndsWord(line_[position - 1]);
}

std::u16string_view LineShape::WordAround(std::size_t position) const noexcept {
    std::size_t begin = position;
    while (begin > invisible_ && !EndsWord(line_[begin - 1])) --begin;
    std::size_t end = position;
    while (end < line_.size() && !EndsWord(line_[end])) ++end;
    return line_.substr(begin, end - begin);
}

}  // namespace ql
