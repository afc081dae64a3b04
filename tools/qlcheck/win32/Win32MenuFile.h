#pragma once
// The menu file of qlcheck.exe: opened as the launcher opens it, a file on disk only, with the
// reason when it does not open.

#include <string_view>

#include "tools/qlcheck/NotOpened.h"

namespace ql::win32 {

OpenedFile OpenMenuFile(std::u16string_view path);

}  // namespace ql::win32
