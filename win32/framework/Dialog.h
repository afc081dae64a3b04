#pragma once
// CDialog: a dialog window from a resource template, run modally by our own message loop so
// that PreTranslateMessage sees every message for the dialog before it is dispatched.

#include <windows.h>

#include "win32/framework/MessageMap.h"

class CDialog {
public:
    // A dialog of template templateId; with no parent the application's main window owns it.
    explicit CDialog(UINT templateId, CDialog* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // DoModal: creates the window, runs the modal loop until EndDialog, destroys the window and
    // returns the end result; -1 when the window cannot be created.
    INT_PTR DoModal();

    // CreateIndirect: creates the window modeless from a template in memory
    // (CreateDialogIndirectParamW), with module's resources, below parent; false when it cannot
    // be created. The window stays until this object goes.
    bool CreateIndirect(const DLGTEMPLATE* dialogTemplate, HINSTANCE module, HWND parent);

    // EndDialog: asks the modal loop to end with this result (also from inside OnInitDialog).
    void EndDialog(int result);

    // GetDlgItem: the child control with this id, or null.
    HWND GetDlgItem(int controlId) const { return ::GetDlgItem(m_hWnd, controlId); }

    // The dialog's window while it exists.
    HWND m_hWnd = nullptr;

protected:
    // WM_INITDIALOG; true lets the platform give the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    // IDOK command: ends the dialog with IDOK.
    virtual void OnOK();
    // IDCANCEL command (also Esc and the close request): ends the dialog with IDCANCEL.
    virtual void OnCancel();
    // Sees each queued message for the dialog or a control; true swallows it. The default
    // does the platform's dialog keyboard navigation (IsDialogMessageW).
    virtual BOOL PreTranslateMessage(MSG* message);
    // The class's message table.
    virtual const MessageMap* GetMessageMap() const;

    // Leaves the message being handled to the platform's dialog handling (DefDlgProc).
    void Default() { m_defaultRequested = true; }
    // WM_CTLCOLOR default: the platform's colours.
    HBRUSH OnCtlColor(HDC dc, HWND window, UINT kind);
    // WM_PAINT default: the platform's painting.
    void OnPaint() { Default(); }
    // WM_SYSCOMMAND default: the platform's handling (minimise, move, close ...).
    void OnSysCommand(UINT id, LPARAM lParam);

    // The framework's dialog table (IDOK, IDCANCEL); derived tables name it as their base.
    static const MessageMap messageMap;

private:
    static const MessageMapEntry messageEntries[];
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    const MessageMapEntry* FindEntry(UINT message, WPARAM wParam) const;
    void RunModalLoop();
    HWND ModalOwner() const;
    void OnDestroyed();

    UINT m_templateId;
    CDialog* m_parent;
    bool m_endRequested = false;
    bool m_defaultRequested = false;
    INT_PTR m_result = 0;
};
