#pragma once
// The process entry's first step: the command tail it hands on, cut from its command line.

#include <string_view>

namespace ql {

// The command line without the program's name and the separators behind it. The name runs to
// the first character up to U+0020 outside double quotes (each quote switches inside/outside);
// then every character from U+0001 to U+0020 is skipped. The rest is returned unchanged.
std::u16string_view CommandTailOf(std::u16string_view commandLine);

}  // namespace ql
