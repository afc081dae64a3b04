#pragma once
// How a person reads an examined line, as opposed to how the reader searches it: double
// quotes pair up from the start of the line into quoted values, and words are separated by
// white space. qlcheck compares the two to find option names the reader took from the
// middle of a word or value, and option-like words the reader never looks for.

#include <cstddef>
#include <string_view>
#include <vector>

namespace ql {

class LineShape {
public:
    // Reads the line; the buffers are kept from line to line, so this allocates only while
    // lines keep getting longer. The first `invisible` characters (a byte-order mark) count
    // as white space.
    void Analyse(std::u16string_view line, std::size_t invisible = 0);

    // True when position lies between an opening double quote and its closing one (or after
    // an opening quote that is never closed).
    bool InsideQuotes(std::size_t position) const noexcept;
    // The quoted value, quotes included, around a position inside quotes.
    std::u16string_view QuotedValueAround(std::size_t position) const noexcept;
    // True when position starts the line or follows white space or a closing quote.
    bool AtWordStart(std::size_t position) const noexcept;
    // The run of characters around position up to white space or a double quote.
    std::u16string_view WordAround(std::size_t position) const noexcept;

    // Dashes followed by an ASCII letter at a word start outside quoted values, in order.
    const std::vector<std::size_t>& optionLikeWords() const noexcept { return optionLikeWords_; }

private:
    std::u16string_view line_;
    std::size_t invisible_ = 0;
    std::vector<std::size_t> quotes_;  // positions of the double quotes
    std::vector<std::size_t> optionLikeWords_;
};

}  // namespace ql
