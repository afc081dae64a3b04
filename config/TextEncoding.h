#pragma once
// How the reader decides the encoding of a menu file, once, from its first bytes:
//   a UTF-8 byte-order mark: UTF-8; a UTF-16 one (either byte order): UTF-16; the mark is no
//   character of the first line.
//   No mark: UTF-8 when the sample (the first kEncodingSampleSize bytes, up to kEndOfFileByte) is valid
//   UTF-8 and holds at least one character of two or more bytes; a sequence cut by the end of
//   the sample counts by the bytes it has.
//   Otherwise: one or two bytes per character in the system's ANSI code page.
// UTF-16 without a mark is not recognised: its NUL bytes end the reading, as they always did.

#include <cstddef>
#include <cstdint>

namespace ql {

enum class TextForm { Utf8, Utf16Le, Utf16Be, CodePage };

struct EncodingDecision {
    TextForm form = TextForm::CodePage;
    bool mark = false;           // a byte-order mark decided it
    std::uint32_t codePage = 0;  // TextForm::CodePage: the code page's number
    // No mark: the first line of the sample whose bytes form a UTF-8 character of two or more
    // bytes, and the first one holding bytes that are not UTF-8; 0 for none.
    std::uint64_t utf8Line = 0;
    std::uint64_t notUtf8Line = 0;
};

// The size of the part of the file the decision looks at.
inline constexpr std::size_t kEncodingSampleSize = 64 * 1024;

// The byte (Ctrl+Z) that ends a menu file for the launcher: nothing behind it is read.
inline constexpr std::uint8_t kEndOfFileByte = 0x1A;

// sample: the file's first bytes; whole: the file ends with them (a sequence cut at their end
// is then invalid). ansiCodePage: the code page's number for the fallback.
EncodingDecision DecideEncoding(const std::uint8_t* sample, std::size_t size, bool whole, std::uint32_t ansiCodePage);

// Whether the text decodes as UTF-8: decided so, or read in a code page that is UTF-8 itself.
bool DecodesAsUtf8(const EncodingDecision& decision) noexcept;

// The number of bytes of the mark the decision found, which are no text.
std::size_t MarkLength(const EncodingDecision& decision) noexcept;

// One step through UTF-8 text at begin (which is before end).
struct Utf8Step {
    enum Status { Valid, Invalid, Incomplete } status;
    std::size_t length;  // the bytes of the character, or of the longest invalid start (at least 1)
    char32_t character;  // Valid: the character
};
Utf8Step ScanUtf8(const std::uint8_t* begin, const std::uint8_t* end) noexcept;

// Whether the byte can start a UTF-8 character of two or more bytes.
bool IsUtf8Lead(std::uint8_t b) noexcept;

}  // namespace ql
