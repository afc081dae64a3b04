#include "win32/platform/Win32ConfigFile.h"

#include <windows.h>

#include <limits>
#include <string>

#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

class Win32ConfigFile : public ByteSource {
public:
    explicit Win32ConfigFile(HANDLE file) : file_(file) {}
    ~Win32ConfigFile() override { CloseHandle(file_); }
    Win32ConfigFile(const Win32ConfigFile&) = delete;
    Win32ConfigFile& operator=(const Win32ConfigFile&) = delete;

    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        const DWORD wanted = size > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max()
                                                                      : static_cast<DWORD>(size);
        DWORD got = 0;
        // A failed read ends the file, as its real end does.
        if (!ReadFile(file_, buffer, wanted, &got, nullptr)) return 0;
        return got;
    }

private:
    HANDLE file_;
};

}  // namespace

HANDLE OpenConfigFileHandle(std::u16string_view path) {
    // A NUL inside the path would silently shorten it to another name.
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) {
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
