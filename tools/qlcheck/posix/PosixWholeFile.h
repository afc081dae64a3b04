#pragma once
// A file the native qlcheck writes whole (the fleet's page), or not at all.

#include <string>
#include <string_view>

namespace ql {

// Writes the file anew, the path as FromFileName made it; false with the system's reason when
// that fails, and then no half-written file stays behind.
bool WritePosixWholeFile(std::u16string_view path, std::string_view bytes, std::string& reason);

}  // namespace ql
