#include "launch/ProgramRunner.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/DecimalText.h"

namespace ql {

namespace {

std::optional<std::uint32_t> WaitLimitMs(std::int32_t waitSeconds) {
    if (waitSeconds < 0) return std::nullopt;
    // 0xFFFFFFFF is the platform's "no limit"; a finite limit stays below it.
    constexpr std::uint64_t kLongestFiniteWaitMs = 0xFFFFFFFEu;
    // The product is formed in 64 bits, since 32 would overflow from 4294968 seconds on; such
    // waits are cut to the longest finite one. 10 seconds give 10000.
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(waitSeconds) * 1000u, kLongestFiniteWaitMs));
}

}  // namespace

std::uint32_t RunProgram(const ProgramRun& run, Processes& processes, LaunchTrace& trace) {
    StartedProcess started;
    const std::uint32_t error = processes.Start(run.programPath, run.commandLine, run.kind, started);
    std::u16string event(run.role);
    event += u" started (error ";
    event += DecimalText(error);
    event += u"): ";
    event += run.programPath;
    trace.Step(event);
    // Nothing was started, so there is nothing to wait for or close.
    if (error != 0) return error;

    const bool ended = processes.Wait(started, WaitLimitMs(run.waitSeconds));
    // Closed on both outcomes, after the wait that needs it.
    processes.Close(started);
    std::u16string outcome(run.role);
    if (ended) {
        outcome += u" ended";
    } else {
        outcome += u" still running after ";
        outcome += DecimalText(run.waitSeconds);
        outcome += u" s, left running";
    }
    trace.Step(outcome);
    return 0;
}

}  // namespace ql
