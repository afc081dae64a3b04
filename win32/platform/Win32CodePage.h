#pragma once
// A Windows code page for the configuration reader, decoded with MultiByteToWideChar: the
// system's ANSI code page (CP_ACP, Notepad's "ANSI"), or another one for qlcheck --code-page.

#include <windows.h>

#include "seams/CodePage.h"

namespace ql::win32 {

class Win32CodePage final : public CodePage {
public:
    explicit Win32CodePage(UINT codePage = CP_ACP) : codePage_(codePage) {}

    std::uint32_t Number() const noexcept override { return codePage_ == CP_ACP ? GetACP() : codePage_; }
    char16_t Single(std::uint8_t byte) const override;
    bool IsLeadByte(std::uint8_t byte) const override;
    char16_t Pair(std::uint8_t lead, std::uint8_t trail) const override;

private:
    UINT codePage_;
};

}  // namespace ql::win32
