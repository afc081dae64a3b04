#include "win32/ui/QLauncherDlg.h"

#include <objbase.h>

#include "launch/CompanionNotifier.h"
#include "res/Resource.h"
#include "ui/ClickFilter.h"
#include "ui/CutReadingTrace.h"
#include "ui/EntryControls.h"
#include "ui/EntryRefresh.h"
#include "ui/MenuPictures.h"
#include "win32/ui/AboutDlg.h"

static_assert(IDC_CLOSE_BUTTON == IDCANCEL, "Close ends the window as Esc and the close box do");

CQLauncherDlg::CQLauncherDlg(HINSTANCE module, std::u16string_view commandTail)
    : CDialog(module, IDD_QLAUNCHER_DIALOG), m_reading(commandTail, m_platform.configFiles()) {
    m_picturesAhead.Start(ql::MenuPictures(m_reading));
}

BOOL CQLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AddAboutItem();
    m_look.GiveIcon(m_hWnd, module());
    InitLauncher();
    // The rest runs after a missing file too: the window has been asked to end, yet it still
    // shows, notifies the companion and waits before it ends.

    // Dialog windows report double-clicks only when their class asks for them.
    SetClassLongW(m_hWnd, GCL_STYLE, GetClassLongW(m_hWnd, GCL_STYLE) | CS_DBLCLKS);
    ShowWindow(m_hWnd, SW_RESTORE);
    ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
    SetActiveWindow(m_hWnd);
    SetForegroundWindow(m_hWnd);
    ql::NotifyCompanion(m_platform.windows(), m_platform.sleeper());
    return TRUE;  // the focus goes to the first tab stop, the Close button
}

void CQLauncherDlg::AddAboutItem() {
    const HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (systemMenu == nullptr) return;
    wchar_t text[64];
    if (LoadStringW(module(), IDS_ABOUTBOX, text, 64) <= 0) return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
}

void CQLauncherDlg::InitLauncher() {
    CoInitialize(nullptr);
    // The menu as read before the window was made, shown now as if it were read into the window.
    const std::optional<ql::ReadEndEvent>& end = m_reading.ShowTo(m_view, m_entries, m_config);
    if (end) {
        ql::TraceCutReading(end, m_platform.trace());
    } else {
        // The file did not open: the reader reported it with the path it took, and read nothing
        // else. The window's view leaves the report to this.
        ql::ReactToMissingConfiguration(m_config.configPath.view(), m_platform.controls(), m_platform.windows(),
                                        m_platform.sleeper());
    }
    // The window paints with the colour the reader chose; after a missing file, with the platform's.
    m_look.MakeBackgroundBrush();
    ql::RefreshEntries(m_entries, m_platform.files(), m_platform.controls());
}

BOOL CQLauncherDlg::PreTranslateMessage(MSG* message) {
    if (ql::IsSwallowedClick(message->message, GetDlgCtrlID(message->hwnd))) return TRUE;
    return CDialog::PreTranslateMessage(message);
}

bool CQLauncherDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_SYSCOMMAND: return OnSysCommand(static_cast<UINT>(wParam));
        case WM_PAINT: return OnPaint();
        case WM_QUERYDRAGICON: result = reinterpret_cast<LRESULT>(m_look.icon()); return true;
        default:
            return m_look.AnswerControlColour(message, wParam, result) ||
                   CDialog::OnMessage(message, wParam, lParam, result);
    }
}

bool CQLauncherDlg::OnCommand(UINT code, int id) {
    // Every entry button: the handler finds the entry by the button.
    if (code == BN_DOUBLECLICKED) return OnButtonDoubleClicked(id);
    return CDialog::OnCommand(code, id);
}

bool CQLauncherDlg::OnSysCommand(UINT id) {
    const UINT command = id & 0xFFF0;
    if (command == IDM_ABOUTBOX) {
        CAboutDlg about(module());
        about.DoModal(m_hWnd);
        return true;
    }
    if (command == SC_RESTORE) {
        // A restored launcher is always shown maximised.
        ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
        return true;
    }
    return false;
}

// A minimised window draws its icon in the middle; otherwise the platform paints.
bool CQLauncherDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) return false;
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(m_hWnd, &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, m_look.icon());
    EndPaint(m_hWnd, &paint);
    return true;
}

bool CQLauncherDlg::OnButtonDoubleClicked(int controlId) {
    const int entryIndex = ql::EntryIndexForButton(controlId);
    if (entryIndex < 0) return false;  // not an entry button
    ql::LaunchTrace trace = m_platform.StartTrace(entryIndex);
    ql::LaunchSeams launch = m_platform.ForLaunch(trace);
    ql::OnEntryDoubleClicked(launch, m_entries, entryIndex);
    return true;
}
