/*
 * Converts between UTF-8 and UTF-16 with one encoder and one decoder, each taking an IllFormed
 * mode that says what happens to broken input. ToUtf8 and FromUtf8 replace it with U+FFFD and so
 * lose it, while ToFileName and FromFileName carry stray bytes through as lone low surrogates.
 * AppendUtf8 and AppendUtf16 write one code point and expect it to be checked already.
 */
#include "tools/qlcheck/wording/Utf8.h"

#include <cstdint>

namespace ql {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A byte of a file name that is no part of well-formed UTF-8, as UTF-16.
constexpr char16_t kEscapedByte = 0xDC00;
// Only 0x80 to 0xFF are needed, because a byte below 0x80 is well-formed by itself.
constexpr bool IsEscapedByte(char32_t c) { return c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF; }

enum class IllFormed { Replace, Escape };

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    const auto byte = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // The 20 bits left are split into two halves of ten: U+1F600 leaves 0xF600, which gives D83D
    // DE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

std::string Encode(std::u16string_view text, IllFormed illFormed) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The pair test comes before the escape test, since the second half of a proper pair may
        // also lie in DC80..DCFF and must not be written as a raw byte.
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (illFormed == IllFormed::Escape && IsEscapedByte(c)) {
            out.push_back(static_cast<char>(c - kEscapedByte));
            continue;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string Decode(std::string_view text, IllFormed illFormed) {
    struct Sequence {
        std::size_t length;
        char32_t leadBits;
        char32_t smallest;  // anything below has a shorter form: overlong, so ill-formed
    };
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Length 0 marks a byte that cannot start a sequence: 80..BF, or F8 and above.
        const Sequence sequence = lead < 0x80             ? Sequence{1, 0x7F, 0}
                                  : (lead & 0xE0) == 0xC0 ? Sequence{2, 0x1F, 0x80}
                                  : (lead & 0xF0) == 0xE0 ? Sequence{3, 0x0F, 0x800}
                                  : (lead & 0xF8) == 0xF0 ? Sequence{4, 0x07, 0x10000}
                                                          : Sequence{0, 0, 0};
        char32_t c = lead & sequence.leadBits;
        std::size_t taken = 1;
        // Stops at the end of the text or at the first byte that is no continuation byte, so taken
        // may stay below the sequence's length.
        while (taken < sequence.length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Surrogates are refused even when spelled in three bytes, such as ED A0 80, which keeps
        // the escaped bytes the only lone surrogates Decode puts out.
        const bool wellFormed = sequence.length != 0 && taken == sequence.length && c >= sequence.smallest &&
                                c <= 0x10FFFF && !IsHighSurrogate(c) && !IsLowSurrogate(c);
        if (!wellFormed && illFormed == IllFormed::Escape) {
            out.push_back(static_cast<char16_t>(kEscapedByte + lead));
            ++i;  // the bytes behind the lead may start a sequence of their own
            continue;
        }
        AppendUtf16(out, wellFormed ? c : kReplacement);
        // In Replace mode a broken sequence gives one U+FFFD for all bytes taken: E2 82 41 becomes
        // U+FFFD and "A". Escape mode gives DCE2, DC82 and "A".
        i += taken;
    }
    return out;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) { return Encode(text, IllFormed::Replace); }
std::u16string FromUtf8(std::string_view text) { return Decode(text, IllFormed::Replace); }
std::string ToFileName(std::u16string_view name) { return Encode(name, IllFormed::Escape); }
std::u16string FromFileName(std::string_view name) { return Decode(name, IllFormed::Escape); }

}  // namespace ql
