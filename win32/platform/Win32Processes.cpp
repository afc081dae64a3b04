#include "win32/platform/Win32Processes.h"

#include <windows.h>

#include <string>

#include "win32/framework/Handle.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {
HANDLE AsHandle(std::uintptr_t handle) { return reinterpret_cast<HANDLE>(handle); }
std::uintptr_t FromHandle(HANDLE handle) { return reinterpret_cast<std::uintptr_t>(handle); }
}  // namespace

std::uint32_t Win32Processes::Start(std::u16string_view applicationName, std::u16string_view commandLine,
                                    StartKind kind, StartedProcess& started) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const WideCopy application(applicationName);
    WideCopy writableCommandLine(commandLine);  // CreateProcessW may write into it
    const DWORD flags = kind == StartKind::Application ? CREATE_DEFAULT_ERROR_MODE : CREATE_NO_WINDOW;
    if (!CreateProcessW(application.c_str(), writableCommandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        nullptr, &startup, &process)) {
        // started is untouched here, so there is nothing to Close.
        return GetLastError();
    }
    started = {FromHandle(process.hProcess), FromHandle(process.hThread)};
    return 0;
}

bool Win32Processes::Wait(const StartedProcess& started, std::optional<std::uint32_t> timeoutMs) {
    // No timeout waits without limit; a timeout and a failed wait both give false.
    return WaitForSingleObject(AsHandle(started.process), timeoutMs.value_or(INFINITE)) == WAIT_OBJECT_0;
}

void Win32Processes::Close(const StartedProcess& started) {
    // Taken back from the seam's numbers, and closed as they go.
    const CKernelHandle process(AsHandle(started.process));
    const CKernelHandle thread(AsHandle(started.thread));
}

std::u16string Win32Processes::SystemDirectory() {
    std::u16string directory(MAX_PATH, u'\0');
    UINT length = GetSystemDirectoryW(AsWide(directory.data()), static_cast<UINT>(directory.size()));
    // On success the length leaves out the terminating null: with 260 characters of room, a
    // 19-character path gives 19, but one needing 300 gives 300 and is asked for again.
    if (length >= directory.size()) {  // too small: length is the size it needs
        directory.resize(length);
        length = GetSystemDirectoryW(AsWide(directory.data()), static_cast<UINT>(directory.size()));
        if (length >= directory.size()) return {};
    }
    // A failed call gives length 0, so the result is empty.
    directory.resize(length);
    if (!directory.empty() && directory.back() == u'\\') directory.pop_back();
    return directory;
}

}  // namespace ql::win32
