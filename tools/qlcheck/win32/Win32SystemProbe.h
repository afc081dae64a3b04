#pragma once
// The display and drive questions of qlcheck.exe, asked of Windows.

#include "tools/qlcheck/seams/SystemProbe.h"

namespace ql::win32 {

class Win32SystemProbe final : public SystemProbe {
public:
    // The launcher's display-mode switch as a test only (TestDisplayMode): nothing changes.
    std::optional<ModeTest> TestScreenMode(std::int32_t width, std::int32_t height) override;
    // QueryDosDeviceW for K:.
    std::optional<std::u16string> DriveKTarget() override;
};

}  // namespace ql::win32
