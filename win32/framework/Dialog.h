#pragma once
// CDialog: a dialog window from a resource template, run modally by our own message loop so
// that PreTranslateMessage sees every message for the dialog before it is dispatched.
// Messages reach the object through one virtual OnMessage; a class handles what it needs in a
// switch and hands the rest to its base class.

#include <windows.h>

class CDialog {
public:
    // A dialog of template templateId in module's resources.
    CDialog(HINSTANCE module, UINT templateId);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // DoModal: creates the window below owner (none: a top-level window), runs the modal loop
    // until EndDialog, destroys the window and returns the end result; -1 when the window
    // cannot be created. The owner takes no input meanwhile, as with the platform's modal dialogs.
    INT_PTR DoModal(HWND owner = nullptr);

    // CreateIndirect: creates the window modeless from a template in memory
    // (CreateDialogIndirectParamW), with module's resources, below parent; false when it cannot
    // be created. The window stays until this object goes.
    bool CreateIndirect(const DLGTEMPLATE* dialogTemplate, HINSTANCE module, HWND parent);

    // EndDialog: asks the modal loop to end with this result (also from inside OnInitDialog).
    void EndDialog(int result);

    // GetDlgItem: the child control with this id, or null.
    HWND GetDlgItem(int controlId) const { return ::GetDlgItem(m_hWnd, controlId); }

    // The module that holds the dialog's template, strings and icons.
    HINSTANCE module() const { return m_module; }

    // The dialog's window while it exists.
    HWND m_hWnd = nullptr;

protected:
    // WM_INITDIALOG; true lets the platform give the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    // Every later message of the window. True when handled, with its result (for the control
    // colours, the brush); false leaves the message to the platform's dialog handling. This
    // one hands WM_COMMAND to OnCommand. Parameters are taken by value only: any program may
    // post any message number with any parameters, so none is read as a pointer.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // WM_COMMAND with its notification code and control (or command) id; true when handled.
    // This one ends the dialog for IDOK and IDCANCEL (code 0: a click, Enter, Esc, the close box).
    virtual bool OnCommand(UINT code, int id);
    // IDOK: ends the dialog with IDOK.
    virtual void OnOK();
    // IDCANCEL: ends the dialog with IDCANCEL.
    virtual void OnCancel();
    // Sees each queued message for the dialog or a control; true swallows it. The default
    // does the platform's dialog keyboard navigation (IsDialogMessageW).
    virtual BOOL PreTranslateMessage(MSG* message);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void RunModalLoop();
    void OnDestroyed();

    HINSTANCE m_module;
    UINT m_templateId;
    bool m_endRequested = false;
    INT_PTR m_result = 0;
};
