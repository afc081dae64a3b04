#pragma once
// Text from a menu file, made safe and measured for a terminal.

#include <cstddef>
#include <string>

namespace ql {

// Control characters (C0, DEL and C1) become '?': a menu file must not steer the terminal.
std::string Printable(std::string text);

// Characters as a terminal counts them: UTF-8 continuation bytes take no column.
std::size_t Columns(const std::string& text);

}  // namespace ql
