#pragma once
// The standard output's console, whose mode and code page qlcheck.exe sets for its report.

#include <cstdint>
#include <optional>

namespace ql {

class Console {
public:
    virtual ~Console() = default;
    // The output's console mode; none when the output is no console (a file or a pipe).
    virtual std::optional<std::uint32_t> OutputMode() = 0;
    virtual bool SetOutputMode(std::uint32_t mode) = 0;
    virtual std::uint32_t OutputCodePage() = 0;
    virtual bool SetOutputCodePage(std::uint32_t codePage) = 0;
};

}  // namespace ql
