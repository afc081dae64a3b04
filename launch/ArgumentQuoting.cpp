/*
 * Quotes an argument in one pass, holding back each run of backslashes until the next unit shows
 * how many to write.
 */
#include "launch/ArgumentQuoting.h"

#include <cstddef>

namespace ql {

std::u16string QuoteArgument(std::u16string_view argument) {
    if (!argument.empty() && argument.find_first_of(u" \t\"") == std::u16string_view::npos) {
        return std::u16string(argument);
    }
    std::u16string quoted = u"\"";
    std::size_t pendingBackslashes = 0;
    for (const char16_t unit : argument) {
        if (unit == u'\\') {
            ++pendingBackslashes;
            continue;
        }
        // Backslashes mean themselves unless a quote follows them.
        const std::size_t written = unit == u'"' ? 2 * pendingBackslashes + 1 : pendingBackslashes;
        // One backslash before an embedded quote becomes 2 * 1 + 1 = 3: a doubled one, and one
        // that escapes the quote.
        quoted.append(written, u'\\');
        quoted += unit;
        pendingBackslashes = 0;
    }
    quoted.append(2 * pendingBackslashes, u'\\');
    quoted += u'"';
    return quoted;
}

}  // namespace ql
