#pragma once
// An ANSI code page, as the reader decodes a file that carries no byte-order mark and is not
// UTF-8. The platform supplies the system's (Notepad's "ANSI"); Windows-1252 is built in.

#include <cstdint>

namespace ql {

// What an undecodable byte or sequence reads as.
inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

class CodePage {
public:
    virtual ~CodePage() = default;
    virtual std::uint32_t Number() const noexcept = 0;
    // The character of a byte of 0x80 or more on its own; kReplacementCharacter where it has none.
    virtual char16_t Single(std::uint8_t byte) const = 0;
    // Whether the byte starts a character of two bytes (the code pages of East Asian systems).
    virtual bool IsLeadByte(std::uint8_t /*byte*/) const { return false; }
    // The character of a lead byte and the byte after it; kReplacementCharacter where they form none.
    virtual char16_t Pair(std::uint8_t /*lead*/, std::uint8_t /*trail*/) const { return kReplacementCharacter; }
};

// Windows-1252, the ANSI code page of Western European and American systems. The five bytes
// it leaves unassigned read as the control characters of the same number, as on Windows.
inline constexpr std::uint32_t kWindows1252Number = 1252;
const CodePage& Windows1252();

// UTF-8 as the ANSI code page (Windows 10 1903 and later can be set so). The reader decodes
// such text as UTF-8, each piece that is not UTF-8 as kReplacementCharacter, and never asks
// this code page for a character.
inline constexpr std::uint32_t kUtf8CodePage = 65001;
const CodePage& Utf8AsCodePage();

}  // namespace ql
