/*
 * Supplies windows-1252 as a CodePage without state: a byte is looked up in a small table or
 * stands for its own number, and Windows1252 hands out one shared constant object.
 */
#include "seams/CodePage.h"

#include <array>

namespace ql {

namespace {

// Bytes 0x80 to 0x9F; 0xA0 to 0xFF are the characters of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

class Windows1252CodePage final : public CodePage {
public:
    std::uint32_t Number() const noexcept override { return kWindows1252Number; }
    char16_t Single(std::uint8_t byte) const override {
        // The range test keeps the index within 0 to 31: 0x80 gives entry 0, U+20AC, and 0x9F
        // gives entry 31, U+0178.
        if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80u];
        return static_cast<char16_t>(byte);
    }
};

const Windows1252CodePage kWindows1252;

}  // namespace

const CodePage& Windows1252() { return kWindows1252; }

}  // namespace ql
