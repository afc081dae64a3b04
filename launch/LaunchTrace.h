#pragma once
// One line per step of a launch, for an operator who watches the debug output.

#include <cstdint>
#include <string>
#include <string_view>

#include "seams/Clock.h"
#include "seams/TraceSink.h"

namespace ql {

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

}  // namespace ql
