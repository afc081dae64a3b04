#pragma once
// The launcher's own window as the launch sequence moves it out of the way and back.

namespace ql {

class LauncherShowState {
public:
    virtual ~LauncherShowState() = default;
    virtual void Minimise() = 0;           // ShowWindow SW_MINIMIZE
    virtual void BringToForeground() = 0;  // SetForegroundWindow
    virtual void Restore() = 0;            // ShowWindow SW_RESTORE
    virtual void ShowMaximised() = 0;      // ShowWindow SW_SHOWMAXIMIZED
};

}  // namespace ql
