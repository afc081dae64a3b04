/*
 * Writes a byte string to a file in one go and turns Windows error numbers into readable reasons.
 * WriteWholeFile opens, writes and closes, and each step that fails asks SystemErrorText for the
 * words. A write or close that fails ends with the file deleted.
 */
#include "tools/qlcheck/win32/Win32WholeFile.h"

#include <windows.h>

#include "tools/qlcheck/wording/Utf8.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

// The system's words for an error number, without the line end it adds.
std::string SystemErrorText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    // With length 0 no buffer was allocated, so there is nothing to free and the bare number
    // serves as the text.
    if (length == 0) return "error " + std::to_string(code);
    std::string words = ToUtf8(AsUtf16(std::wstring_view(text, length)));
    // FormatMessageW allocated the buffer, so it is freed here, after words has taken its own
    // copy.
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ')) words.pop_back();
    return words;
}

}  // namespace

bool WriteWholeFile(std::u16string_view path, std::string_view bytes, std::string& reason) {
    const WideCopy widePath(path);
    const HANDLE file =
        CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = SystemErrorText(GetLastError());
        return false;
    }
    DWORD written = 0;
    const bool wrote =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    // The error number is read before CloseHandle, which could replace it.
    if (!wrote) reason = SystemErrorText(GetLastError());
    const bool closed = CloseHandle(file);
    if (wrote && !closed) reason = SystemErrorText(GetLastError());
    if (wrote && closed) return true;
    // The file was opened without sharing, so it can be deleted only once the handle is closed. A
    // failed open returns earlier and deletes nothing.
    DeleteFileW(widePath.c_str());
    return false;
}

}  // namespace ql::win32
