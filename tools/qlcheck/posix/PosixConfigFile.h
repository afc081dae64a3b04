#pragma once
// The configuration file on POSIX systems, for the native qlcheck.

#include <string>
#include <string_view>

#include "tools/qlcheck/NotOpened.h"

namespace ql {

// Opens an existing regular file for reading, or says why it does not. The path is UTF-16 as
// FromFileName made it, so a name that is not UTF-8 opens too. Anything but a regular file
// (a directory, FIFO, device or socket) is refused without being read, and a FIFO without
// waiting for a writer. POSIX has no "no sharing" mode, so others may still open the file.
OpenedFile OpenPosixConfigFile(std::u16string_view path);

// The same for a file name as the system takes it.
OpenedFile OpenPosixFile(const std::string& name);

}  // namespace ql
