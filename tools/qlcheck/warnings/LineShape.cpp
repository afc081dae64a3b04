/*
 * Finds the quotes and the word around a position of one line. Analyse walks the line once and
 * records the quotes around the first dash name of each lower-case letter; the quote queries go
 * through QuotesAt, which takes that record or counts quotes from the start of the line. The line
 * is held as a view, so Analyse must come first and its text must outlive the queries.
 */
#include "tools/qlcheck/warnings/LineShape.h"

#include "config/WhiteSpace.h"

namespace ql {

namespace {
constexpr bool EndsWord(char16_t c) noexcept { return IsWhiteSpace(c) || c == u'"'; }
}  // namespace

void LineShape::Analyse(std::u16string_view line) noexcept {
    line_ = line;
    // Entries of the previous line stay in firstNames_; clearing the bits is what makes them
    // invalid.
    named_ = 0;
    // The names seen since the last quote wait for it as their closing quote.
    std::array<std::size_t, 26> waiting{};
    std::size_t waitingCount = 0;
    std::size_t lastQuote = kNone;
    bool inside = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (c == kQuote) {
            for (std::size_t w = 0; w < waitingCount; ++w) firstNames_[waiting[w]].quotes.close = i;
            waitingCount = 0;
            lastQuote = i;
            inside = !inside;
        } else if (c == kDash && i + 1 < line.size() && IsLowerLetter(line[i + 1])) {
            const std::size_t letter = static_cast<std::size_t>(line[i + 1] - u'a');
            // One entry per letter also keeps waiting within its 26 places.
            if ((named_ & (1u << letter)) != 0) continue;
            named_ |= 1u << letter;
            // In -e "a -k b" the entry for -e ends with close 3 and no open quote, that for -k
            // with open 3, close 10 and inside true.
            firstNames_[letter] = FirstName{i, QuotesAround{lastQuote, kNone, inside}};
            waiting[waitingCount++] = letter;
        }
    }
}

const LineShape::QuotesAround* LineShape::Remembered(std::size_t position) const noexcept {
    if (position + 1 >= line_.size() || line_[position] != kDash || !IsLowerLetter(line_[position + 1])) {
        return nullptr;
    }
    const std::size_t letter = static_cast<std::size_t>(line_[position + 1] - u'a');
    const FirstName& first = firstNames_[letter];
    return (named_ & (1u << letter)) != 0 && first.position == position ? &first.quotes : nullptr;
}

LineShape::QuotesAround LineShape::QuotesAt(std::size_t position) const noexcept {
    if (const QuotesAround* known = Remembered(position)) return *known;
    QuotesAround around;
    for (std::size_t i = 0; i < position && i < line_.size(); ++i) {
        if (line_[i] != kQuote) continue;
        around.open = i;
        around.inside = !around.inside;
    }
    if (position < line_.size()) around.close = line_.find(kQuote, position);
    return around;
}

bool LineShape::InsideQuotes(std::size_t position) const noexcept { return QuotesAt(position).inside; }

std::u16string_view LineShape::QuotedValueAround(std::size_t position) const noexcept {
    const QuotesAround around = QuotesAt(position);
    if (!around.inside) return {};
    // An unclosed value runs to the end of the line; inside means a quote was seen, so size() - 1
    // cannot wrap.
    const std::size_t close = around.close == kNone ? line_.size() - 1 : around.close;
    return line_.substr(around.open, close - around.open + 1);
}

bool LineShape::AtWordStart(std::size_t position) const noexcept {
    return position == 0 || EndsWord(line_[position - 1]);
}

std::u16string_view LineShape::WordAround(std::size_t position) const noexcept {
    std::size_t begin = position;
    while (begin > 0 && !EndsWord(line_[begin - 1])) --begin;
    std::size_t end = position;
    while (end < line_.size() && !EndsWord(line_[end])) ++end;
    return line_.substr(begin, end - begin);
}

bool LineShape::FirstOccurrence(std::size_t position) const noexcept {
    // A dash name is settled by the record, without searching the line again.
    if (position + 1 < line_.size() && line_[position] == kDash && IsLowerLetter(line_[position + 1])) {
        return Remembered(position) != nullptr;
    }
    return line_.find(line_.substr(position, 2)) == position;
}

}  // namespace ql
