/*
 * Replaces control characters in UTF-8 text and counts the columns it takes, working on bytes
 * without decoding them.
 */
#include "tools/qlcheck/wording/Printable.h"

#include <algorithm>

namespace ql {

std::string Printable(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // C1 controls are the two bytes C2 80 to C2 9F. The lead byte must be checked as well,
        // because 9C alone may belong to a letter such as U+00DC (C3 9C).
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // Skips the second byte, so the pair gives a single '?'.
        if (c1) ++i;
        out.push_back(byte < 0x20 || byte == 0x7F || c1 ? '?' : text[i]);
    }
    return out;
}

std::size_t Columns(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace ql
