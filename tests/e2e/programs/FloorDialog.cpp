// The floor of the start-up benchmark: the least a dialog-based launcher has to do. One
// dialog from a template, shown maximised and in front, ended by Close or Esc; it reads no
// file and notifies no one.

#include <windows.h>

#include "FloorDialogIds.h"

namespace {

INT_PTR CALLBACK FloorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        ShowWindow(dialog, SW_SHOWMAXIMIZED);
        SetForegroundWindow(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(kFloorDialogId), nullptr, FloorProc, 0));
}
