#pragma once
#include "seams/WindowMessaging.h"

namespace ql::win32 {

// Finding and posting to other programs' windows with user32.
class Win32WindowMessaging final : public WindowMessaging {
public:
    WindowHandle FindTopLevelWindow(std::u16string_view title) override;
    WindowHandle FindChildByClass(WindowHandle parent, std::u16string_view className) override;
    bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
};

}  // namespace ql::win32
