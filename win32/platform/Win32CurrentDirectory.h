#pragma once
#include <windows.h>

#include "seams/CurrentDirectory.h"
#include "win32/platform/WideText.h"

namespace ql::win32 {

// The process's current directory with SetCurrentDirectoryW.
class Win32CurrentDirectory final : public CurrentDirectory {
public:
    bool Set(std::u16string_view directory) override {
        return SetCurrentDirectoryW(WideCopy(directory).c_str()) != FALSE;
    }
};

}  // namespace ql::win32
