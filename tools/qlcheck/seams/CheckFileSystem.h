#pragma once
// What qlcheck asks of the file system about the paths in a menu file.

#include <cstddef>
#include <string>
#include <string_view>

namespace ql {

enum class PathKind {
    Missing,
    File,
    Directory,
    Special,       // a FIFO, device or socket: never read, as reading one could wait forever
    NotCheckable,  // a Windows drive or network path, looked at outside Windows
};

class CheckFileSystem {
public:
    virtual ~CheckFileSystem() = default;
    virtual PathKind Kind(std::u16string_view path) = 0;
    // Up to count bytes from the start of the file; fewer (or none) when it is shorter or
    // cannot be read, and none from anything but a regular file.
    virtual std::string ReadStart(std::u16string_view path, std::size_t count) = 0;
};

}  // namespace ql
