#pragma once
#include <cstdint>

namespace ql {

// Plain pauses of the launcher's one thread.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void SleepMs(std::uint32_t milliseconds) = 0;
};

}  // namespace ql
