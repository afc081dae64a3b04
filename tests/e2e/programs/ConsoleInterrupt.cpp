// Interrupts a console program as Ctrl+C at its console window does, and reads the console's
// state before, during and after: starts PROGRAM in a console of its own, set to code page 437
// and output mode 3 (no ANSI sequences); once the program has switched that console to UTF-8,
// sends Ctrl+C to every process of the console; waits for the program's end; and writes one
// JSON line to LOGFILE. (Wine refuses to generate Ctrl+Break.)
//
//   ConsoleInterrupt.exe LOGFILE PROGRAM [ARGUMENT]...

#include <windows.h>

#include <cstdio>
#include <string>

#include "Json.h"

namespace {

constexpr UINT kStartCodePage = 437;
constexpr DWORD kStartMode = ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT;
constexpr UINT kSwitchedCodePage = 65001;
constexpr DWORD kLongestWaitMs = 60000;

// This program stays to read the console after the Ctrl+C, which reaches it too.
BOOL WINAPI KeepRunning(DWORD) { return TRUE; }

void ConsoleState(e2e::Json& json, const char* name, HANDLE out) {
    DWORD mode = 0;
    const bool readable = GetConsoleMode(out, &mode) != FALSE;
    json.Key(name).BeginObject().Key("codePage").Value(static_cast<long long>(GetConsoleOutputCP()));
    json.Key("mode").Value(readable ? static_cast<long long>(mode) : -1LL).EndObject();
}

HANDLE OpenInheritable(const wchar_t* name) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
                       0, nullptr);
}

bool WaitUntilSwitched(HANDLE process) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kLongestWaitMs; Sleep(1)) {
        if (GetConsoleOutputCP() == kSwitchedCodePage) return true;
        if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return false;
    }
    return false;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    std::wstring commandLine;
    for (int i = 2; i < argc; ++i) commandLine += (i > 2 ? L" \"" : L"\"") + std::wstring(argv[i]) + L"\"";

    FreeConsole();
    const bool console = AllocConsole() != FALSE;
    const HANDLE out = OpenInheritable(L"CONOUT$");
    const HANDLE in = OpenInheritable(L"CONIN$");
    SetConsoleOutputCP(kStartCodePage);
    SetConsoleMode(out, kStartMode);
    SetConsoleCtrlHandler(KeepRunning, TRUE);

    e2e::Json json;
    json.BeginObject().Key("console").Value(console);
    ConsoleState(json, "before", out);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = out;
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                        &process) != FALSE;
    json.Key("started").Value(started);
    if (started) {
        const bool switched = WaitUntilSwitched(process.hProcess);
        json.Key("switched").Value(switched);
        ConsoleState(json, "during", out);
        const bool sent = switched && GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != FALSE;
        json.Key("sent").Value(sent);
        const bool ended = WaitForSingleObject(process.hProcess, kLongestWaitMs) == WAIT_OBJECT_0;
        DWORD exitCode = 0;
        GetExitCodeProcess(process.hProcess, &exitCode);
        json.Key("ended").Value(ended).Key("exitCode").Value(static_cast<long long>(exitCode));
        ConsoleState(json, "after", out);
    }
    json.EndObject();

    FILE* log = _wfopen(argv[1], L"ab");
    if (!log) return 3;
    std::fprintf(log, "%s\n", json.Text().c_str());
    std::fclose(log);
    return started ? 0 : 1;
}
