#pragma once
// The standard output's console of qlcheck.exe, with kernel32's console calls.

#include "tools/qlcheck/ConsoleSession.h"

namespace ql::win32 {

class Win32Console final : public ConsoleApi {
public:
    std::optional<std::uint32_t> OutputMode() override;
    bool SetOutputMode(std::uint32_t mode) override;
    std::uint32_t OutputCodePage() override;
    bool SetOutputCodePage(std::uint32_t codePage) override;
};

}  // namespace ql::win32
