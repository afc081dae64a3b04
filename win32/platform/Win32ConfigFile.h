#pragma once
// The configuration file on Windows: opened for reading, an existing file only, shared with
// no one, and read with ReadFile.

#include <memory>
#include <string_view>

#include "config/ByteSource.h"

namespace ql::win32 {

// Null when the file cannot be opened: missing, a directory, access denied, held open by
// another process, or a path that is empty or holds a NUL. GetLastError() then tells why.
std::unique_ptr<ByteSource> OpenConfigFile(std::u16string_view path);

// The same for a file on disk only: a device, pipe or console is closed again unread, with
// ERROR_BAD_FILE_TYPE, as reading one could wait forever (qlcheck must always answer).
std::unique_ptr<ByteSource> OpenDiskConfigFile(std::u16string_view path);

}  // namespace ql::win32
