#pragma once
// How the window spy asks its hook inside the launcher's thread for what only that process can
// read (control images, the system menu): it posts the registered query message to the
// launcher window with its own reply window in wParam (and lParam 1 to have every bitmap's
// pixels too); the hook answers with WM_COPYDATA.

#include <windows.h>

namespace e2e {

constexpr wchar_t kWindowSpyQueryName[] = L"QLauncherE2EWindowSpyQuery";
constexpr ULONG_PTR kWindowSpyReplyTag = 0x51AE2E;

// Exports of WindowSpyHook.dll, each HHOOK (*)(DWORD threadId) installing a hook on that thread.

// Hooks the thread's message retrieval (WH_GETMESSAGE) to answer the query.
constexpr char kInstallWindowSpyHookName[] = "InstallWindowSpyHook";

// Hooks the thread's handled window messages
// (WH_CALLWNDPROCRET) to record each time the launcher window is shown maximised, as one JSON
// line with its state and controls, in the file that the launcher's environment variable
// QL_E2E_SHOW_RECORD names. It sees states that last too short to be inspected from outside.
constexpr char kInstallShowRecorderName[] = "InstallShowRecorder";

}  // namespace e2e
