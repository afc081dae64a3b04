#pragma once
// The console qlcheck.exe writes its report to: switched to UTF-8 and ANSI colours for the
// run, and put back as it was on the way out, whichever way that is (the normal end, or Ctrl+C,
// Ctrl+Break, the window closed or an abort, which arrive on other threads or in a signal
// handler), so the window it leaves behind is unchanged.

#include <atomic>
#include <cstdint>
#include <optional>

#include "seams/CodePage.h"
#include "tools/qlcheck/seams/Console.h"

namespace ql {

constexpr std::uint32_t kVirtualTerminalProcessing = 0x0004;  // ENABLE_VIRTUAL_TERMINAL_PROCESSING

// Trivially destructible and constant-initialised: it may live in static storage, where the
// handlers of the other exit paths still find it while the process ends.
class ConsoleSession {
public:
    constexpr ConsoleSession() = default;

    // For a console: UTF-8 unless it already shows UTF-8, and ANSI sequences turned on.
    // Does nothing once the session was closed (an exit path came first).
    void Open(Console& console) noexcept;
    // Puts back the code page and the mode Open changed. Only the first call does anything;
    // it may come from any thread, also while Open runs on another (it waits for Open).
    void Close(Console& console) noexcept;

    // The console understands ANSI colour sequences.
    bool colour() const noexcept { return colour_; }

private:
    // Open and Close hold this for the few console calls they make.
    class Lock;
    std::atomic<bool> busy_{false};
    bool closed_ = false;
    bool colour_ = false;
    std::optional<std::uint32_t> changedMode_;      // the mode to put back
    std::optional<std::uint32_t> changedCodePage_;  // the code page to put back
};

}  // namespace ql
