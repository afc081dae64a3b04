#pragma once
// The comparison and printing of the view calls qlcheck records (tests and the fuzzer compare
// them; the product never does).

#include <ostream>

#include "tools/qlcheck/RecordingView.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

inline bool operator==(const ViewCall& a, const ViewCall& b) {
    return a.operation == b.operation && a.entryIndex == b.entryIndex && a.text == b.text;
}

inline void PrintTo(const ViewCall& call, std::ostream* out) {
    *out << call.operation << '(';
    if (call.entryIndex) *out << *call.entryIndex << ", ";
    *out << '"' << ToUtf8(call.text) << "\")";
}

}  // namespace ql
