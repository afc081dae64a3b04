#pragma once
// What a test can read about a window from another process, written as JSON members.

#include <windows.h>

#include "Json.h"

namespace e2e {

inline constexpr wchar_t kLauncherTitle[] = L"Quorrin Launcher";

// The window's own text, read without sending it a message (the owner may be busy).
inline std::wstring WindowText(HWND window) {
    wchar_t text[512] = L"";
    InternalGetWindowText(window, text, 512);
    return text;
}

inline std::wstring WindowClass(HWND window) {
    wchar_t name[256] = L"";
    GetClassNameW(window, name, 256);
    return name;
}

// Members: hwnd, title, class, visible, enabled, minimised, maximised, foreground, rect, and
// client (the client area's rectangle in the same screen coordinates as rect).
inline void DescribeWindowState(Json& json, HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    json.Key("hwnd").Value(HandleNumber(window));
    json.Key("title").Value(WindowText(window).c_str());
    json.Key("class").Value(WindowClass(window).c_str());
    json.Key("visible").Value(IsWindowVisible(window) != FALSE);
    json.Key("enabled").Value(IsWindowEnabled(window) != FALSE);
    json.Key("minimised").Value(IsIconic(window) != FALSE);
    json.Key("maximised").Value(IsZoomed(window) != FALSE);
    json.Key("foreground").Value(GetForegroundWindow() == window);
    json.Key("rect").Rect(rect);
    json.Key("client").Rect(client);
}

// Member "controls": the direct children with id, class, text, style, visibility, state, rect.
inline void DescribeControls(Json& json, HWND parent) {
    json.Key("controls").BeginArray();
    for (HWND child = FindWindowExW(parent, nullptr, nullptr, nullptr); child;
         child = FindWindowExW(parent, child, nullptr, nullptr)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        json.BeginObject();
        json.Key("id").Value(static_cast<long long>(GetDlgCtrlID(child)));
        json.Key("hwnd").Value(HandleNumber(child));
        json.Key("class").Value(WindowClass(child).c_str());
        json.Key("text").Value(WindowText(child).c_str());
        json.Key("style").Value(static_cast<long long>(static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE))));
        json.Key("visible").Value(IsWindowVisible(child) != FALSE);
        json.Key("enabled").Value(IsWindowEnabled(child) != FALSE);
        json.Key("rect").Rect(rect);
        json.EndObject();
    }
    json.EndArray();
}

// The launcher's main window: a top-level window with the launcher's title that has a Close
// button (control 2) and the banner (control 1036); the About box has the same title.
inline HWND FindLauncherWindow() {
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, kLauncherTitle); window;
         window = FindWindowExW(nullptr, window, nullptr, kLauncherTitle)) {
        if (GetDlgItem(window, 1036)) return window;
    }
    return nullptr;
}

}  // namespace e2e
