#include "config/LineReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace ql {

namespace {
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kNul = 0x00;
constexpr std::uint8_t kEndOfFile = 0x1A;

// The bytes that need more than a copy: a table look-up per byte keeps the common case fast.
struct OrdinaryBytes {
    std::array<bool, 256> ordinary{};
    constexpr OrdinaryBytes() {
        for (std::size_t b = 0; b < ordinary.size(); ++b) ordinary[b] = true;
        ordinary[kLf] = ordinary[kCr] = ordinary[kNul] = ordinary[kEndOfFile] = false;
    }
};
constexpr OrdinaryBytes kOrdinaryBytes;

constexpr bool IsOrdinary(std::uint8_t b) noexcept { return kOrdinaryBytes.ordinary[b]; }

// Eight bytes at a time, for speed on very large files: true when any of them is LF, CR, NUL or 0x1A. A byte equal to b
// turns into a zero byte under XOR with b repeated, and a zero byte is found with the
// classic borrow trick.
constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
constexpr bool HasZeroByte(std::uint64_t v) noexcept { return ((v - kEachByte) & ~v & (kEachByte << 7)) != 0; }
constexpr bool HasSpecialByte(std::uint64_t v) noexcept {
    return HasZeroByte(v) || HasZeroByte(v ^ (kEachByte * kLf)) || HasZeroByte(v ^ (kEachByte * kCr)) ||
           HasZeroByte(v ^ (kEachByte * kEndOfFile));
}
}  // namespace

LineReader::LineReader(ByteSource& source, std::size_t chunkSize)
    : source_(source), chunk_(std::max<std::size_t>(chunkSize, 1)) {}

int LineReader::PeekByte() {
    if (ended_) return -1;
    if (chunkPos_ == chunkFill_) {
        chunkPos_ = 0;
        chunkFill_ = source_.Read(chunk_.data(), chunk_.size());
        if (chunkFill_ == 0) {
            // A read error mid-file ends the file like its real end does.
            ended_ = true;
            end_ = ReadEnd::EndOfData;
            return -1;
        }
    }
    if (chunk_[chunkPos_] == kEndOfFile) {
        ended_ = true;
        end_ = ReadEnd::EndOfFileMarker;
        return -1;
    }
    return chunk_[chunkPos_];
}

void LineReader::AppendRun() {
    // Ordinary bytes need none of the checks of Consume, as long as no NUL is being dropped.
    const std::uint8_t* const begin = chunk_.data() + chunkPos_;
    const std::uint8_t* const limit = chunk_.data() + chunkFill_;
    const std::uint8_t* end = begin;
    for (std::uint64_t eight; limit - end >= 8; end += 8) {
        std::memcpy(&eight, end, sizeof eight);
        if (HasSpecialByte(eight)) break;
    }
    while (end != limit && IsOrdinary(*end)) ++end;
    const std::size_t count = static_cast<std::size_t>(end - begin);
    const std::size_t old = text_.size();
    // Checked before growing: past max_size() the string would throw length_error, not bad_alloc.
    if (count > text_.max_size() - old) {
        EndForLackOfMemory();
        return;
    }
    try {
        text_.resize(old + count);
    } catch (const std::bad_alloc&) {
        EndForLackOfMemory();
        return;
    }
    std::copy(begin, end, text_.begin() + static_cast<std::ptrdiff_t>(old));
    consumed_ += count;
    chunkPos_ += count;
}

LineReader::Step LineReader::Consume(char16_t c) {
    ++consumed_;
    if (dropEnd_ != 0) {
        if (c == u'\n') return Step::PhysicalLineDone;
        return consumed_ == dropEnd_ ? Step::LineDone : Step::Continue;
    }
    if (c == u'\n') return Step::PhysicalLineDone;
    if (c == u'\0') {
        if (consumed_ == 1) return Step::EndReading;
        // Drop from the NUL to the end of its piece; the rest is a line of its own.
        dropEnd_ = (consumed_ + kPieceSize - 1) / kPieceSize * kPieceSize;
        return consumed_ == dropEnd_ ? Step::LineDone : Step::Continue;
    }
    if (text_.size() == text_.max_size()) {
        EndForLackOfMemory();
        return Step::Continue;
    }
    try {
        text_.push_back(c);
    } catch (const std::bad_alloc&) {
        EndForLackOfMemory();
    }
    return Step::Continue;
}

void LineReader::EndForLackOfMemory() {
    // A line too long for memory ends the reading there: the lines before it are what was
    // read, and what fitted of it is dropped (a cut value would read as another one). Its
    // room goes back, so that what follows the reading has memory to work with.
    ended_ = true;
    end_ = ReadEnd::OutOfMemory;
    std::u16string().swap(text_);
}

void LineReader::StartLine(RawLine& line) {
    text_.clear();
    consumed_ = 0;
    dropEnd_ = 0;
    line = RawLine{};
    line.number = physicalLine_;
    line.continuesPhysicalLine = continuesPhysicalLine_;
}

bool LineReader::Next(RawLine& line) {
    StartLine(line);
    const auto finish = [&](Step step) {
        line.text = text_;
        line.nulCut = dropEnd_ != 0;
        continuesPhysicalLine_ = step == Step::LineDone;
        if (step == Step::PhysicalLineDone) ++physicalLine_;
    };

    for (;;) {
        const int b = PeekByte();
        if (pendingCr_) {
            pendingCr_ = false;
            if (b == kLf) {
                ++chunkPos_;
                const Step step = Consume(u'\n');
                finish(step);
                return true;
            }
            line.hasLoneCr = true;
            const Step step = Consume(u'\r');
            if (step == Step::LineDone) {
                finish(step);
                return true;
            }
        }
        if (b < 0) {
            if (consumed_ == 0 || end_ == ReadEnd::OutOfMemory) return false;
            finish(Step::PhysicalLineDone);
            return true;
        }
        if (dropEnd_ == 0 && IsOrdinary(static_cast<std::uint8_t>(b))) {
            AppendRun();
            continue;
        }
        ++chunkPos_;
        if (b == kCr) {
            pendingCr_ = true;
            continue;
        }
        const Step step = Consume(static_cast<char16_t>(b));
        if (step == Step::EndReading) {
            ended_ = true;
            end_ = ReadEnd::NulLine;
            return false;
        }
        if (step != Step::Continue) {
            finish(step);
            return true;
        }
    }
}

}  // namespace ql
