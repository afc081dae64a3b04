// ReadChecker listens: each event of the reader goes to its checks, with the guard that keeps
// the reading going when memory runs short in one of them. The checks are in LineChecks,
// OptionChecks, BlockChecks and ReadEndChecks.

#include "tools/qlcheck/warnings/ReadChecker.h"

#include <new>
#include <string>
#include <utility>

#include "tools/qlcheck/warnings/EncodingWarnings.h"

namespace ql {

void ReadChecker::OnConfigPath(ConfigPathRule rule, std::u16string_view) { facts_.pathRule = rule; }

template <typename Check>
void ReadChecker::Guarded(std::uint64_t line, Check&& check) {
    try {
        check();
    } catch (const std::bad_alloc&) {
        if (checksCutShort_++ == 0) uncheckedLine_ = line;
        examinedLinePending_ = false;
    }
}

void ReadChecker::OnEncoding(const EncodingDecision& encoding) { facts_.encoding = encoding; }

void ReadChecker::OnLine(const LineEvent& line) {
    Guarded(line.raw.number, [&] {
        FinishExaminedLine();
        if (line.raw.number == 1 && !line.raw.continuesPhysicalLine) CheckFileStart(line);
        CheckLineEnds(line);
        if (line.raw.doubtfulBytes) WarnDoubtfulLine(warnings_, facts_.encoding, line.raw.number);
        if (line.kind != LineKind::Examined) return;

        line_ = line.trimmed;
        lineNumber_ = line.raw.number;
        shape_.Analyse(line_);
        examinedLinePending_ = true;
        lineNoticed_ = false;
        CheckMarkerLookalike();
        CheckOptionLikeWords();
    });
}

void ReadChecker::OnOption(const OptionEvent& option) {
    Guarded(option.lineNumber, [&] { CheckOption(option); });
}

void ReadChecker::OnMarker(const MarkerEvent& marker) {
    Guarded(marker.lineNumber, [&] { CheckMarker(marker); });
}

void ReadChecker::OnReadEnd(const ReadEndEvent& end) {
    Guarded(end.lastLineNumber, [&] { FinishExaminedLine(); });
    Guarded(end.lastLineNumber, [&] { WarnOfReadEnd(end); });
    if (checksCutShort_ != 0) {
        // The first such line is named; the reading itself went on, so the records are whole.
        std::string message = "qlcheck ran short of memory while checking ";
        message += uncheckedLine_ == 0 ? "the file" : "this line";
        if (checksCutShort_ > 1) message += " (and " + std::to_string(checksCutShort_ - 1) + " times later)";
        message += ": what it would have said of it may be missing; the entries shown are read from the whole file";
        warnings_.AddPastLimit(uncheckedLine_, "out-of-memory", std::move(message));
    }
}

}  // namespace ql
