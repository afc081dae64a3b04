// ReadChecker's checks of how the reading ended: a block left open, a read error, a line too
// long for memory, the end-of-file byte, a NUL that ends the reading, and an empty file.

#include <string>

#include "config/LineReader.h"
#include "config/TextEncoding.h"
#include "tools/qlcheck/warnings/EncodingWarnings.h"
#include "tools/qlcheck/warnings/ReadChecker.h"
#include "tools/qlcheck/wording/CompiledText.h"
#include "tools/qlcheck/wording/Wording.h"

namespace ql {

namespace {

// "a byte 0x1A (Ctrl+Z)": a control character's key is the letter of its number.
struct EndOfFileByteText {
    template <class Out>
    static constexpr void Write(Out& out) {
        // The letter is counted from '@' (0x40): 0x40 + 0x1A = 0x5A, which is Z. The sum is an
        // int, so the cast turns it back into a character.
        out << "a byte " << HexByte{kEndOfFileByte} << " (Ctrl+" << static_cast<char>('@' + kEndOfFileByte) << ")";
    }
};
constexpr auto kEndOfFileByteName = CompiledText<EndOfFileByteText>();

}  // namespace

// Asks two separate questions: whether a block was left open, and why the reading ended. One
// reading can get a warning for each, the first at the line that opened the block.
void ReadChecker::WarnOfReadEnd(const ReadEndEvent& end) {
    const bool cutForMemory = end.reason == ReadEnd::OutOfMemory;
    if (end.insideBlock) {
        warnings_.Add(blockLine_, "block-open", [&] {
            const std::string effect =
                "its program text keeps its arguments, so the launcher looks for and starts the whole text as the "
                "program";
            // After a memory cut the closing marker may still stand in the unread rest, so the
            // text must not claim that it is missing.
            if (cutForMemory) {
                const std::string cut = LineName(end.cutLineNumber) + ", which did not fit in memory";
                return "the block opened here is still open where the reading stopped, at " + cut +
                       ": whether the file closes it was not read; a launcher that stops there as well leaves it "
                       "open: " +
                       effect;
            }
            return "the block opened here is never closed with " + EndMarker() + ": " + effect;
        });
    }
    if (end.reason == ReadEnd::ReadError) {
        facts_.nothingRead = end.lastLineNumber == 0;
        WarnReadError(warnings_, end);
    } else if (cutForMemory) {
        // Goes past the limit because it tells that the list itself is incomplete; Add would drop
        // it once the list is full.
        warnings_.AddPastLimit(end.cutLineNumber, "out-of-memory",
                               "this line does not fit in memory: the reading stopped here, and nothing from here on "
                               "was checked (a launcher short of memory stops here as well and shows only the lines "
                               "before it)");
    } else if (end.reason == ReadEnd::EndOfFileMarker) {
        if (end.lastLineNumber == 0) {
            warnings_.Add(1, "eof-byte", [&] {
                return "the file starts with " + std::string(kEndOfFileByteName.c_str()) +
                       ", which ends the file for the launcher: nothing of it is read";
            });
        } else {
            warnings_.Add(end.lastLineNumber, "eof-byte", [&] {
                return LineName(end.lastLineNumber) + " is followed by " + kEndOfFileByteName.c_str() +
                       ", which ends the file for the launcher: nothing behind it is read";
            });
        }
    } else if (end.reason == ReadEnd::NulLine && !utf16_) {
        // No line came before the NUL, so it opens the file, as it does in big-endian UTF-16 text,
        // where [ is 00 5B.
        if (end.lastLineNumber == 0) {
            utf16_ = true;
            WarnUnmarkedUtf16(warnings_, false);
        } else if (end.cutLineNumber == end.lastLineNumber) {
            // The line goes on behind a piece a NUL cut short, and its next piece starts with a NUL.
            warnings_.Add(end.cutLineNumber, "nul-piece", [&] {
                return "a NUL byte at the start of a " + std::to_string(LineReader::kPieceSize) +
                       "-character piece of this line ends the reading: nothing from there on is read";
            });
        } else {
            // Here the NUL opens a new line, which is not counted as read; the warning therefore
            // sits on the last line before it.
            warnings_.Add(end.lastLineNumber, "nul-line", [&] {
                return "a line that starts with a NUL byte follows " + LineName(end.lastLineNumber) +
                       " and ends the reading: nothing from there on is read";
            });
        }
    } else if (end.reason == ReadEnd::EndOfData && end.lastLineNumber == 0) {
        // Only a plain end of data counts as empty: a file that begins with the end-of-file byte
        // has had its own warning above.
        warnings_.Add(0, "empty-file",
                      [] { return std::string("the file is empty: the launcher shows its window without entries"); });
    }
}

}  // namespace ql
