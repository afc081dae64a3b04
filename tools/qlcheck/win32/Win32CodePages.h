#pragma once
// Code pages for qlcheck.exe: the system's ANSI code page, as the launcher reads with it, or
// the one --code-page names when the system has it.

#include <cstdint>
#include <optional>

#include "win32/platform/Win32CodePage.h"

namespace ql::win32 {

class Win32CodePages {
public:
    // The code page of that number (0: the system's ANSI code page); null when the system has
    // none. One run asks for one code page, so one is kept.
    const CodePage* Find(std::uint32_t number) {
        if (number == 0) return &system_;
        if (!IsValidCodePage(number)) return nullptr;
        named_.emplace(number);
        return &*named_;
    }

private:
    Win32CodePage system_;
    std::optional<Win32CodePage> named_;
};

}  // namespace ql::win32
