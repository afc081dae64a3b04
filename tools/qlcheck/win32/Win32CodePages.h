#pragma once
// Code pages for qlcheck.exe: the system's ANSI code page, as the launcher reads with it, or
// the one --code-page names when the system has it.

#include <cstdint>
#include <map>
#include <memory>

#include "win32/platform/Win32CodePage.h"

namespace ql::win32 {

class Win32CodePages {
public:
    // The code page of that number (0: the system's ANSI code page); null when the system has none.
    const CodePage* Find(std::uint32_t number) {
        if (number == 0) return &system_;
        if (!IsValidCodePage(number)) return nullptr;
        auto& known = opened_[number];
        if (!known) known = std::make_unique<Win32CodePage>(number);
        return known.get();
    }

private:
    Win32CodePage system_;
    std::map<std::uint32_t, std::unique_ptr<Win32CodePage>> opened_;
};

}  // namespace ql::win32
