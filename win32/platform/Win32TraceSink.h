#pragma once
// Trace lines go to the debug output: a debugger or a debug-output viewer shows them,
// and nothing is written to any file. Wine 8 prints each one on its standard error with
// WINEDEBUG=warn+seh as: <thread>:warn:seh:OutputDebugStringA "<line, C-escaped>"
#include <windows.h>

#include "seams/TraceSink.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

class Win32TraceSink final : public TraceSink {
public:
    void Write(std::u16string_view line) override { OutputDebugStringW(WideCopy(line).c_str()); }
};

}  // namespace ql::win32
