#pragma once
// Readable test failure messages for the configuration types, and the comparison of recorded
// view calls (tests and the fuzzer compare them; the product never does).

#include <ostream>

#include "config/LaunchEntry.h"
#include "config/NumberText.h"
#include "tools/qlcheck/RecordingView.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

inline void PrintTo(const TextField& field, std::ostream* out) { *out << '"' << ToUtf8(field.view()) << '"'; }

inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << +colour.red << ':' << +colour.green << ':' << +colour.blue;
}

inline void PrintTo(const ScreenMode& mode, std::ostream* out) { *out << mode.width << 'x' << mode.height; }

inline bool operator==(const ViewCall& a, const ViewCall& b) {
    return a.operation == b.operation && a.entryIndex == b.entryIndex && a.text == b.text;
}

inline void PrintTo(const ViewCall& call, std::ostream* out) {
    *out << call.operation << '(';
    if (call.entryIndex) *out << *call.entryIndex << ", ";
    *out << '"' << ToUtf8(call.text) << "\")";
}

}  // namespace ql
