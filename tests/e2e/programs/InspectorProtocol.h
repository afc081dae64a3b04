#pragma once
// How the inspector asks its hook inside the launcher's thread for what only that process can
// read (control images, the system menu): it posts the registered query message to the
// launcher window with its own reply window in wParam; the hook answers with WM_COPYDATA.

#include <windows.h>

namespace e2e {

constexpr wchar_t kInspectorQueryName[] = L"QLauncherE2EInspectorQuery";
constexpr ULONG_PTR kInspectorReplyTag = 0x51AE2E;

// Exported by InspectorHook.dll: hooks the thread's message retrieval (WH_GETMESSAGE).
using InstallInspectorHookFn = HHOOK (*)(DWORD threadId);
constexpr char kInstallInspectorHookName[] = "InstallInspectorHook";

}  // namespace e2e
