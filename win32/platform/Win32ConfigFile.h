#pragma once
// The configuration file on Windows: opened for reading, an existing file only, shared with
// no one, and read with ReadFile.

#include <memory>
#include <string_view>

#include "config/ByteSource.h"

namespace ql::win32 {

// Null when the file cannot be opened: missing, a directory, access denied, held open by
// another process, or a path that is empty or holds a NUL.
std::unique_ptr<ByteSource> OpenConfigFile(std::u16string_view path);

}  // namespace ql::win32
