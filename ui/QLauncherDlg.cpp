/*
 * Runs the launcher's main window, from filling its controls to starting entries. While the dialog
 * initialises, LoadConfiguration receives the dialog itself, whose small setter methods pass
 * texts, pictures and the colour on to the controls or the brush. The entries kept in m_entries
 * then serve both RefreshEntries and the double-click handler. Window messages reach the handlers
 * through the message map, and what a handler doesn't treat specially goes on to CDialog.
 */
#include "ui/QLauncherDlg.h"

#include <objbase.h>

#include <string>

#include "config/ConfigurationReader.h"
#include "framework/WinApp.h"
#include "launch/CompanionNotifier.h"
#include "platform/WideText.h"
#include "platform/Win32ConfigFile.h"
#include "platform/Win32Launch.h"
#include "res/Resource.h"
#include "ui/AboutDlg.h"
#include "ui/ClickFilter.h"
#include "ui/EntryImages.h"
#include "ui/EntryTitle.h"
#include "ui/MissingConfiguration.h"

// All eight entry buttons share one handler, which tells them apart by the control id it receives.
// A further button needs a line here as well as an id that EntryIndexForButton can map.
const MessageMapEntry CQLauncherDlg::messageEntries[] = {
    OnSysCommandEntry<CQLauncherDlg, &CQLauncherDlg::OnSysCommand>(),
    OnPaintEntry<CQLauncherDlg, &CQLauncherDlg::OnPaint>(),
    OnQueryDragIconEntry<CQLauncherDlg, &CQLauncherDlg::OnQueryDragIcon>(),
    OnCtlColorEntry<CQLauncherDlg, &CQLauncherDlg::OnCtlColor>(),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY0_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY1_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY2_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY3_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY4_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY5_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY6_BUTTON),
    OnControlEntry<CQLauncherDlg, &CQLauncherDlg::OnEntryDoubleClicked>(BN_DOUBLECLICKED, IDC_ENTRY7_BUTTON),
};
const MessageMap CQLauncherDlg::messageMap = MakeMessageMap(&CDialog::messageMap, messageEntries);

// The icon comes from the current application object, so that object must exist before the dialog
// is constructed.
CQLauncherDlg::CQLauncherDlg(CDialog* parent)
    : CDialog(IDD_QLAUNCHER_DIALOG, parent), m_windowIcon(CWinApp::Current()->LoadIconResource(IDR_MAINFRAME)) {}

const MessageMap* CQLauncherDlg::GetMessageMap() const { return &messageMap; }

// The base call comes first, and the configuration is loaded before the window is shown maximised,
// so the user sees filled controls. The companion is notified last, once the launcher has been
// brought to the front.
BOOL CQLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AddAboutItem();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_windowIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_windowIcon));
    InitLauncher();
    // Dialog windows report double-clicks only when their class asks for them.
    SetClassLongW(m_hWnd, GCL_STYLE, GetClassLongW(m_hWnd, GCL_STYLE) | CS_DBLCLKS);
    ShowWindow(m_hWnd, SW_RESTORE);
    ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
    SetActiveWindow(m_hWnd);
    SetForegroundWindow(m_hWnd);
    ql::NotifyCompanion(m_windowApi, m_sleeper);
    return TRUE;  // the focus goes to the first tab stop, the Close button
}

void CQLauncherDlg::AddAboutItem() {
    // FALSE asks for this window's own copy of the system menu, so the additions don't affect
    // other windows. The result is null when the window has no such menu.
    const HMENU systemMenu = GetSystemMenu(m_hWnd, FALSE);
    if (systemMenu == nullptr) return;
    // With no buffer, LoadStringW hands out the resource text itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(ResourceModule(), IDS_ABOUTBOX, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0) return;
    AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
    // Resource strings are stored by length and need not end in a zero, so the text is copied into
    // a wstring before AppendMenuW reads it.
    AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, std::wstring(text, static_cast<std::size_t>(length)).c_str());
}

void CQLauncherDlg::InitLauncher() {
    CoInitialize(nullptr);
    // The entries must be loaded before RefreshEntries runs, since it works on the same m_entries.
    ql::LoadConfiguration(ql::win32::AsUtf16(CWinApp::Current()->CommandTail()), *this, *this, m_entries, m_config);
    RefreshEntries();
}

void CQLauncherDlg::RefreshEntries() { ql::RefreshEntries(m_entries, m_files, m_controls); }

BOOL CQLauncherDlg::PreTranslateMessage(MSG* message) {
    // The message still carries the handle of the control it is meant for, so a click can be
    // stopped before the button sees it. TRUE reports the message as handled.
    if (ql::IsSwallowedClick(message->message, GetDlgCtrlID(message->hwnd))) return TRUE;
    return CDialog::PreTranslateMessage(message);
}

void CQLauncherDlg::OnSysCommand(UINT id, LPARAM lParam) {
    // Windows uses the low four bits of a system command internally: a double-click on the title
    // bar of a maximised window sends 0xF122, which masks to SC_RESTORE, 0xF120. IDM_ABOUTBOX must
    // therefore have those bits clear to match.
    const UINT command = id & 0xFFF0;
    if (command == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
    } else if (command == SC_RESTORE) {
        // A restored launcher is always shown maximised.
        ShowWindow(m_hWnd, SW_SHOWMAXIMIZED);
    } else {
        // The base class gets the unmasked id, with the low bits still in place.
        CDialog::OnSysCommand(id, lParam);
    }
}

void CQLauncherDlg::OnPaint() {
    // Only the minimised window is drawn here; the normal one is left to CDialog, which must run
    // before any BeginPaint, as that call would use up the update region.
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
    // Centres the icon, rounding an odd remainder up: a client width of 37 with a 32-pixel icon
    // gives (37 - 32 + 1) / 2 = 3.
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, m_windowIcon);
    EndPaint(m_hWnd, &paint);
}

// Windows treats icon and cursor handles alike, so the window icon can be returned for dragging.
HCURSOR CQLauncherDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_windowIcon); }

HBRUSH CQLauncherDlg::OnCtlColor(HDC dc, HWND window, UINT kind) {
    if (kind == CTLCOLOR_DLG || kind == CTLCOLOR_STATIC) {
        // Labels are drawn straight onto the configured colour. Without a brush (the file
        // could not be read) the platform's colours stay.
        SetBkMode(dc, TRANSPARENT);
        // The member keeps ownership: Windows paints with the returned brush but doesn't delete
        // it, so it must live as long as the window paints.
        return m_backgroundBrush.GetSafeHandle();
    }
    return CDialog::OnCtlColor(dc, window, kind);
}

void CQLauncherDlg::OnEntryDoubleClicked(int buttonId) {
    // The button id is turned into an index here, so the launch code needs no knowledge of control
    // ids.
    ql::win32::RunEntryDoubleClick(m_hWnd, ql::EntryIndexForButton(buttonId), m_entries);
}

void CQLauncherDlg::SetCaptionText(std::u16string_view text) { m_controls.SetControlText(ql::kCaptionStaticId, text); }

void CQLauncherDlg::SetCloseText(std::u16string_view text) { m_controls.SetControlText(ql::kCloseButtonId, text); }

void CQLauncherDlg::ShowCloseImage(std::u16string_view path) { ql::LoadCloseImage(path, m_controls); }

void CQLauncherDlg::ShowBannerImage(std::u16string_view path) { ql::LoadBannerImage(path, m_controls); }

void CQLauncherDlg::SetEntryTitle(std::int32_t entryIndex, std::u16string_view title) {
    ql::ShowEntryTitle(entryIndex, title, m_controls);
}

void CQLauncherDlg::ReportMissingConfiguration(std::u16string_view configPath) {
    ql::ReportMissingConfiguration(configPath, m_controls, m_windowApi, m_sleeper);
}

// The caller owns the returned source and ends its life by dropping the pointer.
std::unique_ptr<ql::ByteSource> CQLauncherDlg::OpenForReading(std::u16string_view path) {
    return ql::win32::OpenConfigFile(path);
}

void CQLauncherDlg::MakeBackgroundBrush(ql::Rgb colour) {
    // RGB puts red in the lowest byte: red 255, green 128, blue 0 becomes 0x000080FF. OnCtlColor
    // hands out this brush from then on.
    m_backgroundBrush.CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
}
