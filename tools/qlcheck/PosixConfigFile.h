#pragma once
// The configuration file on POSIX systems, for the native qlcheck.

#include <memory>
#include <string_view>

#include "config/ByteSource.h"

namespace ql {

// Opens an existing regular file (path in UTF-16, opened as UTF-8) for reading; null for a
// directory or on any failure. POSIX has no "no sharing" mode, so others may still open it.
std::unique_ptr<ByteSource> OpenPosixConfigFile(std::u16string_view path);

}  // namespace ql
