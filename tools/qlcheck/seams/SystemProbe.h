#pragma once
// Questions only Windows can answer: whether the display accepts a screen mode, and what
// drive K: stands for now. The native qlcheck has no probe and leaves them out.

#include <cstdint>
#include <optional>
#include <string>

namespace ql {

struct ModeTest {
    bool accepted = false;
    std::int32_t result = 0;  // the display settings call's result code
};

class SystemProbe {
public:
    virtual ~SystemProbe() = default;
    // Asks the first display attached to the desktop whether it could be set to this mode,
    // changing nothing; none when there is no such display or its mode cannot be read.
    virtual std::optional<ModeTest> TestScreenMode(std::int32_t width, std::int32_t height) = 0;
    // The target of drive K: (such as \??\C:\Apps); none when K: is not defined.
    virtual std::optional<std::u16string> DriveKTarget() = 0;
};

}  // namespace ql
