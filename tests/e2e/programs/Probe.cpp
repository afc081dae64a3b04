// A program for the launcher to start. It appends to the file named by QL_PROBE_LOG (or
// <its own path>.log) one JSON line when it starts and one when it ends, with what it found:
// its command line exactly, its own path, its current directory, the display mode, whether
// drive K: exists and the names at the top of K:\.
//
// It has no window and stays running until it is told to end:
//   - with the text --hold-ms=N anywhere in its command line, after N milliseconds;
//   - otherwise when a file end-<its process id> or end-all appears in the log file's folder
//     (after five minutes at the latest, so a forgotten probe cannot hang a test run).

#include <windows.h>

#include <cwchar>
#include <string>

#include "Json.h"

namespace {

constexpr DWORD kLongestHoldMs = 5 * 60 * 1000;
constexpr DWORD kReleasePollMs = 5;
constexpr int kMostDriveNames = 16;

std::wstring LogPath() {
    wchar_t path[MAX_PATH] = L"";
    DWORD length = GetEnvironmentVariableW(L"QL_PROBE_LOG", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH) return path;
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path) + L".log";
}

std::wstring Folder(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void DescribeDisplay(e2e::Json& json) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    const bool read = EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) != FALSE;
    json.Key("display").BeginObject();
    json.Key("width").Value(read ? static_cast<long long>(mode.dmPelsWidth) : -1LL);
    json.Key("height").Value(read ? static_cast<long long>(mode.dmPelsHeight) : -1LL);
    json.Key("bits").Value(read ? static_cast<long long>(mode.dmBitsPerPel) : -1LL);
    json.EndObject();
}

void DescribeDriveK(e2e::Json& json) {
    json.Key("driveK").Value(FileExists(L"K:\\"));
    json.Key("driveKNames").BeginArray();
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"K:\\*", &found);
    if (search != INVALID_HANDLE_VALUE) {
        int count = 0;
        do {
            if (std::wcscmp(found.cFileName, L".") != 0 && std::wcscmp(found.cFileName, L"..") != 0) {
                json.Value(found.cFileName);
                ++count;
            }
        } while (count < kMostDriveNames && FindNextFileW(search, &found));
        FindClose(search);
    }
    json.EndArray();
}

void Append(const std::wstring& logPath, const e2e::Json& json) {
    // Several probes may share the log: open, append one line, close.
    HANDLE file = CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string line = json.Text() + "\n";
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
}

// The N of --hold-ms=N in the command line, or -1.
long HoldMs(const wchar_t* commandLine) {
    const wchar_t* option = std::wcsstr(commandLine, L"--hold-ms=");
    return option ? std::wcstol(option + std::wcslen(L"--hold-ms="), nullptr, 10) : -1;
}

// Waits as told; says why it ended.
const char* Hold(const std::wstring& logPath, const wchar_t* commandLine) {
    const long holdMs = HoldMs(commandLine);
    if (holdMs >= 0) {
        Sleep(static_cast<DWORD>(holdMs));
        return "held";
    }
    const std::wstring folder = Folder(logPath);
    const std::wstring mine = folder + L"\\end-" + std::to_wstring(GetCurrentProcessId());
    const std::wstring all = folder + L"\\end-all";
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kLongestHoldMs) {
        if (FileExists(mine) || FileExists(all)) return "released";
        Sleep(kReleasePollMs);
    }
    return "timed out";
}

void BeginRecord(e2e::Json& json, const char* event, double timeMs) {
    json.BeginObject();
    json.Key("event").Value(event);
    json.Key("t").Value(timeMs);
    json.Key("pid").Value(static_cast<long long>(GetCurrentProcessId()));
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const double startMs = e2e::UnixMilliseconds();
    const wchar_t* commandLine = GetCommandLineW();
    const std::wstring logPath = LogPath();

    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    wchar_t directory[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, directory);

    e2e::Json start;
    BeginRecord(start, "start", startMs);
    start.Key("program").Value(program);
    start.Key("commandLine").Value(commandLine);
    start.Key("cwd").Value(directory);
    DescribeDisplay(start);
    DescribeDriveK(start);
    start.EndObject();
    Append(logPath, start);

    const char* reason = Hold(logPath, commandLine);

    e2e::Json end;
    BeginRecord(end, "end", e2e::UnixMilliseconds());
    end.Key("reason").Value(reason);
    DescribeDisplay(end);
    end.EndObject();
    Append(logPath, end);
    return 0;
}
