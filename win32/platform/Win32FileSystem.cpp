/*
 * Answers whether a path exists by handing a null-terminated wide copy to PathFileExistsW.
 */
#include "win32/platform/Win32FileSystem.h"

#include <windows.h>
#include <shlwapi.h>

#include "win32/platform/WideText.h"

namespace ql::win32 {

bool Win32FileSystem::PathExists(std::u16string_view path) { return PathFileExistsW(WideCopy(path).c_str()) != FALSE; }

}  // namespace ql::win32
