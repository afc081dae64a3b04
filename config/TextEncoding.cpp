/*
 * Classifies a file's first bytes as UTF-8, UTF-16 or code-page text, and supplies the
 * one-character UTF-8 scanner that the classification runs on. LeadOf holds the rules for a
 * sequence's length and second byte, ScanUtf8 applies them to one character, and DecideEncoding
 * walks the sample with it. No state is kept here: the EncodingDecision returned is handed back in
 * to DecodesAsUtf8 and MarkLength.
 */
#include "config/TextEncoding.h"

#include <initializer_list>

#include "seams/CodePage.h"

namespace ql {

namespace {

constexpr std::uint8_t kLf = 0x0A;

constexpr bool IsContinuation(std::uint8_t b) noexcept { return (b & 0xC0) == 0x80; }

// The bytes a lead byte announces (0: no lead), and the range its second byte must lie in,
// which rules out overlong forms, surrogates and characters past U+10FFFF.
struct Lead {
    std::size_t length;
    std::uint8_t low;
    std::uint8_t high;
};

constexpr Lead LeadOf(std::uint8_t b) noexcept {
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    // Must come before the E1 to EF test, which contains ED and would let the surrogate ED A0 80
    // through.
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

Utf8Step ScanUtf8(const std::uint8_t* begin, const std::uint8_t* end) noexcept {
    const std::uint8_t lead = *begin;
    if (lead < 0x80) return {Utf8Step::Valid, 1, lead};
    const Lead form = LeadOf(lead);
    if (form.length == 0) return {Utf8Step::Invalid, 1, 0};
    std::size_t length = 1;
    // Keeps the lead's payload bits. For E2 82 AC the mask is 0x7F >> 3 = 0x0F, so character goes
    // 0x2, 0x82, 0x20AC.
    char32_t character = lead & (0x7F >> form.length);
    while (length < form.length) {
        if (begin + length == end) return {Utf8Step::Incomplete, length, 0};
        const std::uint8_t b = begin[length];
        const bool fits = length == 1 ? b >= form.low && b <= form.high : IsContinuation(b);
        // The misfit byte is not counted, so the caller scans it afresh: E2 41 is one invalid
        // byte, then the letter 41.
        if (!fits) return {Utf8Step::Invalid, length, 0};  // the longest start that was valid
        character = (character << 6) | (b & 0x3F);
        ++length;
    }
    return {Utf8Step::Valid, length, character};
}

bool IsUtf8Lead(std::uint8_t b) noexcept { return LeadOf(b).length != 0; }

bool DecodesAsUtf8(const EncodingDecision& decision) noexcept {
    return decision.form == TextForm::Utf8 ||
           (decision.form == TextForm::CodePage && decision.codePage == kUtf8CodePage);
}

std::size_t MarkLength(const EncodingDecision& decision) noexcept {
    if (!decision.mark) return 0;
    return decision.form == TextForm::Utf8 ? 3 : 2;
}

EncodingDecision DecideEncoding(const std::uint8_t* sample, std::size_t size, bool whole, std::uint32_t ansiCodePage) {
    EncodingDecision decision;
    const auto startsWith = [&](std::initializer_list<std::uint8_t> mark) {
        if (size < mark.size()) return false;
        std::size_t i = 0;
        for (const std::uint8_t b : mark) {
            if (sample[i++] != b) return false;
        }
        return true;
    };
    if (startsWith({0xEF, 0xBB, 0xBF})) return {TextForm::Utf8, true};
    if (startsWith({0xFF, 0xFE})) return {TextForm::Utf16Le, true};
    if (startsWith({0xFE, 0xFF})) return {TextForm::Utf16Be, true};

    std::uint64_t line = 1;
    const std::uint8_t* const end = sample + size;
    for (const std::uint8_t* p = sample; p != end && *p != kEndOfFileByte;) {
        if (*p < 0x80) {
            // Only LF counts, so CR LF is one line end.
            if (*p++ == kLf) ++line;
            continue;
        }
        // Only the sample's own end may cut a sequence; the end of the file may not.
        Utf8Step step = ScanUtf8(p, end);
        // With more file to come, a cut sequence stays Incomplete and sets neither line number.
        if (step.status == Utf8Step::Incomplete && whole) step.status = Utf8Step::Invalid;
        if (step.status == Utf8Step::Valid) {
            if (decision.utf8Line == 0) decision.utf8Line = line;
        } else if (step.status == Utf8Step::Invalid) {
            if (decision.notUtf8Line == 0) decision.notUtf8Line = line;
        }
        // Both first lines are known and the answer is the code page, so further bytes could
        // change nothing.
        if (decision.utf8Line != 0 && decision.notUtf8Line != 0) break;
        p += step.length;
    }
    if (decision.utf8Line != 0 && decision.notUtf8Line == 0) {
        decision.form = TextForm::Utf8;
        return decision;
    }
    decision.form = TextForm::CodePage;
    decision.codePage = ansiCodePage;
    return decision;
}

}  // namespace ql
