#include "tools/qlcheck/ConsoleSession.h"

namespace ql {

// A spin lock: it is taken by a console control handler's thread and by a signal handler,
// where no blocking primitive of the platform may be used, and held only for a few calls.
class ConsoleSession::Lock {
public:
    explicit Lock(std::atomic<bool>& busy) : busy_(busy) {
        while (busy_.exchange(true, std::memory_order_acquire)) {
        }
    }
    ~Lock() { busy_.store(false, std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::atomic<bool>& busy_;
};

void ConsoleSession::Open(Console& console) noexcept {
    const Lock lock(busy_);
    if (closed_) return;
    const std::optional<std::uint32_t> mode = console.OutputMode();
    if (!mode) return;
    const std::uint32_t codePage = console.OutputCodePage();
    if (codePage != kUtf8CodePage && console.SetOutputCodePage(kUtf8CodePage)) changedCodePage_ = codePage;
    if ((*mode & kVirtualTerminalProcessing) != 0) {
        colour_ = true;
    } else if (console.SetOutputMode(*mode | kVirtualTerminalProcessing)) {
        colour_ = true;
        changedMode_ = mode;
    }
}

void ConsoleSession::Close(Console& console) noexcept {
    const Lock lock(busy_);
    if (closed_) return;
    closed_ = true;
    if (changedMode_) console.SetOutputMode(*changedMode_);
    if (changedCodePage_) console.SetOutputCodePage(*changedCodePage_);
}

}  // namespace ql
