// A hidden top-level window that appends every WM_DISPLAYCHANGE it receives to a log file as
// one JSON line (time, colour depth, width, height), so a test can see the display-change
// messages that reach the desktop's windows.
//
//   DisplayWatch.exe LOGFILE

#include <windows.h>

#include <cstdio>

#include "Json.h"

namespace {

FILE* logFile = nullptr;

void WriteLine(const e2e::Json& json) {
    std::fputs(json.Text().c_str(), logFile);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DISPLAYCHANGE) {
        e2e::Json json;
        json.BeginObject().Key("event").Value("displaychange").Key("t").Value(e2e::UnixMilliseconds());
        json.Key("bits").Value(static_cast<long long>(wParam));
        json.Key("width").Value(static_cast<long long>(LOWORD(lParam)));
        json.Key("height").Value(static_cast<long long>(HIWORD(lParam)));
        WriteLine(json.EndObject());
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (__argc < 2) return 2;
    logFile = _wfopen(__wargv[1], L"ab");
    if (!logFile) return 3;

    WNDCLASSW watchClass{};
    watchClass.lpfnWndProc = WatchProc;
    watchClass.hInstance = instance;
    watchClass.lpszClassName = L"E2EDisplayWatch";
    RegisterClassW(&watchClass);
    // Broadcasts reach hidden top-level windows too; a message-only window would get none.
    if (!CreateWindowExW(0, watchClass.lpszClassName, L"Display watch", WS_OVERLAPPED, 0, 0, 10, 10,
                         nullptr, nullptr, instance, nullptr)) {
        return 4;
    }
    e2e::Json ready;
    WriteLine(ready.BeginObject().Key("event").Value("ready").Key("t").Value(e2e::UnixMilliseconds()).EndObject());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    std::fclose(logFile);
    return 0;
}
