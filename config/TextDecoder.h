#pragma once
// Turns the bytes of a menu file into UTF-16 text, chunk by chunk, in the encoding decided
// from its start (TextEncoding.h). What the decision did not foresee is read safely: bytes
// that are not UTF-8 in a UTF-8 file, a surrogate without its partner or an odd last byte in
// a UTF-16 file, a lead byte without its second byte: each one character U+FFFD.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "config/TextEncoding.h"
#include "seams/ByteSource.h"
#include "seams/CodePage.h"

namespace ql {

class TextDecoder {
public:
    // Reads of at most readSize bytes (the first part up to kEncodingSampleSize in as many).
    TextDecoder(ByteSource& source, const CodePage& ansi, std::size_t readSize);

    // Reads the file's first part and decides; later calls give the same decision.
    const EncodingDecision& Decide();

    // Decodes what the next read gives (at least one character while there is data); 0 once
    // the data has ended or a read failed (failure() then tells why).
    std::size_t Decode();
    const char16_t* text() const noexcept { return units_.data(); }
    // Where in text() the characters are that deserve doubt, in order: undecodable bytes read
    // as U+FFFD, or in code-page text, bytes that form a UTF-8 character.
    const std::vector<std::size_t>& doubts() const noexcept { return doubts_; }

    const ReadFailure* failure() const noexcept { return failed_ ? &failure_ : nullptr; }

private:
    void ReadMore(std::size_t size);
    std::size_t DecodeBuffered();
    std::size_t DecodeCodePage();
    std::size_t DecodeUtf8();
    std::size_t DecodeUtf16(bool bigEndian);
    void Doubt(std::size_t unit) { doubts_.push_back(unit); }

    ByteSource& source_;
    const CodePage& ansi_;
    std::size_t readSize_;
    bool decided_ = false;
    EncodingDecision decision_;

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;  // the next byte to decode
    std::size_t fill_ = 0;      // the end of the bytes read
    bool ended_ = false;
    bool failed_ = false;
    ReadFailure failure_;  // kept: the source may be closed before the reading is reported

    std::vector<char16_t> units_;
    std::vector<std::size_t> doubts_;

    // The code page as a table, built once: the character of each byte, and which bytes need
    // a closer look (lead bytes, and where single-byte text may hold UTF-8, its lead bytes).
    std::array<char16_t, 256> single_{};
    std::array<bool, 256> lead_{};
    std::array<bool, 256> special_{};
};

}  // namespace ql
