#pragma once
// One line per step of a launch, for an operator who watches the debug output.

#include <cstdint>
#include <string>
#include <string_view>

namespace ql {

// Where trace lines go (the platform's debug output).
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(std::u16string_view line) = 0;
};

// A millisecond counter with an arbitrary origin; it may wrap around.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t NowMs() = 0;
};

// Writes "QLauncher: +<ms> ms entry <index>: <event>" and a line end, where ms counts
// from the construction of the trace (the double-click).
class LaunchTrace {
public:
    LaunchTrace(TraceSink& sink, Clock& clock, std::int32_t entryIndex);
    void Step(std::u16string_view event);

private:
    TraceSink& sink_;
    Clock& clock_;
    std::int32_t entryIndex_;
    std::uint32_t startMs_;
};

// Decimal digits of a number, for composing trace events.
std::u16string DecimalText(std::int64_t number);

}  // namespace ql
