#pragma once
#include <windows.h>

#include "seams/Sleeper.h"

namespace ql::win32 {

// Pauses the calling thread with Sleep.
class Win32Sleeper final : public Sleeper {
public:
    void SleepMs(std::uint32_t milliseconds) override { Sleep(milliseconds); }
};

}  // namespace ql::win32
