#include "config/TextDecoder.h"

#include <algorithm>
#include <cstring>

namespace ql {

namespace {

// Room behind the first part for the bytes of a character cut by the end of a read.
constexpr std::size_t kCarryRoom = 4;

constexpr bool IsHighSurrogate(char16_t u) noexcept { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t u) noexcept { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

TextDecoder::TextDecoder(ByteSource& source, const CodePage& ansi, std::size_t readSize)
    : source_(source),
      ansi_(ansi),
      readSize_(std::max<std::size_t>(readSize, 1)),
      bytes_(std::max(readSize_, kEncodingSampleSize) + kCarryRoom),
      units_(bytes_.size()) {}  // a character never takes more units than bytes

const EncodingDecision& TextDecoder::Decide() {
    if (decided_) return decision_;
    decided_ = true;
    while (fill_ < kEncodingSampleSize && !ended_) ReadMore(std::min(readSize_, kEncodingSampleSize - fill_));
    decision_ = DecideEncoding(bytes_.data(), fill_, ended_ && !failed_, ansi_.Number());
    position_ = MarkLength(decision_);
    if (decision_.form != TextForm::CodePage || DecodesAsUtf8(decision_)) return decision_;

    bool doubleByte = false;
    for (std::size_t b = 0; b < single_.size(); ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        lead_[b] = b >= 0x80 && ansi_.IsLeadByte(byte);
        doubleByte = doubleByte || lead_[b];
        single_[b] = b < 0x80 ? static_cast<char16_t>(b) : lead_[b] ? kReplacementCharacter : ansi_.Single(byte);
    }
    // Single-byte text may hold bytes that are UTF-8 after all: their lead bytes get a look.
    for (std::size_t b = 0x80; b < special_.size(); ++b) {
        special_[b] = lead_[b] || (!doubleByte && IsUtf8Lead(static_cast<std::uint8_t>(b)));
    }
    return decision_;
}

void TextDecoder::ReadMore(std::size_t size) {
    // The bytes of a character cut by the end of the last read go to the front.
    if (position_ != 0) {
        std::memmove(bytes_.data(), bytes_.data() + position_, fill_ - position_);
        fill_ -= position_;
        position_ = 0;
    }
    size = std::min(size, bytes_.size() - fill_);
    const std::size_t got = std::min(source_.Read(bytes_.data() + fill_, size), size);
    if (got == 0) {
        ended_ = true;
        if (const ReadFailure* failure = source_.failure()) {
            failed_ = true;
            failure_ = *failure;
        }
    }
    fill_ += got;
}

std::size_t TextDecoder::Decode() {
    Decide();
    doubts_.clear();
    for (;;) {
        if (position_ < fill_) {
            const std::size_t count = DecodeBuffered();
            if (count != 0) return count;
        }
        if (ended_) return 0;
        ReadMore(readSize_);
    }
}

std::size_t TextDecoder::DecodeBuffered() {
    switch (decision_.form) {
        case TextForm::Utf8: return DecodeUtf8();
        case TextForm::Utf16Le: return DecodeUtf16(false);
        case TextForm::Utf16Be: return DecodeUtf16(true);
        case TextForm::CodePage: break;
    }
    return DecodesAsUtf8(decision_) ? DecodeUtf8() : DecodeCodePage();
}

std::size_t TextDecoder::DecodeCodePage() {
    const std::uint8_t* const b = bytes_.data();
    char16_t* const out = units_.data();
    std::size_t p = position_;
    std::size_t n = 0;
    while (p < fill_) {
        const std::uint8_t c = b[p];
        if (c < 0x80) {
            out[n++] = c;
            ++p;
        } else if (!special_[c]) {
            out[n++] = single_[c];
            ++p;
        } else if (lead_[c]) {
            if (p + 1 == fill_ && !ended_) break;  // its second byte comes with the next read
            // A line end or other control character is never a second byte.
            const bool pair = p + 1 < fill_ && b[p + 1] >= 0x40;
            out[n++] = pair ? ansi_.Pair(c, b[p + 1]) : kReplacementCharacter;
            p += pair ? 2 : 1;
        } else {
            // A character cut by the end of the read is not looked at: the doubt is only a hint.
            if (ScanUtf8(b + p, b + fill_).status == Utf8Step::Valid) Doubt(n);
            out[n++] = single_[c];
            ++p;
        }
    }
    position_ = p;
    return n;
}

std::size_t TextDecoder::DecodeUtf8() {
    const std::uint8_t* const b = bytes_.data();
    char16_t* const out = units_.data();
    std::size_t p = position_;
    std::size_t n = 0;
    while (p < fill_) {
        if (b[p] < 0x80) {
            out[n++] = b[p++];
            continue;
        }
        Utf8Step step = ScanUtf8(b + p, b + fill_);
        if (step.status == Utf8Step::Incomplete) {
            if (!ended_) break;  // the rest comes with the next read
            step.status = Utf8Step::Invalid;
        }
        if (step.status == Utf8Step::Invalid) {
            Doubt(n);
            out[n++] = kReplacementCharacter;
        } else if (step.character >= 0x10000) {
            const char32_t offset = step.character - 0x10000;
            out[n++] = static_cast<char16_t>(0xD800 + (offset >> 10));
            out[n++] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
        } else {
            out[n++] = static_cast<char16_t>(step.character);
        }
        p += step.length;
    }
    position_ = p;
    return n;
}

std::size_t TextDecoder::DecodeUtf16(bool bigEndian) {
    const std::uint8_t* const b = bytes_.data();
    char16_t* const out = units_.data();
    const auto unit = [&](std::size_t at) {
        return static_cast<char16_t>(bigEndian ? b[at] << 8 | b[at + 1] : b[at + 1] << 8 | b[at]);
    };
    std::size_t p = position_;
    std::size_t n = 0;
    const auto undecodable = [&] {
        Doubt(n);
        out[n++] = kReplacementCharacter;
    };
    while (fill_ - p >= 2) {
        const char16_t u = unit(p);
        if (IsHighSurrogate(u)) {
            if (fill_ - p < 4 && !ended_) break;  // its partner comes with the next read
            if (fill_ - p >= 4 && IsLowSurrogate(unit(p + 2))) {
                out[n++] = u;
                out[n++] = unit(p + 2);
                p += 4;
                continue;
            }
            undecodable();
        } else if (IsLowSurrogate(u)) {
            undecodable();
        } else {
            out[n++] = u;
        }
        p += 2;
    }
    if (ended_ && p < fill_) {  // an odd last byte
        undecodable();
        p = fill_;
    }
    position_ = p;
    return n;
}

}  // namespace ql
