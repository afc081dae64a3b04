#pragma once
// A file qlcheck.exe writes whole (the preview's picture, the fleet's page), or not at all.

#include <string>
#include <string_view>

namespace ql::win32 {

// Writes the file anew; false with the system's reason when that fails, and then no
// half-written file stays behind.
bool WriteWholeFile(std::u16string_view path, std::string_view bytes, std::string& reason);

}  // namespace ql::win32
