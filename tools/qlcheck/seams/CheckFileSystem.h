#pragma once
// What qlcheck asks of the file system about the paths in a menu file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ql {

enum class PathKind {
    Missing,
    File,
    Directory,
    Special,       // a FIFO, device or socket: never read, as reading one could wait forever
    NotCheckable,  // a Windows drive or network path, looked at outside Windows
    // The system would not say what lies there, so neither does qlcheck (nor would the
    // launcher, run by the same user, find anything):
    NoAccess,     // a folder on the way may not be searched (permission denied)
    LinkLoop,     // its symbolic links lead round in a circle
    Unreachable,  // any other error but "not found"
};

class CheckFileSystem {
public:
    virtual ~CheckFileSystem() = default;
    virtual PathKind Kind(std::u16string_view path) = 0;
    // Up to count bytes from the start of the file; fewer (or none) when it is shorter or
    // cannot be read, and none from anything but a regular file.
    virtual std::string ReadStart(std::u16string_view path, std::size_t count) = 0;
    // The size of a regular file in bytes, told without reading it; none when the file system
    // cannot tell (the caller then reads the file to find out).
    virtual std::optional<std::uint64_t> FileBytes(std::u16string_view /*path*/) { return std::nullopt; }
    // False for an existing file that may not be read (permission denied), which ReadStart
    // cannot tell from an empty one. A file system that cannot tell says true.
    virtual bool MayRead(std::u16string_view /*path*/) { return true; }
};

}  // namespace ql
