/*
 * Looks up the companion's edit control once, then posts to that same handle until a post succeeds
 * or the attempts run out.
 */
#include "launch/CompanionNotifier.h"

namespace ql {

NotifyOutcome NotifyCompanion(WindowMessaging& windows, Sleeper& sleeper) {
    constexpr int kAttempts = 3;
    constexpr std::uint32_t kRetryPauseMs = 1000;

    const WindowHandle companion = windows.FindTopLevelWindow(u"Launch");
    if (companion == kNoWindow) return NotifyOutcome::NoCompanion;
    const WindowHandle target = windows.FindChildByClass(companion, u"Edit");
    if (target == kNoWindow) return NotifyOutcome::NoEditChild;

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (windows.Post(target, WM_LAUNCHER_NOTIFY, 1, 1)) return NotifyOutcome::Posted;
        // The last failed attempt is followed by a pause too, so giving up takes 3000 ms.
        sleeper.SleepMs(kRetryPauseMs);
    }
    return NotifyOutcome::GaveUp;
}

}  // namespace ql
