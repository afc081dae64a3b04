#pragma once
// Launch trace lines go to the debug output: a debugger or a debug-output viewer shows them,
// and nothing is written to any file. Wine 8 prints each one on its standard error with
// WINEDEBUG=warn+seh as: <thread>:warn:seh:OutputDebugStringA "<line, C-escaped>"
#include <windows.h>

#include "launch/LaunchTrace.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

class Win32DebugOutput final : public TraceSink {
public:
    void Write(std::u16string_view line) override { OutputDebugStringW(WideCopy(line).c_str()); }
};

// Milliseconds since the system started; wraps after 49.7 days, which the trace allows for.
class Win32TickClock final : public Clock {
public:
    std::uint32_t NowMs() override { return GetTickCount(); }
};

}  // namespace ql::win32
