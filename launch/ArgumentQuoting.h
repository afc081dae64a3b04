#pragma once
// Writing one argument into a Windows command line so that the program's standard splitting
// (CommandLineToArgvW, the C run-time) gives it back unchanged.

#include <string>
#include <string_view>

namespace ql {

// The argument as is when it is non-empty and has no blank, tab or quote; otherwise wrapped in
// quotes, with each embedded quote escaped and the backslashes before a quote (embedded or the
// closing one) doubled.
std::u16string QuoteArgument(std::u16string_view argument);

}  // namespace ql
