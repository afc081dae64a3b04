/*
 * Looks up the paths a menu names on a POSIX system, first rewriting each as a POSIX name, so
 * pics\logo.bmp becomes pics/logo.bmp. A path without such a name is not checkable, and its start
 * reads as empty.
 */
#include "tools/qlcheck/PosixCheckFileSystem.h"

#include <fstream>
#include <optional>
#include <sys/stat.h>

#include "tools/qlcheck/Utf8.h"

namespace ql {

namespace {

// The POSIX name of a relative Windows path; none for a path that only Windows can resolve.
std::optional<std::string> PosixName(std::u16string_view path) {
    const bool onDrive = path.size() >= 2 && path[1] == u':';
    const bool fromRoot = !path.empty() && path[0] == u'\\';
    if (path.empty() || onDrive || fromRoot || path.find(u'\0') != std::u16string_view::npos) return std::nullopt;
    std::string name = ToUtf8(path);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    return name;
}

}  // namespace

PathKind PosixCheckFileSystem::Kind(std::u16string_view path) {
    // Tested before PosixName, which gives none for an empty path too and would turn Missing into
    // NotCheckable.
    if (path.empty()) return PathKind::Missing;
    const std::optional<std::string> name = PosixName(path);
    if (!name) return PathKind::NotCheckable;
    struct stat info {};
    if (::stat(name->c_str(), &info) != 0) return PathKind::Missing;
    return S_ISDIR(info.st_mode) ? PathKind::Directory : PathKind::File;
}

std::string PosixCheckFileSystem::ReadStart(std::u16string_view path, std::size_t count) {
    const std::optional<std::string> name = PosixName(path);
    if (!name) return {};
    std::ifstream file(*name, std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // gcount is what really arrived: a 10-byte file asked for 16 bytes gives 10, one that did not
    // open gives an empty string.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace ql
