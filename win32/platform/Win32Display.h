#pragma once
#include "seams/Display.h"

namespace ql::win32 {

// Display devices and modes with user32; the mode record is the whole DEVMODEW.
class Win32Display final : public Display {
public:
    bool GetDevice(std::uint32_t index, DisplayDevice& device) override;
    bool ReadCurrentMode(std::u16string_view deviceName, DisplayMode& mode) override;
    std::int32_t ChangeMode(std::u16string_view deviceName, const DisplayMode& mode, ModeChange change) override;
    void BroadcastDisplayChange(std::uintptr_t wParam, std::intptr_t lParam) override;
};

}  // namespace ql::win32
