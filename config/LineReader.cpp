#include "config/LineReader.h"

#include <cstring>

#include "config/TextEncoding.h"

namespace ql {

namespace {
constexpr char16_t kLf = 0x0A;
constexpr char16_t kCr = 0x0D;
constexpr char16_t kNul = 0x00;
constexpr char16_t kEndOfFile = kEndOfFileByte;  // U+001A once decoded

// The characters that need more than a copy all lie below 0x20.
constexpr bool IsOrdinary(char16_t c) noexcept {
    return c >= 0x20 || (c != kLf && c != kCr && c != kNul && c != kEndOfFile);
}

// Four characters at a time, for speed on very large files: true when any of them is LF, CR,
// NUL or U+001A. A character equal to c turns into a zero under XOR with c repeated, and a
// zero is found with the classic borrow trick.
constexpr std::uint64_t kEachUnit = 0x0001000100010001ULL;
constexpr bool HasZeroUnit(std::uint64_t v) noexcept { return ((v - kEachUnit) & ~v & (kEachUnit << 15)) != 0; }
constexpr bool HasSpecialUnit(std::uint64_t v) noexcept {
    return HasZeroUnit(v) || HasZeroUnit(v ^ (kEachUnit * kLf)) || HasZeroUnit(v ^ (kEachUnit * kCr)) ||
           HasZeroUnit(v ^ (kEachUnit * kEndOfFile));
}
}  // namespace

LineReader::LineReader(ByteSource& source, std::size_t chunkSize, const CodePage& ansi)
    : decoder_(source, ansi, chunkSize) {}

int LineReader::PeekUnit() {
    if (ended_) return -1;
    if (chunkPos_ == chunkFill_) {
        chunkPos_ = 0;
        nextDoubt_ = 0;
        chunkFill_ = decoder_.Decode();
        chunk_ = decoder_.text();
        if (chunkFill_ == 0) {
            if (decoder_.failure()) {
                EndCuttingTheLine(ReadEnd::ReadError);
            } else {
                ended_ = true;
                end_ = ReadEnd::EndOfData;
            }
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

// Marks the line when characters the decoder doubts lie in [begin, end) of the chunk; doubts
// before begin were in characters dropped after a NUL.
void LineReader::NoteDoubts(std::size_t begin, std::size_t end) {
    const std::vector<std::size_t>& doubts = decoder_.doubts();
    for (; nextDoubt_ < doubts.size() && doubts[nextDoubt_] < end; ++nextDoubt_) {
        if (doubts[nextDoubt_] >= begin) lineDoubtful_ = true;
    }
}

void LineReader::AppendRun() {
    // Ordinary characters need none of the checks of Consume, as long as no NUL is being dropped.
    const char16_t* const begin = chunk_ + chunkPos_;
    const char16_t* const limit = chunk_ + chunkFill_;
    const char16_t* end = begin;
    for (std::uint64_t four; limit - end >= 4; end += 4) {
        std::memcpy(&four, end, sizeof four);
        if (HasSpecialUnit(four)) break;
    }
    while (end != limit && IsOrdinary(*end)) ++end;
    const std::size_t count = static_cast<std::size_t>(end - begin);
    if (!text_.Append(begin, count)) {
        EndCuttingTheLine(ReadEnd::OutOfMemory);
        return;
    }
    NoteDoubts(chunkPos_, chunkPos_ + count);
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
    if (!text_.Append(c)) EndCuttingTheLine(ReadEnd::OutOfMemory);
    return Step::Continue;
}

void LineReader::EndCuttingTheLine(ReadEnd why) {
    // A line too long for memory, or one whose read failed, ends the reading there: the lines
    // before it are what was read, and what came of it is dropped (a cut value would read as
    // another one). Its room goes back, so that what follows the reading has memory to work with.
    ended_ = true;
    end_ = why;
    text_.Release();
}

void LineReader::StartLine(RawLine& line) {
    text_.Clear();
    consumed_ = 0;
    dropEnd_ = 0;
    lineDoubtful_ = false;
    line = RawLine{};
    line.number = physicalLine_;
    line.continuesPhysicalLine = continuesPhysicalLine_;
}

bool LineReader::Next(RawLine& line) {
    StartLine(line);
    // False when the line, whole, does not fit in memory after all.
    const auto finish = [&](Step step) {
        if (!text_.Join(line.text)) {
            EndCuttingTheLine(ReadEnd::OutOfMemory);
            return false;
        }
        line.nulCut = dropEnd_ != 0;
        line.doubtfulBytes = lineDoubtful_;
        continuesPhysicalLine_ = step == Step::LineDone;
        if (step == Step::PhysicalLineDone) ++physicalLine_;
        return true;
    };

    for (;;) {
        const int b = PeekUnit();
        if (pendingCr_) {
            pendingCr_ = false;
            if (b == kLf) {
                ++chunkPos_;
                const Step step = Consume(u'\n');
                return finish(step);
            }
            line.hasLoneCr = true;
            const Step step = Consume(u'\r');
            if (step == Step::LineDone) {
                return finish(step);
            }
        }
        if (b < 0) {
            if (consumed_ == 0 || end_ == ReadEnd::OutOfMemory || end_ == ReadEnd::ReadError) return false;
            return finish(Step::PhysicalLineDone);
        }
        if (dropEnd_ == 0 && IsOrdinary(static_cast<char16_t>(b))) {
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
            return finish(step);
        }
    }
}

}  // namespace ql
