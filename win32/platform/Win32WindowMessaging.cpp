/*
 * Finds windows by title or class and posts messages to them. A handle found by one call feeds the
 * next, and it can go stale whenever its owner destroys the window.
 */
#include "win32/platform/Win32WindowMessaging.h"

#include <windows.h>

#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {
HWND AsHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle AsHandle(HWND window) { return reinterpret_cast<WindowHandle>(window); }
}  // namespace

WindowHandle Win32WindowMessaging::FindTopLevelWindow(std::u16string_view title) {
    return AsHandle(FindWindowExW(nullptr, nullptr, nullptr, WideCopy(title).c_str()));
}

WindowHandle Win32WindowMessaging::FindChildByClass(WindowHandle parent, std::u16string_view className) {
    // Searches direct children only; a null parent would search the top-level windows instead.
    return AsHandle(FindWindowExW(AsHwnd(parent), nullptr, WideCopy(className).c_str(), nullptr));
}

bool Win32WindowMessaging::Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    // True means the message was queued, not that it was handled.
    return PostMessageW(AsHwnd(window), message, wParam, lParam) != FALSE;
}

}  // namespace ql::win32
