// A plain top-level window with any title, of a class of its own, until it is closed. Tests
// use it to stand in for another program's window (the single-instance rule looks at titles).
//
//   TitledWindow.exe TITLE [--hidden | --minimised]

#include <windows.h>

#include <cwchar>

namespace {

LRESULT CALLBACK TitledProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (__argc < 2) return 2;
    int show = SW_SHOWNORMAL;
    if (__argc > 2 && std::wcscmp(__wargv[2], L"--hidden") == 0) show = SW_HIDE;
    if (__argc > 2 && std::wcscmp(__wargv[2], L"--minimised") == 0) show = SW_SHOWMINNOACTIVE;

    WNDCLASSW titledClass{};
    titledClass.lpfnWndProc = TitledProc;
    titledClass.hInstance = instance;
    titledClass.lpszClassName = L"E2ETitledWindow";
    RegisterClassW(&titledClass);
    HWND window = CreateWindowExW(0, titledClass.lpszClassName, __wargv[1], WS_OVERLAPPEDWINDOW, 600, 600,
                                  300, 120, nullptr, nullptr, instance, nullptr);
    if (!window) return 3;
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
