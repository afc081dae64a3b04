#pragma once
// The platform's millisecond counter, from which the launch trace times its steps.

#include <cstdint>

namespace ql {

// A millisecond counter with an arbitrary origin; it may wrap around.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t NowMs() = 0;
};

}  // namespace ql
