#include "win32/platform/Win32ConfigFiles.h"

#include <windows.h>

#include <limits>
#include <utility>

#include "win32/platform/SystemMessage.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

class Win32ConfigFile : public ByteSource {
public:
    explicit Win32ConfigFile(CFileHandle&& file) : file_(std::move(file)) {}

    std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
        const DWORD wanted =
            size > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max() : static_cast<DWORD>(size);
        DWORD got = 0;
        if (ReadFile(file_.get(), buffer, wanted, &got, nullptr)) return got;
        const DWORD error = GetLastError();
        failure_ = ReadFailure{error, SystemMessage(error)};
        return 0;
    }
    const ReadFailure* failure() const noexcept override { return failure_.code != 0 ? &failure_ : nullptr; }

private:
    CFileHandle file_;
    ReadFailure failure_;
};

}  // namespace

CFileHandle OpenConfigFileHandle(std::u16string_view path) {
    // A NUL inside the path would silently shorten it to another name.
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return CFileHandle();
    }
    const WideCopy terminated(path);
    // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open: that is wanted here.
    return CFileHandle(CreateFileW(terminated.c_str(), GENERIC_READ, 0 /* no sharing */, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::unique_ptr<ByteSource> ReadConfigFile(CFileHandle&& file) {
    return std::make_unique<Win32ConfigFile>(std::move(file));
}

std::unique_ptr<ByteSource> OpenConfigFile(std::u16string_view path) {
    CFileHandle file = OpenConfigFileHandle(path);
    if (!file) return nullptr;
    return ReadConfigFile(std::move(file));
}

}  // namespace ql::win32
