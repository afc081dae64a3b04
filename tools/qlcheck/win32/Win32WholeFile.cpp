#include "tools/qlcheck/win32/Win32WholeFile.h"

#include <windows.h>

#include <string>

#include "tools/qlcheck/wording/Utf8.h"
#include "win32/framework/Handle.h"
#include "win32/platform/SystemMessage.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

// The system's words for an error number, or its number when the system has none.
std::string SystemErrorText(DWORD code) {
    const std::u16string words = SystemMessage(code);
    return words.empty() ? "error " + std::to_string(code) : ToUtf8(words);
}

// Creates the file with the bytes in it and closes it: the error of the first step that
// failed (a write may fail only as the file closes), 0 when none did. A write that ends short
// without an error of its own still fails.
DWORD WriteAndClose(const wchar_t* path, std::string_view bytes, bool& created) {
    CFileHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return GetLastError();
    created = true;
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return GetLastError();
    if (written != bytes.size()) {
        const DWORD error = GetLastError();
        return error != 0 ? error : ERROR_WRITE_FAULT;
    }
    return file.Close() ? 0 : GetLastError();
}

}  // namespace

bool WriteWholeFile(std::u16string_view path, std::string_view bytes, std::string& reason) {
    const WideCopy widePath(path);
    bool created = false;
    const DWORD error = WriteAndClose(widePath.c_str(), bytes, created);
    if (error == 0) return true;
    reason = SystemErrorText(error);
    if (created) DeleteFileW(widePath.c_str());
    return false;
}

}  // namespace ql::win32
