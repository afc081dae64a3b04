#include "launch/EntryLaunch.h"

#include <string>

#include "launch/CompanionNotifier.h"
#include "launch/DisplayModeSwitch.h"
#include "launch/DriveMapping.h"
#include "launch/ProgramRunner.h"
#include "launch/WorkingDirectory.h"

namespace ql {

namespace {

std::u16string DescribeDisplayResult(const DisplayModeResult& result) {
    switch (result.outcome) {
        case DisplayModeOutcome::NoDisplay: return u"no display attached to the desktop";
        case DisplayModeOutcome::ModeUnreadable: return u"current mode unreadable";
        case DisplayModeOutcome::AlreadySet: return u"already in this mode";
        case DisplayModeOutcome::Changed: return u"changed (result " + DecimalText(result.changeResult) + u")";
        case DisplayModeOutcome::Refused: return u"refused (result " + DecimalText(result.changeResult) + u")";
    }
    return u"";
}

void SwitchDisplay(LaunchPlatform& platform, std::u16string_view purpose, std::int32_t width,
                   std::int32_t height) {
    const DisplayModeResult result = SetDisplayMode(platform.display, platform.sleeper, width, height);
    std::u16string event(purpose);
    event += u" " + DecimalText(width) + u"x" + DecimalText(height) + u": ";
    event += DescribeDisplayResult(result);
    platform.trace.Step(event);
}

void NotifyCompanionTraced(LaunchPlatform& platform) {
    switch (NotifyCompanion(platform.windows, platform.sleeper)) {
        case NotifyOutcome::Posted: platform.trace.Step(u"companion notified"); break;
        case NotifyOutcome::NoCompanion: platform.trace.Step(u"companion not notified: no window \"Launch\""); break;
        case NotifyOutcome::NoEditChild: platform.trace.Step(u"companion not notified: no Edit child"); break;
        case NotifyOutcome::GaveUp: platform.trace.Step(u"companion not notified: 3 posts failed"); break;
    }
}

void RunPreStartProgram(LaunchPlatform& platform, LaunchEntry& entry) {
    ChangeDirectory(kPreStartDirectory, platform.currentDirectory, platform.trace);
    const std::uint32_t error = RunProgram(
        {u"pre-start program", kPreStartProgram, u"", kPreStartWaitSeconds}, platform.processes,
        platform.trace);
    if (error != 0) entry.launchFailed = 1;
}

bool IsEntryIndex(std::int32_t index) { return index >= 0 && index < kEntryCount; }

}  // namespace

void StartEntry(LaunchPlatform& platform, LaunchEntries& entries, std::int32_t index) {
    if (!IsEntryIndex(index)) {
        platform.trace.Step(u"no such entry, nothing started");
        return;
    }
    LaunchEntry& entry = entries[static_cast<std::size_t>(index)];
    entry.launchFailed = 0;

    MapEntryDrive(entry, platform.processes, platform.currentDirectory, platform.trace);
    if (index == kPreStartEntry) {
        RunPreStartProgram(platform, entry);
    } else {
        SetEntryWorkingDirectory(entry, platform.currentDirectory, platform.trace);
    }
    SwitchDisplay(platform, u"display for program", entry.displayWidth, entry.displayHeight);
    RunProgram({u"program", entry.programPath.view(), entry.programArgs.view(), kNoWaitLimit},
               platform.processes, platform.trace);
    SwitchDisplay(platform, u"display reset to", kResetWidth, kResetHeight);
    NotifyCompanionTraced(platform);
}

void OnEntryDoubleClicked(LaunchPlatform& platform, LaunchEntries& entries, std::int32_t index) {
    platform.launcherWindow.Minimise();
    platform.trace.Step(u"double-click: launcher minimised");
    StartEntry(platform, entries, index);
    if (index == kPreStartEntry && entries[kPreStartEntry].launchFailed == 0) {
        platform.trace.Step(u"return pause " + DecimalText(kPreStartReturnPauseMs) + u" ms");
        platform.sleeper.SleepMs(kPreStartReturnPauseMs);
    }
    platform.launcherWindow.BringToForeground();
    platform.launcherWindow.Restore();
    platform.launcherWindow.ShowMaximised();
    platform.trace.Step(u"launcher back in front, maximised");
}

}  // namespace ql
