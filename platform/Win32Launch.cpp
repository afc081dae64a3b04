#include "platform/Win32Launch.h"

namespace ql::win32 {

void RunEntryDoubleClick(HWND, int, LaunchEntries&) {}

}  // namespace ql::win32
