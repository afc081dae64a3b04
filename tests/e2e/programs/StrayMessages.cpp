// Posts messages that mean nothing to the launcher, as any other program on the desktop may:
// each MESSAGE,WPARAM,LPARAM (hexadecimal) goes to the launcher window and to every one of its
// controls. Prints JSON: the launcher found, the windows posted to, and each post that failed.
//
//   StrayMessages.exe MESSAGE,WPARAM,LPARAM...

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <vector>

#include "Json.h"
#include "WindowDescription.h"

namespace {

struct Stray {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

bool ParseStray(const wchar_t* text, Stray& stray) {
    unsigned long message = 0;
    unsigned long wParam = 0;
    unsigned long lParam = 0;
    if (std::swscanf(text, L"%lx,%lx,%lx", &message, &wParam, &lParam) != 3) return false;
    stray = {static_cast<UINT>(message), static_cast<WPARAM>(wParam), static_cast<LPARAM>(lParam)};
    return true;
}

BOOL CALLBACK CollectChild(HWND child, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(child);
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::vector<Stray> strays;
    for (int i = 1; i < argc; ++i) {
        Stray stray{};
        if (!ParseStray(argv[i], stray)) return 2;
        strays.push_back(stray);
    }
    const HWND launcher = e2e::FindLauncherWindow();
    std::vector<HWND> windows;
    if (launcher) {
        windows.push_back(launcher);
        EnumChildWindows(launcher, CollectChild, reinterpret_cast<LPARAM>(&windows));
    }

    e2e::Json json;
    json.BeginObject().Key("launcher").Value(launcher != nullptr);
    json.Key("windows").Value(static_cast<long long>(windows.size()));
    long long posted = 0;
    json.Key("failed").BeginArray();
    for (const Stray& stray : strays) {
        for (HWND window : windows) {
            if (PostMessageW(window, stray.message, stray.wParam, stray.lParam)) {
                ++posted;
            } else {
                json.BeginObject().Key("message").Value(static_cast<long long>(stray.message));
                json.Key("error").Value(static_cast<long long>(GetLastError())).EndObject();
            }
        }
    }
    json.EndArray().Key("posted").Value(posted).EndObject();
    std::printf("%s\n", json.Text().c_str());
    return launcher ? 0 : 1;
}
