#pragma once
// The encoding the reader decided on, in words: for the report, for people and for machines.

#include <string>

#include "config/TextEncoding.h"

namespace ql {

// Such as "UTF-8, no mark", "UTF-16 LE, mark", "ANSI code page 1252" or "ANSI code page 65001, UTF-8".
std::string EncodingName(const EncodingDecision& decision);

// Why the decision fell so, such as "line 3 is not UTF-8"; empty for a mark, which says it all.
std::string EncodingReason(const EncodingDecision& decision);

// A short stable name for the JSON report: "utf-8", "utf-16le", "utf-16be" or "ansi".
const char* EncodingCode(const EncodingDecision& decision);

}  // namespace ql
