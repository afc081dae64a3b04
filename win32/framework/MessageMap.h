#pragma once
// Static message tables: each dialog class lists the messages and control notifications it
// handles (message, notification code, control id -> member), and names its base class's table.

#include <windows.h>

#include <cstddef>

class CDialog;

// A row's control id that stands for every control (ids are 16 bits: none is this).
constexpr UINT kAnyControl = 0xFFFFFFFF;

// An entry handles the messages from message to lastMessage: one message, or the range of the
// control-colour messages. Handlers take the parameters by value only: any program may post any
// message number with any parameters, so none is read as a pointer.
struct MessageMapEntry {
    UINT message;
    UINT lastMessage;
    UINT code;  // notification code (WM_COMMAND only)
    UINT id;    // control id (WM_COMMAND only), or kAnyControl
    LRESULT (*call)(CDialog& target, UINT message, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
    const MessageMap* base;  // the base class's table, searched after this one; null at the root
    const MessageMapEntry* entries;
    const MessageMapEntry* entriesEnd;
};

template <std::size_t N>
constexpr MessageMap MakeMessageMap(const MessageMap* base, const MessageMapEntry (&entries)[N]) {
    return MessageMap{base, entries, entries + N};
}

// ON_WM_SYSCOMMAND: void OnSysCommand(UINT id, LPARAM lParam).
template <class T, void (T::*Member)(UINT, LPARAM)>
constexpr MessageMapEntry OnSysCommandEntry() {
    return {WM_SYSCOMMAND, WM_SYSCOMMAND, 0, 0, [](CDialog& target, UINT, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (static_cast<T&>(target).*Member)(static_cast<UINT>(wParam), lParam);
                return 0;
            }};
}

// ON_WM_PAINT: void OnPaint().
template <class T, void (T::*Member)()>
constexpr MessageMapEntry OnPaintEntry() {
    return {WM_PAINT, WM_PAINT, 0, 0, [](CDialog& target, UINT, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T&>(target).*Member)();
                return 0;
            }};
}

// ON_WM_QUERYDRAGICON: HCURSOR OnQueryDragIcon().
template <class T, HCURSOR (T::*Member)()>
constexpr MessageMapEntry OnQueryDragIconEntry() {
    return {WM_QUERYDRAGICON, WM_QUERYDRAGICON, 0, 0, [](CDialog& target, UINT, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((static_cast<T&>(target).*Member)());
            }};
}

// ON_WM_CTLCOLOR: HBRUSH OnCtlColor(HDC, HWND, UINT kind) for each of WM_CTLCOLORMSGBOX ...
// WM_CTLCOLORSTATIC, whose order gives the kind (CTLCOLOR_MSGBOX ... CTLCOLOR_STATIC).
template <class T, HBRUSH (T::*Member)(HDC, HWND, UINT)>
constexpr MessageMapEntry OnCtlColorEntry() {
    return {WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, 0, 0,
            [](CDialog& target, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                return reinterpret_cast<LRESULT>((static_cast<T&>(target).*Member)(
                    reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message - WM_CTLCOLORMSGBOX));
            }};
}

// ON_COMMAND / ON_CONTROL: WM_COMMAND with this notification code from this control id (or
// from any control, kAnyControl); the member receives the control id.
template <class T, void (T::*Member)(int)>
constexpr MessageMapEntry OnControlEntry(UINT code, UINT id) {
    return {WM_COMMAND, WM_COMMAND, code, id, [](CDialog& target, UINT, WPARAM wParam, LPARAM) -> LRESULT {
                (static_cast<T&>(target).*Member)(LOWORD(wParam));
                return 0;
            }};
}

// ON_COMMAND: the command id (WM_COMMAND with code 0, as a button click or a menu item sends it).
template <class T, void (T::*Member)()>
constexpr MessageMapEntry OnCommandEntry(UINT id) {
    return {WM_COMMAND, WM_COMMAND, 0, id, [](CDialog& target, UINT, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T&>(target).*Member)();
                return 0;
            }};
}
