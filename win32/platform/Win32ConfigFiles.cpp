/*
 * Opens a configuration file and hands it out as a byte source reading through the Windows handle.
 * OpenConfigFile chains the two steps, and the object made by ReadConfigFile closes the handle
 * when destroyed. A read error returns 0 like the end of the file; failure() tells them apart.
 */
#include "win32/platform/Win32ConfigFiles.h"

#include <windows.h>

#include <limits>
#include <string>

#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

// The system's words for an error, without the line end FormatMessage puts behind them.
std::u16string SystemMessage(DWORD error) {
    wchar_t text[256];
    // Returns 0 when there is no text or it outgrows the buffer; the loop below then stops at once
    // and the message is empty.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                                  sizeof text / sizeof text[0], nullptr);
    while (length != 0 && (text[length - 1] == L'\n' || text[length - 1] == L'\r' || text[length - 1] == L' '))
        --length;
    return std::u16string(AsUtf16(std::wstring_view(text, length)));
}

class Win32ConfigFile : public ByteSource {
public:
    explicit Win32ConfigFile(HANDLE file) : file_(file) {}
    ~Win32ConfigFile() override { CloseHandle(file_); }
    Win32ConfigFile(const Win32ConfigFile&) = delete;
    Win32ConfigFile& operator=(const Win32ConfigFile&) = delete;

    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        // ReadFile counts in 32 bits, so a larger request is cut to the DWORD maximum.
        const DWORD wanted =
            size > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max() : static_cast<DWORD>(size);
        DWORD got = 0;
        if (ReadFile(file_, buffer, wanted, &got, nullptr)) return got;
        // Fetched before SystemMessage runs, whose own system call may change the last error.
        const DWORD error = GetLastError();
        failure_ = ReadFailure{error, SystemMessage(error)};
        return 0;
    }
    // A recorded failure stays: a later successful read does not clear it.
    const ReadFailure* failure() const noexcept override { return failure_.code != 0 ? &failure_ : nullptr; }

private:
    HANDLE file_;
    ReadFailure failure_;
};

}  // namespace

HANDLE OpenConfigFileHandle(std::u16string_view path) {
    // A NUL inside the path would silently shorten it to another name.
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) {
        // CreateFileW is not reached on this path, so the error callers look up is set by hand.
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const WideCopy terminated(path);
    // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open: that is wanted here.
    return CreateFileW(terminated.c_str(), GENERIC_READ, 0 /* no sharing */, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::unique_ptr<ByteSource> ReadConfigFile(HANDLE file) { return std::make_unique<Win32ConfigFile>(file); }

std::unique_ptr<ByteSource> OpenConfigFile(std::u16string_view path) {
    const HANDLE file = OpenConfigFileHandle(path);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return ReadConfigFile(file);
}

}  // namespace ql::win32
