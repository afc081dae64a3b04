#pragma once
// Starting a program with an argument text and waiting for it.

#include <cstdint>
#include <string_view>

#include "launch/LaunchTrace.h"
#include "seams/Processes.h"

namespace ql {

constexpr std::int32_t kNoWaitLimit = -1;

struct ProgramRun {
    std::u16string_view role;  // names the program in the trace, e.g. "program"
    std::u16string_view programPath;
    std::u16string_view commandLine;  // the whole command line the program receives
    std::int32_t waitSeconds;         // kNoWaitLimit (or any negative): wait for the end
    StartKind kind = StartKind::Application;
};

// Starts the program and waits for it within the limit; a program still running then is left
// running. 0 when it started, else the system error number of the failed start (no wait).
std::uint32_t RunProgram(const ProgramRun& run, Processes& processes, LaunchTrace& trace);

}  // namespace ql
