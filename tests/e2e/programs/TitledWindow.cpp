// A plain top-level window with any title, of a class of its own, until it is closed. Tests
// use it to stand in for another program's window (the single-instance rule looks at titles).
//
//   TitledWindow.exe TITLE [--hidden | --minimised]

#include <windows.h>

#include <cwchar>

#include "TopLevelWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (__argc < 2) return 2;
    int show = SW_SHOWNORMAL;
    if (__argc > 2 && std::wcscmp(__wargv[2], L"--hidden") == 0) show = SW_HIDE;
    if (__argc > 2 && std::wcscmp(__wargv[2], L"--minimised") == 0) show = SW_SHOWMINNOACTIVE;

    HWND window = e2e::CreateTopLevelWindow(instance, L"E2ETitledWindow", __wargv[1], RECT{600, 600, 900, 720});
    if (!window) return 3;
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
