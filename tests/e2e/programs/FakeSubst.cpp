// Stands in for the system's subst.exe under Wine, whose own subst does nothing. Installed as
// C:\windows\system32\subst.exe and loaded with the DLL override subst.exe=n, it
//
//   subst k: /d          removes the drive (error when it is not mapped),
//   subst k: DIRECTORY   maps the existing DIRECTORY as the drive (error when it is mapped),
//
// as the real command does, and appends one JSON line per run to the file named by
// QL_SUBST_LOG: its command line exactly and split into arguments, its current directory, the
// action and its exit code.
//
// A Wine drive letter is the symbolic link $WINEPREFIX/dosdevices/<letter>:, so the double
// starts /bin/sh to make or remove it; paths on the drive work from then on in every process.

#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <string>

#include "Json.h"

namespace {

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;

std::wstring Environment(const wchar_t* name) {
    wchar_t value[32768];
    DWORD length = GetEnvironmentVariableW(name, value, 32768);
    return length > 0 && length < 32768 ? std::wstring(value, length) : std::wstring();
}

std::wstring CurrentDirectory() {
    wchar_t directory[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, directory);
    return directory;
}

// The Unix path of a Windows path, through Wine's own export; empty when not under Wine.
std::string UnixPath(const std::wstring& windowsPath) {
    using UnixFileNameFn = char*(CDECL*)(const wchar_t*);
    auto toUnix = reinterpret_cast<UnixFileNameFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* unixPath = toUnix ? toUnix(windowsPath.c_str()) : nullptr;
    if (!unixPath) return std::string();
    std::string result(unixPath);
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

std::wstring Widen(const std::string& text) {
    int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (size <= 1) return std::wstring();
    std::wstring result(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &result[0], size);
    result.resize(static_cast<size_t>(size - 1));
    return result;
}

bool FileExists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// Runs a fixed shell script with the two paths in its environment (no quoting to get wrong);
// the script's exit code, or kFailed when it could not be run. Wine gives a Windows program
// no handle of a Unix program it starts, so the script reports its status in a file that
// appears whole (written aside, then renamed), and the double polls for it.
int RunShell(const std::wstring& script, const std::wstring& link, const std::wstring& target) {
    constexpr DWORD kLongestShellMs = 10000;
    wchar_t folder[MAX_PATH] = L"";
    wchar_t resultPath[MAX_PATH] = L"";
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"sub", 0, resultPath)) return kFailed;
    DeleteFileW(resultPath);
    SetEnvironmentVariableW(L"QL_SUBST_LINK", link.c_str());
    SetEnvironmentVariableW(L"QL_SUBST_TARGET", target.c_str());
    SetEnvironmentVariableW(L"QL_SUBST_RESULT", Widen(UnixPath(resultPath)).c_str());
    std::wstring commandLine = L"sh -c \"" + script +
                               L"; echo $? > \\\"$QL_SUBST_RESULT.part\\\" && "
                               L"mv \\\"$QL_SUBST_RESULT.part\\\" \\\"$QL_SUBST_RESULT\\\"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\sh", &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return kFailed;
    }
    CloseHandle(process.hProcess);  // no use for a wait: see above
    CloseHandle(process.hThread);
    for (const DWORD start = GetTickCount(); !FileExists(resultPath) && GetTickCount() - start < kLongestShellMs;)
        Sleep(2);
    int exitCode = kFailed;
    if (FILE* result = _wfopen(resultPath, L"r")) {
        if (std::fscanf(result, "%d", &exitCode) != 1) exitCode = kFailed;
        std::fclose(result);
    }
    DeleteFileW(resultPath);
    return exitCode;
}

bool IsDriveName(const std::wstring& text) { return text.size() == 2 && std::iswalpha(text[0]) && text[1] == L':'; }

struct Outcome {
    const char* action;
    int exitCode;
    std::wstring target;  // the Windows directory of a mapping, as a full path
};

Outcome Substitute() {
    if (__argc != 3 || !IsDriveName(__wargv[1])) return {"invalid", kFailed, L""};
    const std::wstring prefix = Environment(L"WINEPREFIX");
    if (prefix.empty()) return {"no WINEPREFIX", kFailed, L""};
    std::wstring link = prefix + L"/dosdevices/";
    link += static_cast<wchar_t>(std::towlower(__wargv[1][0]));
    link += L':';

    const std::wstring argument = __wargv[2];
    if (argument == L"/d" || argument == L"/D") {
        const int result = RunShell(L"[ -L \\\"$QL_SUBST_LINK\\\" ] && rm \\\"$QL_SUBST_LINK\\\"", link, L"");
        return {"unmap", result, L""};
    }

    wchar_t full[MAX_PATH] = L"";
    const DWORD length = GetFullPathNameW(argument.c_str(), MAX_PATH, full, nullptr);
    const DWORD attributes = length > 0 && length < MAX_PATH ? GetFileAttributesW(full) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {"map: path not found", kFailed, full};
    const std::wstring unixTarget = Widen(UnixPath(full));
    const int result = RunShell(
        L"! [ -e \\\"$QL_SUBST_LINK\\\" ] && ! [ -L \\\"$QL_SUBST_LINK\\\" ] && "
        L"ln -s \\\"$QL_SUBST_TARGET\\\" \\\"$QL_SUBST_LINK\\\"",
        link, unixTarget);
    return {result == kSucceeded ? "map" : "map failed", result, full};
}

void Log(const Outcome& outcome, double startMs) {
    const std::wstring logPath = Environment(L"QL_SUBST_LOG");
    if (logPath.empty()) return;
    e2e::Json json;
    json.BeginObject();
    json.Key("t").Value(startMs);
    json.Key("tEnd").Value(e2e::UnixMilliseconds());
    json.Key("commandLine").Value(GetCommandLineW());
    json.Key("arguments").BeginArray();  // as the C run-time splits them, without the program
    for (int i = 1; i < __argc; ++i) json.Value(__wargv[i]);
    json.EndArray();
    json.Key("cwd").Value(CurrentDirectory().c_str());
    json.Key("action").Value(outcome.action);
    json.Key("target").Value(outcome.target.c_str());
    json.Key("exitCode").Value(static_cast<long long>(outcome.exitCode));
    json.EndObject();
    if (FILE* file = _wfopen(logPath.c_str(), L"ab")) {
        std::fprintf(file, "%s\n", json.Text().c_str());
        std::fclose(file);
    }
}

}  // namespace

int wmain() {
    const double startMs = e2e::UnixMilliseconds();
    const Outcome outcome = Substitute();
    Log(outcome, startMs);
    return outcome.exitCode;
}
