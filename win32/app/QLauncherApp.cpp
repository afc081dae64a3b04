#include "win32/app/QLauncherApp.h"

#include <commctrl.h>

#include "win32/ui/QLauncherDlg.h"

namespace {
// The launcher window's title marks a running launcher.
constexpr wchar_t kLauncherTitle[] = L"Quorrin Launcher";
}  // namespace

bool CQLauncherApp::InitInstance() {
    if (FindWindowExW(nullptr, nullptr, nullptr, kLauncherTitle) != nullptr) return false;

    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();

    CQLauncherDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // Destroying the window clears the reference; this covers a window that never existed.
    if (m_pMainWnd == &dialog) m_pMainWnd = nullptr;
    // All the work is done: no message loop, the process ends.
    return false;
}

CQLauncherApp theApp;
