/*
 * Declares process control through integer handles, which stay open until Close.
 */
#pragma once
#include "seams/Processes.h"

namespace ql::win32 {

// Starting and waiting for programs with CreateProcessW.
class Win32Processes final : public Processes {
public:
    // Returns 0 and fills started, or returns the Windows error code.
    std::uint32_t Start(std::u16string_view applicationName, std::u16string_view commandLine, StartKind kind,
                        StartedProcess& started) override;
    bool Wait(const StartedProcess& started, std::optional<std::uint32_t> timeoutMs) override;
    void Close(const StartedProcess& started) override;
    // Empty on failure.
    std::u16string SystemDirectory() override;
};

}  // namespace ql::win32
