#include "tools/qlcheck/win32/Win32CheckFileSystem.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "win32/framework/Handle.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

namespace {

// Shared with everyone: looking at a bitmap must not disturb a program that uses it.
CFileHandle OpenToRead(std::u16string_view path) {
    return CFileHandle(CreateFileW(WideCopy(path).c_str(), GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

PathKind Win32CheckFileSystem::Kind(std::u16string_view path) {
    // The same attributes PathFileExistsW looks at; a NUL would shorten the name.
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return PathKind::Missing;
    const DWORD attributes = GetFileAttributesW(WideCopy(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        switch (GetLastError()) {
            case ERROR_ACCESS_DENIED: return PathKind::NoAccess;
            case ERROR_CANT_RESOLVE_FILENAME: return PathKind::LinkLoop;
            default: return PathKind::Missing;
        }
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Directory : PathKind::File;
}

bool Win32CheckFileSystem::MayRead(std::u16string_view path) {
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return true;
    if (OpenToRead(path)) return true;
    return GetLastError() != ERROR_ACCESS_DENIED;
}

std::string Win32CheckFileSystem::ReadStart(std::u16string_view path, std::size_t count) {
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return {};
    const CFileHandle file = OpenToRead(path);
    if (!file) return {};
    std::string bytes;
    // Only a file on disk is read: reading a device or pipe could wait forever.
    if (GetFileType(file.get()) == FILE_TYPE_DISK) {
        // Room for the bytes the file has, not for all it might: count may be far larger.
        LARGE_INTEGER size;
        if (GetFileSizeEx(file.get(), &size) && size.QuadPart > 0)
            bytes.reserve(static_cast<std::size_t>(std::min<ULONGLONG>(size.QuadPart, count)));
        std::array<char, 64 * 1024> chunk;
        DWORD got = 0;
        while (bytes.size() < count &&
               ReadFile(file.get(), chunk.data(), static_cast<DWORD>(std::min(chunk.size(), count - bytes.size())),
                        &got, nullptr) &&
               got > 0) {
            bytes.append(chunk.data(), got);
        }
    }
    return bytes;
}

std::optional<std::uint64_t> Win32CheckFileSystem::FileBytes(std::u16string_view path) {
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return std::nullopt;
    const CFileHandle file = OpenToRead(path);
    if (!file) return std::nullopt;
    LARGE_INTEGER size;
    const bool known = GetFileType(file.get()) == FILE_TYPE_DISK && GetFileSizeEx(file.get(), &size);
    if (!known) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

}  // namespace ql::win32
