#pragma once
// Warnings about how the file's bytes became text: lines the decided encoding reads with
// doubt, a file that looks like UTF-16 without its mark, and a read that failed.

#include <cstdint>

#include "config/ReadObserver.h"
#include "tools/qlcheck/warnings/WarningList.h"

namespace ql {

// A line with characters the decoder doubts (RawLine::doubtfulBytes).
void WarnDoubtfulLine(WarningList& warnings, const EncodingDecision& encoding, std::uint64_t line);

// A file whose first line is one character cut by a NUL (firstLineCut), or that starts with a
// NUL (nothing read): what UTF-16 text without a mark looks like.
void WarnUnmarkedUtf16(WarningList& warnings, bool firstLineCut);

// A reading that ended because a read failed.
void WarnReadError(WarningList& warnings, const ReadEndEvent& end);

}  // namespace ql
