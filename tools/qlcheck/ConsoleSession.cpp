#include "tools/qlcheck/ConsoleSession.h"

namespace ql {

ConsoleSession::ConsoleSession(ConsoleApi& console) : console_(console) {
    const std::optional<std::uint32_t> mode = console_.OutputMode();
    if (!mode) return;
    const std::uint32_t codePage = console_.OutputCodePage();
    if (codePage != kUtf8CodePage && console_.SetOutputCodePage(kUtf8CodePage)) changedCodePage_ = codePage;
    if ((*mode & kVirtualTerminalProcessing) != 0) {
        colour_ = true;
    } else if (console_.SetOutputMode(*mode | kVirtualTerminalProcessing)) {
        colour_ = true;
        changedMode_ = mode;
    }
}

ConsoleSession::~ConsoleSession() {
    if (changedMode_) console_.SetOutputMode(*changedMode_);
    if (changedCodePage_) console_.SetOutputCodePage(*changedCodePage_);
}

}  // namespace ql
