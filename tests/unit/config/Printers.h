/*
 * Lets gtest print these types as text; it finds the overloads by argument-dependent lookup, so
 * they must stay in the namespace of the types.
 */
#pragma once
// Readable test failure messages for the configuration types.

#include <ostream>

#include "TestText.h"
#include "config/LaunchEntry.h"
#include "config/NumberText.h"

namespace ql {

inline void PrintTo(const TextField& field, std::ostream* out) { *out << '"' << test::Utf8Of(field.view()) << '"'; }

// The unary plus promotes a byte-sized channel to int, which prints 65 rather than the letter A.
inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << +colour.red << ':' << +colour.green << ':' << +colour.blue;
}

inline void PrintTo(const ScreenMode& mode, std::ostream* out) { *out << mode.width << 'x' << mode.height; }

}  // namespace ql
