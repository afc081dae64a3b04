#pragma once
// Small pieces of the texts qlcheck writes for people.

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/qlcheck/Utf8.h"

namespace ql {

// Entries are counted from 1 for people: entry index 0 is "entry 1", the first button.
inline std::string EntryName(std::int32_t entryIndex) { return "entry " + std::to_string(entryIndex + 1); }

// A value from the file in double quotes, as UTF-8.
inline std::string Quote(std::u16string_view value) { return "\"" + ToUtf8(value) + "\""; }

inline std::string LineName(std::uint32_t line) { return "line " + std::to_string(line); }

}  // namespace ql
