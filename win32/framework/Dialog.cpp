#include "win32/framework/Dialog.h"

#include "win32/framework/WinApp.h"

namespace {
bool IsControlColourMessage(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// The messages whose result a dialog procedure returns itself instead of in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
    return IsControlColourMessage(message) || message == WM_QUERYDRAGICON || message == WM_COMPAREITEM ||
           message == WM_VKEYTOITEM || message == WM_CHARTOITEM;
}
}  // namespace

const MessageMapEntry CDialog::messageEntries[] = {
    OnCommandEntry<CDialog, &CDialog::OnOK>(IDOK),
    OnCommandEntry<CDialog, &CDialog::OnCancel>(IDCANCEL),
};
const MessageMap CDialog::messageMap = MakeMessageMap(nullptr, messageEntries);

CDialog::CDialog(UINT templateId, CDialog* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::~CDialog() {
    if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
}

const MessageMap* CDialog::GetMessageMap() const { return &messageMap; }

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* message) { return IsDialogMessageW(m_hWnd, message); }

HBRUSH CDialog::OnCtlColor(HDC, HWND, UINT) {
    Default();
    return nullptr;
}

void CDialog::OnSysCommand(UINT, LPARAM) { Default(); }

void CDialog::EndDialog(int result) {
    m_endRequested = true;
    m_result = result;
    // Wakes the modal loop if it is waiting for a message.
    if (m_hWnd != nullptr) PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

HWND CDialog::ModalOwner() const {
    if (m_parent != nullptr) return m_parent->m_hWnd;
    const CWinApp* app = CWinApp::Current();
    if (app == nullptr || app->m_pMainWnd == nullptr || app->m_pMainWnd == this) return nullptr;
    return app->m_pMainWnd->m_hWnd;
}

INT_PTR CDialog::DoModal() {
    m_endRequested = false;
    m_result = 0;
    const HWND owner = ModalOwner();
    const HWND window = CreateDialogParamW(ResourceModule(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                                           reinterpret_cast<LPARAM>(this));
    if (window == nullptr) return -1;

    // As the platform's modal dialogs do: the owner takes no input while the dialog runs.
    const bool ownerWasEnabled = owner != nullptr && !EnableWindow(owner, FALSE);
    if (!m_endRequested) {
        if (!IsWindowVisible(window)) ShowWindow(window, SW_SHOWNORMAL);
        RunModalLoop();
    }
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
        const bool forDialog = message.hwnd == m_hWnd || IsChild(m_hWnd, message.hwnd);
        if (forDialog && PreTranslateMessage(&message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

const MessageMapEntry* CDialog::FindEntry(UINT message, WPARAM wParam) const {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry* entry = map->entries; entry != map->entriesEnd; ++entry) {
            if (message < entry->message || message > entry->lastMessage) continue;
            if (message == WM_COMMAND) {
                const bool control = entry->id == kAnyControl || entry->id == LOWORD(wParam);
                if (entry->code != HIWORD(wParam) || !control) continue;
            }
            return entry;
        }
    }
    return nullptr;
}

bool CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const MessageMapEntry* entry = FindEntry(message, wParam);
    if (entry == nullptr) return false;
    // A handler may run a nested loop (About box, a launch) that dispatches to this dialog
    // again, so the outer message keeps its own default request.
    const bool outerDefaultRequested = m_defaultRequested;
    m_defaultRequested = false;
    result = entry->call(*this, message, wParam, lParam);
    const bool handled = !m_defaultRequested;
    m_defaultRequested = outerDefaultRequested;
    return handled;
}

void CDialog::OnDestroyed() {
    SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
    m_hWnd = nullptr;
    CWinApp* app = CWinApp::Current();
    if (app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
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
    if (dialog == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        dialog->OnDestroyed();
        return FALSE;
    }
    LRESULT result = 0;
    if (!dialog->Dispatch(message, wParam, lParam, result)) return FALSE;
    if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}
