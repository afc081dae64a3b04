// Watches a launch from outside and appends what it sees to a log file, one JSON line each:
//   - every WM_DISPLAYCHANGE that reaches its hidden top-level window (colour depth, size);
//   - every change of the launcher window's state (exists, visible, minimised, maximised,
//     foreground), polled every POLL_MS milliseconds (default 5),
// each with the time it was seen, so a test or benchmark can order and time the steps.
//
//   LaunchWatch.exe LOGFILE [POLL_MS]

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "Json.h"
#include "WindowDescription.h"

namespace {

FILE* logFile = nullptr;

void WriteLine(const e2e::Json& json) {
    std::fputs(json.Text().c_str(), logFile);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

e2e::Json& BeginEvent(e2e::Json& json, const char* event) {
    return json.BeginObject().Key("event").Value(event).Key("t").Value(e2e::UnixMilliseconds());
}

struct LauncherState {
    bool exists = false, visible = false, minimised = false, maximised = false, foreground = false;
    bool operator!=(const LauncherState& other) const {
        return exists != other.exists || visible != other.visible || minimised != other.minimised ||
               maximised != other.maximised || foreground != other.foreground;
    }
};

LauncherState ReadLauncher() {
    LauncherState state;
    HWND launcher = e2e::FindLauncherWindow();
    if (!launcher) return state;
    state.exists = true;
    state.visible = IsWindowVisible(launcher) != FALSE;
    state.minimised = IsIconic(launcher) != FALSE;
    state.maximised = IsZoomed(launcher) != FALSE;
    state.foreground = GetForegroundWindow() == launcher;
    return state;
}

void LogLauncher(const LauncherState& state) {
    e2e::Json json;
    BeginEvent(json, "launcher");
    json.Key("exists").Value(state.exists).Key("visible").Value(state.visible);
    json.Key("minimised").Value(state.minimised).Key("maximised").Value(state.maximised);
    json.Key("foreground").Value(state.foreground);
    WriteLine(json.EndObject());
}

LRESULT CALLBACK WatchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DISPLAYCHANGE) {
        e2e::Json json;
        BeginEvent(json, "displaychange").Key("bits").Value(static_cast<long long>(wParam));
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
    const DWORD pollMs = __argc > 2 ? static_cast<DWORD>(std::wcstoul(__wargv[2], nullptr, 10)) : 5;

    WNDCLASSW watchClass{};
    watchClass.lpfnWndProc = WatchProc;
    watchClass.hInstance = instance;
    watchClass.lpszClassName = L"E2ELaunchWatch";
    RegisterClassW(&watchClass);
    // Broadcasts reach hidden top-level windows too; a message-only window would get none.
    if (!CreateWindowExW(0, watchClass.lpszClassName, L"Launch watch", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                         instance, nullptr)) {
        return 4;
    }
    e2e::Json ready;
    WriteLine(BeginEvent(ready, "ready").EndObject());

    LauncherState last;
    LogLauncher(last);
    for (;;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, pollMs, QS_ALLINPUT);
        const LauncherState now = ReadLauncher();
        if (now != last) {
            LogLauncher(now);
            last = now;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                std::fclose(logFile);
                return 0;
            }
            DispatchMessageW(&message);
        }
    }
}
