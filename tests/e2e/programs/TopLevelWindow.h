#pragma once
// A plain top-level window of a class of its own, for the test programs: closing it ends the
// program's message loop.

#include <windows.h>

namespace e2e {

inline LRESULT CALLBACK QuitOnDestroyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Registers className (once per program) and creates the window, not yet shown; null on failure.
inline HWND CreateTopLevelWindow(HINSTANCE instance, const wchar_t* className, const wchar_t* title,
                                 const RECT& place) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = QuitOnDestroyProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, place.left, place.top, place.right - place.left,
                           place.bottom - place.top, nullptr, nullptr, instance, nullptr);
}

}  // namespace e2e
