/*
 * DoModal creates the window and RunModalLoop pumps messages until EndDialog sets m_endRequested.
 * DialogProc ties window and object together: WM_INITDIALOG stores the object in DWLP_USER and
 * sets m_hWnd, and WM_NCDESTROY clears both. Messages in between go to OnMessage, whose default
 * path for OK and Cancel leads through OnCommand back to EndDialog.
 */
#include "win32/framework/Dialog.h"

namespace {
// The messages whose result a dialog procedure returns itself instead of in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
    const bool controlColour = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    return controlColour || message == WM_QUERYDRAGICON || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM;
}
}  // namespace

CDialog::CDialog(HINSTANCE module, UINT templateId) : m_module(module), m_templateId(templateId) {}

CDialog::~CDialog() {
    // A window still open here sends its last messages to CDialog's own OnMessage, because the
    // derived part of the object is already gone.
    if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

BOOL CDialog::OnInitDialog() { return TRUE; }

bool CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT&) {
    if (message == WM_COMMAND) return OnCommand(HIWORD(wParam), LOWORD(wParam));
    return false;
}

bool CDialog::OnCommand(UINT code, int id) {
    if (code != 0) return false;
    switch (id) {
        case IDOK: OnOK(); return true;
        case IDCANCEL: OnCancel(); return true;
        default: return false;
    }
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* message) { return IsDialogMessageW(m_hWnd, message); }

void CDialog::EndDialog(int result) {
    m_endRequested = true;
    m_result = result;
    // Wakes the modal loop if it is waiting for a message.
    if (m_hWnd != nullptr) PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

INT_PTR CDialog::DoModal(HWND owner) {
    m_endRequested = false;
    m_result = 0;
    const HWND window =
        CreateDialogParamW(m_module, MAKEINTRESOURCEW(m_templateId), owner, DialogProc, reinterpret_cast<LPARAM>(this));
    if (window == nullptr) return -1;

    // EnableWindow returns nonzero if the window was already disabled, so an owner that was
    // disabled before stays disabled afterwards.
    const bool ownerWasEnabled = owner != nullptr && !EnableWindow(owner, FALSE);
    // OnInitDialog has already run inside the create call; if it called EndDialog, the loop is
    // skipped.
    if (!m_endRequested) {
        if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNORMAL);
        RunModalLoop();
    }
    // Hide first, then enable and activate the owner, and destroy last: destroying the active
    // window while its owner is disabled could activate another program's window.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    DestroyWindow(window);
    return m_result;
}

void CDialog::RunModalLoop() {
    MSG message;
    while (!m_endRequested) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT belongs to an outer loop: leave it in the queue for that one.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // GetMessageW delivers messages for all windows of this thread; those outside the dialog
        // skip PreTranslateMessage.
        const bool forDialog = message.hwnd == m_hWnd || IsChild(m_hWnd, message.hwnd);
        if (forDialog && PreTranslateMessage(&message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void CDialog::OnDestroyed() {
    SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
    m_hWnd = nullptr;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The dialog object comes with the creation parameter and stays in the window's user data.
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        dialog->m_hWnd = window;
        return dialog->OnInitDialog();
    }
    auto* dialog = reinterpret_cast<CDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    // Messages such as WM_SETFONT arrive before WM_INITDIALOG, when no object is stored yet.
    if (dialog == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        dialog->OnDestroyed();
        return FALSE;
    }
    LRESULT result = 0;
    if (!dialog->OnMessage(message, wParam, lParam, result)) return FALSE;
    if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
    // Written last, since messages nested inside OnMessage may overwrite this slot.
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}
