#include "win32/ui/QLauncherDlg.h"

#include <objbase.h>

#include "config/ConfigurationReader.h"
#include "launch/CompanionNotifier.h"
#include "res/Resource.h"
#include "ui/ClickFilter.h"
#include "ui/CutReadingTrace.h"
#include "ui/EntryControls.h"
#include "ui/EntryRefresh.h"
#include "win32/framework/WinApp.h"
#include "win32/platform/LauncherColours.h"
#include "win32/ui/AboutDlg.h"

const MessageMapEntry CQLauncherDlg::messageEntries[] = {
    OnSysCommandEntry<CQLauncherDlg, &CQLauncherDlg::OnSysCommand>(),
    OnPaintEntry<CQLauncherDlg, &CQLauncherDlg::OnPaint>(),
    OnQueryDragIconEntry<CQLauncherDlg, &CQLauncherDlg::OnQueryDragIcon>(),
    OnCtlColorEntry<CQLauncherDlg, &CQLauncherDlg::OnCtlColor>(),
    // Every entry button: the handler finds the entry by the button.
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnButtonDoubleClicked>(BN_DOUBLECLICKED, kAnyControl),
};
static_assert(IDC_CLOSE_BUTTON == IDCANCEL, "Close ends the window as Esc and the close box do");

const MessageMap CQLauncherDlg::messageMap = MakeMessageMap(&CDialog::messageMap, messageEntries);

CQLauncherDlg::CQLauncherDlg(CDialog* parent)
    : CDialog(IDD_QLAUNCHER_DIALOG, parent), m_windowIcon(CWinApp::Current()->LoadIconResource(IDR_MAINFRAME)) {}

const MessageMap* CQLauncherDlg::GetMessageMap() const { return &messageMap; }

BOOL CQLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AddAboutItem();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_windowIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_windowIcon));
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
    if (LoadStringW(ResourceModule(), IDS_ABOUTBOX, text, 64) <= 0) return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, text);
}

void CQLauncherDlg::InitLauncher() {
    CoInitialize(nullptr);
    ql::TraceCutReading(
        ql::LoadConfiguration(CWinApp::Current()->CommandTail(), m_view, m_platform, m_entries, m_config),
        m_platform.trace());
    ql::RefreshEntries(m_entries, m_platform.files(), m_platform.controls());
}

BOOL CQLauncherDlg::PreTranslateMessage(MSG* message) {
    if (ql::IsSwallowedClick(message->message, GetDlgCtrlID(message->hwnd))) return TRUE;
    return CDialog::PreTranslateMessage(message);
}

void CQLauncherDlg::OnSysCommand(UINT id, LPARAM lParam) {
    const UINT command = id & 0xFFF0;
    if (command == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if (command == SC_RESTORE) {
        // A restored launcher is always shown maximised.
        ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
    } else {
        CDialog::OnSysCommand(id, lParam);
    }
}

void CQLauncherDlg::OnPaint() {
    if (!IsIconic(m_hWnd)) {
        CDialog::OnPaint();
        return;
    }
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(m_hWnd, &paint);
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(m_hWnd, &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, m_windowIcon);
    EndPaint(m_hWnd, &paint);
}

HCURSOR CQLauncherDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_windowIcon); }

HBRUSH CQLauncherDlg::OnCtlColor(HDC dc, HWND window, UINT kind) {
    const HBRUSH brush = ql::win32::LauncherControlColour(dc, kind, m_platform.BackgroundBrush());
    return brush != nullptr ? brush : CDialog::OnCtlColor(dc, window, kind);
}

void CQLauncherDlg::OnButtonDoubleClicked(int controlId) {
    const int entryIndex = ql::EntryIndexForButton(controlId);
    if (entryIndex < 0) return Default();  // not an entry button
    ql::LaunchTrace trace = m_platform.StartTrace(entryIndex);
    ql::LaunchSeams launch = m_platform.ForLaunch(trace);
    ql::OnEntryDoubleClicked(launch, m_entries, entryIndex);
}
