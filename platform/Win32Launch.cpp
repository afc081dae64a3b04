/*
 * Builds the Win32 side of one launch as locals of a single call and hands them, bundled in a
 * LaunchPlatform, to OnEntryDoubleClicked, which drives the launch through them.
 */
#include "platform/Win32Launch.h"

#include "launch/EntryLaunch.h"
#include "platform/Win32CurrentDirectory.h"
#include "platform/Win32Display.h"
#include "platform/Win32Processes.h"
#include "platform/Win32Sleeper.h"
#include "platform/Win32Trace.h"
#include "platform/Win32WindowApi.h"

namespace ql::win32 {

namespace {

class Win32LauncherWindowShow final : public LauncherWindowShow {
public:
    explicit Win32LauncherWindowShow(HWND window) : window_(window) {}
    void Minimise() override { ShowWindow(window_, SW_MINIMIZE); }
    // Windows decides whether a process may take the foreground; a refusal is not passed on to the
    // caller.
    void BringToForeground() override { SetForegroundWindow(window_); }
    void Restore() override { ShowWindow(window_, SW_RESTORE); }
    void ShowMaximised() override { ShowWindow(window_, SW_SHOWMAXIMIZED); }

private:
    // Borrowed: this class never destroys the window.
    HWND window_;
};

}  // namespace

void RunEntryDoubleClick(HWND launcherWindow, int entryIndex, LaunchEntries& entries) {
    // Locals are destroyed in reverse order, so trace goes before the output and clock it is built
    // from, and platform before everything it was given.
    Win32DebugOutput debugOutput;
    Win32TickClock clock;
    LaunchTrace trace{debugOutput, clock, entryIndex};  // times count from the double-click

    Win32DisplayApi display;
    Win32ProcessApi processes;
    Win32CurrentDirectory currentDirectory;
    Win32WindowApi windows;
    Win32Sleeper sleeper;
    Win32LauncherWindowShow launcherWindowShow{launcherWindow};
    LaunchPlatform platform{display, processes, currentDirectory, windows,
                            sleeper, launcherWindowShow, trace};
    OnEntryDoubleClicked(platform, entries, entryIndex);
}

}  // namespace ql::win32
