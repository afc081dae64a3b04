#pragma once
// Cuts a configuration file into lines, after its text is decoded in the encoding decided from
// its start (TextDecoder): LF or CR LF end a line, the first U+001A ends the file, and a NUL
// ends its line early. Reads in chunks, so memory follows the longest line, never the size of
// the file; a line too long for memory, or a read that fails, ends the reading, and says so.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/LineText.h"
#include "config/TextDecoder.h"
#include "seams/ByteSource.h"
#include "seams/CodePage.h"

namespace ql {

// Why the reading stopped.
enum class ReadEnd {
    EndOfData,        // the source gave no more bytes
    EndOfFileMarker,  // kEndOfFileByte
    NulLine,          // a line whose first character is NUL
    OutOfMemory,      // a line did not fit in memory (or in a string); it is not delivered
    ReadError,        // a read failed in a line; the line is not delivered
};

struct RawLine {
    std::u16string_view text;            // without its line end; valid until the next call of Next
    std::uint64_t number = 0;            // physical line of the file, from 1
    bool hasLoneCr = false;              // holds a CR that does not end the line
    bool nulCut = false;                 // a NUL cut the rest of its piece (kPieceSize characters) off
    bool continuesPhysicalLine = false;  // the rest of a physical line behind a NUL-cut piece
    bool doubtfulBytes = false;          // holds characters TextDecoder doubts (see doubts())
};

class LineReader {
public:
    static constexpr std::size_t kChunkSize = 64 * 1024;
    // Lines are read in pieces of this many characters; a NUL drops the rest of its piece.
    static constexpr std::size_t kPieceSize = 128;

    // ansi: the code page of a file without a mark that is not UTF-8.
    explicit LineReader(ByteSource& source, std::size_t chunkSize = kChunkSize, const CodePage& ansi = Windows1252());

    // The file's encoding; decided from its start before the first line is read.
    const EncodingDecision& encoding() { return decoder_.Decide(); }

    // The next line; false once the reading has ended.
    bool Next(RawLine& line);
    // Why the reading ended; meaningful once Next has returned false.
    ReadEnd end() const noexcept { return end_; }
    // The physical line being read; after an OutOfMemory or ReadError end, the line cut short.
    std::uint64_t lineNumber() const noexcept { return physicalLine_; }
    // After a ReadError end: why the read failed (never null then).
    const ReadFailure* failure() const noexcept { return decoder_.failure(); }

private:
    enum class Step { Continue, LineDone, PhysicalLineDone, EndReading };

    int PeekUnit();  // -1 once the data or the file has ended
    Step Consume(char16_t c);
    void AppendRun();
    void NoteDoubts(std::size_t begin, std::size_t end);
    void EndCuttingTheLine(ReadEnd why);
    void StartLine(RawLine& line);

    TextDecoder decoder_;
    const char16_t* chunk_ = nullptr;  // the decoded text of the last read
    std::size_t chunkFill_ = 0;
    std::size_t chunkPos_ = 0;
    std::size_t nextDoubt_ = 0;  // the first of decoder_.doubts() not yet passed
    bool lineDoubtful_ = false;
    bool ended_ = false;
    ReadEnd end_ = ReadEnd::EndOfData;

    LineText text_;
    std::size_t consumed_ = 0;  // characters of the current line, dropped ones included
    std::size_t dropEnd_ = 0;   // while dropping after a NUL: where its piece ends, else 0
    bool pendingCr_ = false;
    bool continuesPhysicalLine_ = false;
    std::uint64_t physicalLine_ = 1;
};

}  // namespace ql
