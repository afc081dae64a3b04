#pragma once
// The application object: one per process; RunApplication starts it from the process entry.

#include <windows.h>

#include <string>

class CDialog;

class CWinApp {
public:
    // Makes this object the process's application object (AfxGetApp).
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The process's application object (AfxGetApp).
    static CWinApp* Current();

    // Application start-up; false ends the process without running a message loop.
    virtual bool InitInstance();

    // LoadIconW from the program's own resources, at the system's standard icon size.
    HICON LoadIconResource(UINT id) const;

    // m_lpCmdLine: the command line without the program's name and the blanks behind it.
    const std::u16string& CommandTail() const { return m_commandTail; }

    // m_pMainWnd: the window that owns the modal dialogs; cleared when its window is destroyed.
    CDialog* m_pMainWnd = nullptr;

private:
    friend int RunApplication(HINSTANCE instance, std::u16string commandTail);
    HINSTANCE m_hInstance = nullptr;
    std::u16string m_commandTail;
};

// AfxWinMain: error mode, command tail, InitInstance; returns the process exit code. The
// program cuts the command tail from its command line (CommandTailOf) and hands it in.
int RunApplication(HINSTANCE instance, std::u16string commandTail);

// AfxGetResourceHandle: the module that holds the templates, strings and icons.
HINSTANCE ResourceModule();
