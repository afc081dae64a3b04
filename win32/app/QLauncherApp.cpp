#include "win32/app/QLauncherApp.h"

#include <commctrl.h>

#include "res/Resource.h"
#include "win32/platform/PicturesDecodedAhead.h"
#include "win32/ui/QLauncherDlg.h"

bool CQLauncherApp::InitInstance() {
    // The title the resource script gives the launcher window marks a running launcher.
    wchar_t title[128];
    if (LoadStringW(ResourceModule(), IDS_LAUNCHER_TITLE, title, 128) > 0 &&
        FindWindowExW(nullptr, nullptr, nullptr, title) != nullptr) {
        return false;
    }
    // GDI+ loads and decodes the menu's pictures while the window is made.
    ql::win32::StartDecodingMenuPictures(CommandTail());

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
