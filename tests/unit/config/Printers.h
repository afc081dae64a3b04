#pragma once
// Readable test failure messages for the configuration types.

#include <ostream>

#include "config/LaunchEntry.h"
#include "config/NumberText.h"
#include "tools/qlcheck/Utf8.h"

namespace ql {

inline void PrintTo(const TextField& field, std::ostream* out) { *out << '"' << ToUtf8(field.view()) << '"'; }

inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << +colour.red << ':' << +colour.green << ':' << +colour.blue;
}

inline void PrintTo(const ScreenMode& mode, std::ostream* out) { *out << mode.width << 'x' << mode.height; }

}  // namespace ql
