// Reads the desktop's top-level windows from outside and prints them as one JSON object:
// state, owner, keyboard focus and controls of every visible window and of every window titled
// like the launcher. With --images it also asks a hook inside the launcher's thread for each
// control's bitmap and for the system menu (member "inproc" of the launcher window).
// With --record-shows it instead hooks the launcher's thread so that each maximised showing of
// its window is recorded (see WindowSpyProtocol.h), creates MARKER once the hook is in place,
// and waits until the launcher's process has ended (at most two minutes).
//
// With --desktop NAME it reads the windows of that virtual desktop instead of its own.
//
//   WindowSpy.exe [--desktop NAME] [--images | --pixels]   (--pixels: --images with every bitmap's pixels)
//   WindowSpy.exe --record-shows MARKER

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "WindowSpyProtocol.h"
#include "Json.h"
#include "WindowDescription.h"

namespace {

std::string reply;

LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->dwData == e2e::kWindowSpyReplyTag) reply.assign(static_cast<const char*>(data->lpData), data->cbData);
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring HookPath() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    wchar_t* slash = std::wcsrchr(path, L'\\');
    std::wstring result(path, slash ? static_cast<size_t>(slash - path + 1) : 0);
    return result + L"WindowSpyHook.dll";
}

// Installs one of the hook DLL's hooks on the launcher's thread; null on failure.
HHOOK InstallHook(HWND launcher, const char* installerName) {
    HMODULE hookModule = LoadLibraryW(HookPath().c_str());
    if (!hookModule) return nullptr;
    auto install =
        reinterpret_cast<HHOOK (*)(DWORD)>(reinterpret_cast<void*>(GetProcAddress(hookModule, installerName)));
    return install ? install(GetWindowThreadProcessId(launcher, nullptr)) : nullptr;
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Hooks the launcher's thread, asks, and waits up to timeoutMs for the answer; empty if none.
std::string QueryInProcess(HWND launcher, DWORD timeoutMs, bool withPixels) {
    HHOOK hook = InstallHook(launcher, e2e::kInstallWindowSpyHookName);
    if (!hook) return std::string();

    WNDCLASSW replyClass{};
    replyClass.lpfnWndProc = ReplyProc;
    replyClass.hInstance = GetModuleHandleW(nullptr);
    replyClass.lpszClassName = L"E2EWindowSpyReply";
    RegisterClassW(&replyClass);
    HWND replyWindow = CreateWindowExW(0, replyClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       replyClass.hInstance, nullptr);
    PostMessageW(launcher, RegisterWindowMessageW(e2e::kWindowSpyQueryName), reinterpret_cast<WPARAM>(replyWindow),
                 withPixels ? 1 : 0);
    DWORD start = GetTickCount();
    while (reply.empty() && GetTickCount() - start < timeoutMs) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpMessages();
    }
    UnhookWindowsHookEx(hook);
    DestroyWindow(replyWindow);
    return reply;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The control id of the focused window of the thread, when it is a child of window.
long long FocusedControlId(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndFocus) return -1;
    if (GetParent(info.hwndFocus) != window) return -1;
    return GetDlgCtrlID(info.hwndFocus);
}

int RecordShows(const wchar_t* marker) {
    HWND launcher = e2e::FindLauncherWindow();
    HHOOK hook = launcher ? InstallHook(launcher, e2e::kInstallShowRecorderName) : nullptr;
    if (!hook) return 1;
    CloseHandle(CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD processId = 0;
    GetWindowThreadProcessId(launcher, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    DWORD start = GetTickCount();
    while (process && GetTickCount() - start < 120000 &&
           MsgWaitForMultipleObjects(1, &process, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0) {
        PumpMessages();
    }
    if (process) CloseHandle(process);
    UnhookWindowsHookEx(hook);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 2 && std::wcscmp(argv[1], L"--record-shows") == 0) return RecordShows(argv[2]);
    int next = 1;
    if (argc > next + 1 && std::wcscmp(argv[next], L"--desktop") == 0) {
        // Window enumeration and lookup work on the calling thread's desktop.
        HDESK desktop = OpenDesktopW(argv[next + 1], 0, FALSE, GENERIC_ALL);
        if (!desktop || !SetThreadDesktop(desktop)) {
            std::fwprintf(stderr, L"cannot read the desktop %ls\n", argv[next + 1]);
            return 2;
        }
        next += 2;
    }
    bool withPixels = argc > next && std::wcscmp(argv[next], L"--pixels") == 0;
    bool withImages = withPixels || (argc > next && std::wcscmp(argv[next], L"--images") == 0);
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    HWND launcher = e2e::FindLauncherWindow();

    e2e::Json json;
    json.BeginObject();
    json.Key("foreground").Value(e2e::HandleNumber(GetForegroundWindow()));
    json.Key("launcher").Value(e2e::HandleNumber(launcher));
    json.Key("windows").BeginArray();
    for (HWND window : windows) {
        std::wstring title = e2e::WindowText(window);
        if (!IsWindowVisible(window) && title != e2e::kLauncherTitle) continue;
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        json.BeginObject();
        e2e::DescribeWindowState(json, window);
        json.Key("pid").Value(static_cast<long long>(processId));
        json.Key("owner").Value(e2e::HandleNumber(GetWindow(window, GW_OWNER)));
        json.Key("focusId").Value(FocusedControlId(window));
        e2e::DescribeControls(json, window);
        if (withImages && window == launcher) {
            std::string inProcess = QueryInProcess(launcher, 10000, withPixels);
            json.Key("inproc").Raw(inProcess.empty() ? "null" : inProcess);
        }
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    std::fwrite(json.Text().data(), 1, json.Text().size(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
