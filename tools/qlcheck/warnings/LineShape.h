#pragma once
// How a person reads an examined line, as opposed to how the reader searches it: double
// quotes pair up from the start of the line into quoted values, and words are separated by
// white space. qlcheck compares the two to find option names the reader took from the
// middle of a word or value, and option-like words the reader never looks for.
//
// Nothing here grows with the line: a line of millions of quotes or dashes costs time in
// proportion to its length and no memory of its own.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ql {

class LineShape {
public:
    // Reads the line in one pass.
    void Analyse(std::u16string_view line) noexcept;

    // True when position lies between an opening double quote and its closing one (or after
    // an opening quote that is never closed).
    bool InsideQuotes(std::size_t position) const noexcept;
    // The quoted value, quotes included, around a position inside quotes.
    std::u16string_view QuotedValueAround(std::size_t position) const noexcept;
    // True when position starts the line or follows white space or a closing quote.
    bool AtWordStart(std::size_t position) const noexcept;
    // The run of characters around position up to white space or a double quote.
    std::u16string_view WordAround(std::size_t position) const noexcept;
    // True when the two characters at position occur nowhere before it on the line.
    bool FirstOccurrence(std::size_t position) const noexcept;
    // True when the two-character option name at position starts a longer word, such as -color.
    bool StartsLongerWord(std::size_t position) const noexcept {
        return position + 2 < line_.size() && IsAsciiAlphanumeric(line_[position + 2]);
    }

    // Calls visit(position) for each dash followed by an ASCII letter at a word start outside
    // quoted values, in order.
    template <typename Visit>
    void ForEachOptionLikeWord(Visit&& visit) const {
        bool inside = false;
        for (std::size_t i = 0; i < line_.size(); ++i) {
            const char16_t c = line_[i];
            if (c == kQuote) {
                inside = !inside;
            } else if (!inside && c == kDash && i + 1 < line_.size() && IsAsciiLetter(line_[i + 1]) && AtWordStart(i)) {
                visit(i);
            }
        }
    }

private:
    static constexpr char16_t kQuote = u'"';
    static constexpr char16_t kDash = u'-';
    static constexpr std::size_t kNone = std::u16string_view::npos;
    static constexpr bool IsAsciiLetter(char16_t c) noexcept {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    }
    static constexpr bool IsLowerLetter(char16_t c) noexcept { return c >= u'a' && c <= u'z'; }
    static constexpr bool IsAsciiAlphanumeric(char16_t c) noexcept {
        return IsAsciiLetter(c) || (c >= u'0' && c <= u'9');
    }

    // The quotes around a position: the last one before it, the first one after it, and
    // whether an odd number stands before it.
    struct QuotesAround {
        std::size_t open = kNone;
        std::size_t close = kNone;
        bool inside = false;
    };
    // Known at once for the first "-" + lower-case letter of each letter, which is where the
    // reader looks for its options; counted along the line for any other position.
    QuotesAround QuotesAt(std::size_t position) const noexcept;
    const QuotesAround* Remembered(std::size_t position) const noexcept;

    struct FirstName {
        std::size_t position = kNone;
        QuotesAround quotes;
    };

    std::u16string_view line_;
    std::array<FirstName, 26> firstNames_;  // "-a" .. "-z"
    std::uint32_t named_ = 0;               // bit n: firstNames_[n] is of this line
};

}  // namespace ql
