#include "win32/framework/WinApp.h"

#include <utility>


namespace {
CWinApp* g_application = nullptr;
HINSTANCE g_resourceModule = nullptr;
}  // namespace

CWinApp::CWinApp() { g_application = this; }

CWinApp::~CWinApp() {
    if (g_application == this) g_application = nullptr;
}

CWinApp* CWinApp::Current() { return g_application; }

bool CWinApp::InitInstance() { return true; }

HICON CWinApp::LoadIconResource(UINT id) const { return LoadIconW(m_hInstance, MAKEINTRESOURCEW(id)); }

HINSTANCE ResourceModule() { return g_resourceModule; }

int RunApplication(HINSTANCE instance, std::u16string commandTail) {
    // Keep the system's critical-error and file-not-found boxes away from this process, for
    // example while the launcher looks for files on a drive that is not ready.
    SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);

    g_resourceModule = instance;
    CWinApp* app = CWinApp::Current();
    if (app == nullptr) return 0;
    app->m_hInstance = instance;
    app->m_commandTail = std::move(commandTail);

    // The launcher does all its work inside InitInstance and returns false, so no message loop
    // runs here and the process ends with 0.
    app->InitInstance();
    return 0;
}
