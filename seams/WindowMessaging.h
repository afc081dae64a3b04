#pragma once
// Finding other programs' windows and posting to them.

#include <cstdint>
#include <string_view>

namespace ql {

using WindowHandle = std::uintptr_t;  // 0: no window
constexpr WindowHandle kNoWindow = 0;

class WindowMessaging {
public:
    virtual ~WindowMessaging() = default;
    // First top-level window with exactly this title, of any class.
    virtual WindowHandle FindTopLevelWindow(std::u16string_view title) = 0;
    // First direct child of parent with exactly this window class, of any title.
    virtual WindowHandle FindChildByClass(WindowHandle parent, std::u16string_view className) = 0;
    // PostMessageW: true when the message was placed in the window's queue. (Not named
    // PostMessage, which windows.h defines as a macro.)
    virtual bool Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace ql
