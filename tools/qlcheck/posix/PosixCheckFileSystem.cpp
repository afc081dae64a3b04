#include "tools/qlcheck/posix/PosixCheckFileSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <sys/stat.h>

#include "tools/qlcheck/posix/PosixConfigFile.h"
#include "tools/qlcheck/wording/Utf8.h"

namespace ql {

namespace {

// The POSIX name of a relative Windows path; none for a path that only Windows can resolve.
std::optional<std::string> PosixName(std::u16string_view path) {
    const bool onDrive = path.size() >= 2 && path[1] == u':';
    const bool fromRoot = !path.empty() && path[0] == u'\\';
    if (path.empty() || onDrive || fromRoot || path.find(u'\0') != std::u16string_view::npos) return std::nullopt;
    std::string name = ToFileName(path);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return name;
}

}  // namespace

PathKind PathKindForError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return PathKind::Missing;
        case EACCES:
        case EPERM: return PathKind::NoAccess;
        case ELOOP: return PathKind::LinkLoop;
        default: return PathKind::Unreachable;
    }
}

PathKind PosixCheckFileSystem::Kind(std::u16string_view path) {
    if (path.empty()) return PathKind::Missing;
    const std::optional<std::string> name = PosixName(path);
    if (!name) return PathKind::NotCheckable;
    struct stat info {};
    if (::stat(name->c_str(), &info) != 0) return PathKindForError(errno);
    if (S_ISDIR(info.st_mode)) return PathKind::Directory;
    return S_ISREG(info.st_mode) ? PathKind::File : PathKind::Special;
}

std::string PosixCheckFileSystem::ReadStart(std::u16string_view path, std::size_t count) {
    const std::optional<std::string> name = PosixName(path);
    if (!name) return {};
    // Only a regular file is read, opened as the menu file is: a FIFO must not make it wait.
    const OpenedFile opened = OpenPosixFile(*name);
    if (!opened.file) return {};
    // Room for the bytes the file has, not for all it might: count may be far larger.
    std::string bytes;
    if (const std::optional<std::uint64_t> size = FileBytes(path))
        bytes.reserve(static_cast<std::size_t>(std::min(*size, static_cast<std::uint64_t>(count))));
    std::array<std::uint8_t, 64 * 1024> chunk;
    while (bytes.size() < count) {
        const std::size_t n = opened.file->Read(chunk.data(), std::min(chunk.size(), count - bytes.size()));
        if (n == 0) break;
        bytes.append(reinterpret_cast<const char*>(chunk.data()), n);
    }
    return bytes;
}

std::optional<std::uint64_t> PosixCheckFileSystem::FileBytes(std::u16string_view path) {
    const std::optional<std::string> name = PosixName(path);
    struct stat info {};
    if (!name || ::stat(name->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool PosixCheckFileSystem::MayRead(std::u16string_view path) {
    const std::optional<std::string> name = PosixName(path);
    return !name || OpenPosixFile(*name).reason != NotOpened::NoPermission;
}

}  // namespace ql
