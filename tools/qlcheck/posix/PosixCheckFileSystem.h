#pragma once
// The file system of the native qlcheck. Backslashes are taken as directory separators, so
// relative paths of a menu file (and POSIX paths) can be checked on Linux; paths on a Windows drive (C:\...),
// from the root of the current drive (\...) or on the network (\\server\...) cannot be, and
// are reported as such.

#include "tools/qlcheck/seams/CheckFileSystem.h"

namespace ql {

class PosixCheckFileSystem final : public CheckFileSystem {
public:
    PathKind Kind(std::u16string_view path) override;
    std::string ReadStart(std::u16string_view path, std::size_t count) override;
    std::optional<std::uint64_t> FileBytes(std::u16string_view path) override;
    bool MayRead(std::u16string_view path) override;
};

// What an error of stat says of the path.
PathKind PathKindForError(int error);

}  // namespace ql
