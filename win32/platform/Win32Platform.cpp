/*
 * Opens a file for reading by passing the path on to OpenConfigFile.
 */
#include "win32/platform/Win32Platform.h"

#include "win32/platform/Win32ConfigFiles.h"

namespace ql::win32 {

std::unique_ptr<ByteSource> Win32Platform::OpenForReading(std::u16string_view path) { return OpenConfigFile(path); }

}  // namespace ql::win32
