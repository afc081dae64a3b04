// The companion program as the tests see it: a top-level window "Launch" with an Edit child.
// Every message 0x5F6 that reaches it is appended to a log file as one JSON line, together
// with the launcher window's state and controls at that moment, so a test can tell when, how
// often and in which state of the launcher it was notified.
//
//   FakeCompanion.exe LOGFILE [--watch TITLE]...
//
// With --watch it also logs each moment a visible, maximised top-level window titled TITLE
// appears (event "shown" with the title); the start-up benchmark times its programs with that.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "Json.h"
#include "TopLevelWindow.h"
#include "WindowDescription.h"

namespace {

constexpr UINT kLauncherNotify = 0x5F6;

FILE* logFile = nullptr;

void WriteLine(const e2e::Json& json) {
    std::fputs(json.Text().c_str(), logFile);
    std::fputc('\n', logFile);
    std::fflush(logFile);
}

void LogNotification(const MSG& message, HWND edit) {
    e2e::Json json;
    json.BeginObject();
    json.Key("event").Value("notify");
    json.Key("t").Value(e2e::UnixMilliseconds());
    json.Key("message").Value(static_cast<long long>(message.message));
    json.Key("wParam").Value(static_cast<long long>(message.wParam));
    json.Key("lParam").Value(static_cast<long long>(message.lParam));
    json.Key("toEdit").Value(message.hwnd == edit);
    json.Key("launcher").BeginObject();
    HWND launcher = e2e::FindLauncherWindow();
    json.Key("exists").Value(launcher != nullptr);
    if (launcher) {
        e2e::DescribeWindowState(json, launcher);
        e2e::DescribeControls(json, launcher);
    }
    json.EndObject();
    json.EndObject();
    WriteLine(json);
}

bool IsShown(const wchar_t* title) {
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title); window;
         window = FindWindowExW(nullptr, window, nullptr, title)) {
        if (IsWindowVisible(window) && IsZoomed(window)) return true;
    }
    return false;
}

void LogEvent(const char* event, const wchar_t* title) {
    e2e::Json json;
    json.BeginObject().Key("event").Value(event).Key("t").Value(e2e::UnixMilliseconds());
    if (title) json.Key("title").Value(title);
    json.EndObject();
    WriteLine(json);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (__argc < 2) return 2;
    logFile = _wfopen(__wargv[1], L"ab");
    if (!logFile) return 3;
    struct Watch {
        const wchar_t* title;
        bool shown;
    };
    std::vector<Watch> watches;
    for (int i = 2; i + 1 < __argc; i += 2) {
        if (std::wcscmp(__wargv[i], L"--watch") == 0) watches.push_back({__wargv[i + 1], false});
    }

    HWND frame = e2e::CreateTopLevelWindow(instance, L"E2ECompanionFrame", L"Launch", RECT{0, 0, 200, 80});
    HWND edit =
        CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 0, 0, 150, 20, frame, nullptr, instance, nullptr);
    if (!frame || !edit) return 4;
    LogEvent("ready", nullptr);

    for (;;) {
        // Watching polls every millisecond; otherwise the loop sleeps until a message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, watches.empty() ? INFINITE : 1, QS_ALLINPUT);
        for (Watch& watch : watches) {
            bool shown = IsShown(watch.title);
            if (shown && !watch.shown) LogEvent("shown", watch.title);
            watch.shown = shown;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                std::fclose(logFile);
                return 0;
            }
            if (message.message == kLauncherNotify) LogNotification(message, edit);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
