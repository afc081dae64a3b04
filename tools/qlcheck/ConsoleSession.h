#pragma once
// The console qlcheck.exe writes its report to: switched to UTF-8 and ANSI colours for the
// run, and put back as it was at the end, so the window it leaves behind is unchanged.

#include <cstdint>
#include <optional>

namespace ql {

constexpr std::uint32_t kUtf8CodePage = 65001;
constexpr std::uint32_t kVirtualTerminalProcessing = 0x0004;  // ENABLE_VIRTUAL_TERMINAL_PROCESSING

// The standard output's console.
class ConsoleApi {
public:
    virtual ~ConsoleApi() = default;
    // The output's console mode; none when the output is no console (a file or a pipe).
    virtual std::optional<std::uint32_t> OutputMode() = 0;
    virtual bool SetOutputMode(std::uint32_t mode) = 0;
    virtual std::uint32_t OutputCodePage() = 0;
    virtual bool SetOutputCodePage(std::uint32_t codePage) = 0;
};

class ConsoleSession {
public:
    // For a console: UTF-8 unless it already shows UTF-8, and ANSI sequences turned on.
    explicit ConsoleSession(ConsoleApi& console);
    // Puts back the code page and the mode it changed.
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // The console understands ANSI colour sequences.
    bool colour() const noexcept { return colour_; }

private:
    ConsoleApi& console_;
    bool colour_ = false;
    std::optional<std::uint32_t> changedMode_;      // the mode to put back
    std::optional<std::uint32_t> changedCodePage_;  // the code page to put back
};

}  // namespace ql
