#pragma once
#include <windows.h>

#include "seams/Clock.h"

namespace ql::win32 {

// Milliseconds since the system started; wraps after 49.7 days, which the trace allows for.
class Win32Clock final : public Clock {
public:
    std::uint32_t NowMs() override { return GetTickCount(); }
};

}  // namespace ql::win32
