#pragma once
// The standard output's console of qlcheck.exe, with kernel32's console calls, and the ways
// out of the process that must put it back.

#include "tools/qlcheck/ConsoleSession.h"

namespace ql::win32 {

class Win32Console final : public Console {
public:
    std::optional<std::uint32_t> OutputMode() override;
    bool SetOutputMode(std::uint32_t mode) override;
    std::uint32_t OutputCodePage() override;
    bool SetOutputCodePage(std::uint32_t codePage) override;
};

// Closes session, then lets the process end as it would have, on each way out that skips the
// normal end: Ctrl+C, Ctrl+Break, the console window closed, log-off and shut-down (each on a
// thread of its own), abort() (also std::terminate's) and a crash. Call once, before Open;
// session must live until the process ends.
void CloseOnEveryExit(ConsoleSession& session);

}  // namespace ql::win32
