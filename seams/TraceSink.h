#pragma once
// Where the launcher's trace lines go (the platform's debug output).

#include <string_view>

namespace ql {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void Write(std::u16string_view line) = 0;
};

}  // namespace ql
