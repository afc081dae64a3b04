#pragma once
#include <windows.h>

#include "seams/LauncherShowState.h"
#include "win32/framework/Dialog.h"

namespace ql::win32 {

// The launcher window moved out of the way and back with ShowWindow and SetForegroundWindow.
class Win32LauncherShowState final : public LauncherShowState {
public:
    explicit Win32LauncherShowState(CDialog& window) : window_(window) {}
    void Minimise() override { ShowWindow(window_.m_hWnd, SW_MINIMIZE); }
    void BringToForeground() override { SetForegroundWindow(window_.m_hWnd); }
    void Restore() override { ShowWindow(window_.m_hWnd, SW_RESTORE); }
    void ShowMaximised() override { ShowWindow(window_.m_hWnd, SW_SHOWMAXIMIZED); }

private:
    CDialog& window_;  // its window exists only once the dialog runs
};

}  // namespace ql::win32
