// The floor of the start-up benchmark: the least a dialog-based launcher has to do. One
// dialog from a template, shown maximised and in front, ended by Close or Esc; it reads no
// file and notifies no one. Built with QL_PLATFORM_FLOOR (PlatformFloorDialog.exe) it also
// does the platform set-up the launcher cannot skip: common controls 6 from its manifest,
// InitCommonControlsEx and CoInitialize.

#include <windows.h>
#ifdef QL_PLATFORM_FLOOR
#include <commctrl.h>
#include <objbase.h>
#endif

#include "FloorDialogIds.h"

namespace {

INT_PTR CALLBACK FloorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
#ifdef QL_PLATFORM_FLOOR
            CoInitialize(nullptr);
#endif
            ShowWindow(dialog, SW_SHOWMAXIMIZED);
            SetForegroundWindow(dialog);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
            return TRUE;
        default: return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
#ifdef QL_PLATFORM_FLOOR
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
#endif
    return static_cast<int>(DialogBoxParamW(instance, MAKEINTRESOURCEW(kFloorDialogId), nullptr, FloorProc, 0));
}
