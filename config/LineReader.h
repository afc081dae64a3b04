#pragma once
// Cuts a configuration file into lines: one byte is one character (ISO 8859-1), LF or CR LF
// end a line, the first 0x1A ends the file, and a NUL ends its line early. Reads in chunks,
// so memory follows the longest line, never the size of the file; a line too long for memory
// ends the reading, and says so.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/ByteSource.h"

namespace ql {

// Why the reading stopped.
enum class ReadEnd {
    EndOfData,        // the source gave no more bytes (its end, or a read error)
    EndOfFileMarker,  // a byte 0x1A
    NulLine,          // a line whose first character is NUL
    OutOfMemory,      // a line did not fit in memory (or in a string); it is not delivered
};

struct RawLine {
    std::u16string_view text;  // without its line end; valid until the next call of Next
    std::uint32_t number = 0;  // physical line of the file, from 1
    bool hasLoneCr = false;              // holds a CR that does not end the line
    bool nulCut = false;                 // a NUL cut the rest of its 128-character piece off
    bool continuesPhysicalLine = false;  // the rest of a physical line behind a NUL-cut piece
};

class LineReader {
public:
    static constexpr std::size_t kChunkSize = 64 * 1024;
    // Lines are read in pieces of this many characters; a NUL drops the rest of its piece.
    static constexpr std::size_t kPieceSize = 128;

    explicit LineReader(ByteSource& source, std::size_t chunkSize = kChunkSize);

    // The next line; false once the reading has ended.
    bool Next(RawLine& line);
    // Why the reading ended; meaningful once Next has returned false.
    ReadEnd end() const noexcept { return end_; }
    // The physical line being read; after an OutOfMemory end, the line that did not fit.
    std::uint32_t lineNumber() const noexcept { return physicalLine_; }

private:
    enum class Step { Continue, LineDone, PhysicalLineDone, EndReading };

    int PeekByte();  // -1 once the data or the file has ended
    Step Consume(char16_t c);
    void AppendRun();
    void EndForLackOfMemory();
    void StartLine(RawLine& line);

    ByteSource& source_;
    std::vector<std::uint8_t> chunk_;
    std::size_t chunkFill_ = 0;
    std::size_t chunkPos_ = 0;
    bool ended_ = false;
    ReadEnd end_ = ReadEnd::EndOfData;

    std::u16string text_;
    std::size_t consumed_ = 0;  // characters of the current line, dropped ones included
    std::size_t dropEnd_ = 0;   // while dropping after a NUL: where its piece ends, else 0
    bool pendingCr_ = false;
    bool continuesPhysicalLine_ = false;
    std::uint32_t physicalLine_ = 1;
};

}  // namespace ql
