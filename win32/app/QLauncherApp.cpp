#include "win32/app/QLauncherApp.h"

#include <commctrl.h>

#include "res/Resource.h"
#include "win32/ui/QLauncherDlg.h"

void CQLauncherApp::InitInstance() {
    // Keep the system's critical-error and file-not-found boxes away from this process, for
    // example while the launcher looks for files on a drive that is not ready.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);

    // The menu is read once, here, and GDI+ loads and decodes its pictures while the window is
    // made. Begun before the check for a running launcher, whose first window call waits for
    // the display's set-up: a second launcher ends with the decoding unfinished, and nothing of
    // the reading shows.
    CQLauncherDlg dialog(m_instance, m_commandTail);

    // The title the resource script gives the launcher window marks a running launcher.
    wchar_t title[128];
    if (LoadStringW(m_instance, IDS_LAUNCHER_TITLE, title, 128) > 0 &&
        FindWindowExW(nullptr, nullptr, nullptr, title) != nullptr) {
        return;
    }
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);

    dialog.DoModal();
}
