#pragma once
// The printf subset of the C++ library's failure messages (%s, %zu, %%), for the launcher's
// own report of them (win32/app/LibraryFailures.cpp), which must not pull in printf.

#include <cstdarg>
#include <cstddef>

namespace ql {

// Writes format with its arguments into out (size > 0), cut at size - 1 characters and always
// NUL-terminated. Any other conversion stops the reading of arguments: the type of its argument
// is unknown, so from there on the format is copied as it stands.
void FormatLibraryMessage(char* out, std::size_t size, const char* format, va_list args) noexcept;

}  // namespace ql
