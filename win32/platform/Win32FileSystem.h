#pragma once
#include "seams/FileSystem.h"

namespace ql::win32 {

// Existence tests with PathFileExistsW (files and directories alike).
class Win32FileSystem final : public FileSystem {
public:
    bool PathExists(std::u16string_view path) override;
};

}  // namespace ql::win32
