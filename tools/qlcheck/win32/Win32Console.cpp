#include "tools/qlcheck/win32/Win32Console.h"

#include <windows.h>

#include <csignal>

namespace ql::win32 {

std::optional<std::uint32_t> Win32Console::OutputMode() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (out == INVALID_HANDLE_VALUE || !GetConsoleMode(out, &mode)) return std::nullopt;
    return mode;
}

bool Win32Console::SetOutputMode(std::uint32_t mode) {
    return SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), mode) != FALSE;
}

std::uint32_t Win32Console::OutputCodePage() { return GetConsoleOutputCP(); }

bool Win32Console::SetOutputCodePage(std::uint32_t codePage) { return SetConsoleOutputCP(codePage) != FALSE; }

namespace {

// Set once before the handlers are installed; the handlers only read it.
ConsoleSession* closedOnExit = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER nextCrashFilter = nullptr;

void CloseSession() noexcept {
    Win32Console console;
    closedOnExit->Close(console);
}

BOOL WINAPI OnControlEvent(DWORD) {
    CloseSession();
    return FALSE;  // the platform's own handling follows: the process ends
}

void OnAbort(int) { CloseSession(); }  // abort() ends the process after this

LONG WINAPI OnCrash(EXCEPTION_POINTERS* exception) {
    CloseSession();
    return nextCrashFilter != nullptr ? nextCrashFilter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void CloseOnEveryExit(ConsoleSession& session) {
    closedOnExit = &session;
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
    std::signal(SIGABRT, OnAbort);
    nextCrashFilter = SetUnhandledExceptionFilter(OnCrash);
}

}  // namespace ql::win32
