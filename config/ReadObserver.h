#pragma once
// What the configuration reader can tell a watcher while it reads (qlcheck explains with it
// what the reader took and what it ignored). The reader works the same with or without one.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/ConfigPath.h"
#include "config/LineReader.h"
#include "config/MenuOptions.h"

namespace ql {

enum class LineKind { Examined, Blank, Comment };

struct LineEvent {
    const RawLine& raw;  // the line as read, before the trim
    std::u16string_view trimmed;
    LineKind kind;
};

enum class OptionOutcome {
    Taken,          // the value was used
    EmptyValue,     // only blanks or nothing between the quotes: nothing changed
    NoQuotedValue,  // the name without a complete quoted value behind it
    TooLong,        // more than kMaxQuotedValueLength characters between the quotes: ignored
    InvalidValue,   // not a valid colour or screen mode
    AlreadySet,     // the target already holds a value (or the background is already chosen)
    OutsideBlock,   // a block option on a line outside any entry block
};

struct OptionEvent {
    std::uint64_t lineNumber;
    std::u16string_view option;  // such as u"-c"
    std::size_t position;        // of the option's name in the trimmed line
    OptionOutcome outcome;
    std::u16string_view value;  // the text between the quotes, where there is one
    std::int32_t entryIndex;    // currentEntry on that line
    OptionId id;                // the option, as the table of options names it
};

enum class MarkerKind { BlockStart, BlockEnd };

struct MarkerEvent {
    std::uint64_t lineNumber;
    MarkerKind kind;
    std::int32_t entryIndex;  // the entry the marker belongs to (before a BlockEnd raises it)
};

struct ReadEndEvent {
    ReadEnd reason;
    std::uint64_t lastLineNumber;  // 0 when no line was read
    bool insideBlock;              // a block was still open
    // OutOfMemory, ReadError: the line cut short; NulLine: the line whose piece starts with the
    // NUL (lastLineNumber itself when that piece continues it); else 0.
    std::uint64_t cutLineNumber = 0;
    ReadFailure failure = {};  // ReadError: why the read failed
};

class ReadObserver {
public:
    virtual ~ReadObserver() = default;
    virtual void OnConfigPath(ConfigPathRule, std::u16string_view /*configPath*/) {}
    // Once the file is open, before its first line.
    virtual void OnEncoding(const EncodingDecision&) {}
    virtual void OnLine(const LineEvent&) {}
    virtual void OnOption(const OptionEvent&) {}
    virtual void OnMarker(const MarkerEvent&) {}
    virtual void OnReadEnd(const ReadEndEvent&) {}
};

}  // namespace ql
