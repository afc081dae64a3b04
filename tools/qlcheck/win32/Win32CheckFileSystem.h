#pragma once
// The file system of qlcheck.exe: paths as Windows resolves them for the launcher.

#include "tools/qlcheck/seams/CheckFileSystem.h"

namespace ql::win32 {

class Win32CheckFileSystem final : public CheckFileSystem {
public:
    PathKind Kind(std::u16string_view path) override;
    std::string ReadStart(std::u16string_view path, std::size_t count) override;
    std::optional<std::uint64_t> FileBytes(std::u16string_view path) override;
    bool MayRead(std::u16string_view path) override;
};

}  // namespace ql::win32
