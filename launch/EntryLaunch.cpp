#include "launch/EntryLaunch.h"

#include <string>

#include "config/DecimalText.h"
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
    // Reached only by a value outside the enumerators.
    return u"";
}

void SwitchDisplay(LaunchSeams& seams, std::u16string_view purpose, std::int32_t width, std::int32_t height) {
    const DisplayModeResult result = SetDisplayMode(seams.display, seams.sleeper, width, height);
    std::u16string event(purpose);
    event += u" " + DecimalText(width) + u"x" + DecimalText(height) + u": ";
    event += DescribeDisplayResult(result);
    seams.trace.Step(event);
}

void NotifyCompanionTraced(LaunchSeams& seams) {
    switch (NotifyCompanion(seams.windows, seams.sleeper)) {
        case NotifyOutcome::Posted: seams.trace.Step(u"companion notified"); break;
        case NotifyOutcome::NoCompanion: seams.trace.Step(u"companion not notified: no window \"Launch\""); break;
        case NotifyOutcome::NoEditChild: seams.trace.Step(u"companion not notified: no Edit child"); break;
        case NotifyOutcome::GaveUp: seams.trace.Step(u"companion not notified: 3 posts failed"); break;
    }
}

void RunPreStartProgram(LaunchSeams& seams, LaunchEntry& entry) {
    ChangeDirectory(kPreStartDirectory, seams.currentDirectory, seams.trace);
    const std::uint32_t error =
        RunProgram({u"pre-start program", kPreStartProgram, u"", kPreStartWaitSeconds}, seams.processes, seams.trace);
    // RunProgram returns 0 once the program has started, so running past the 10 second wait does
    // not count as a failure.
    if (error != 0) entry.launchFailed = 1;
}

bool IsEntryIndex(std::int32_t index) { return index >= 0 && index < kEntryCount; }

}  // namespace

void StartEntry(LaunchSeams& seams, LaunchEntries& entries, std::int32_t index) {
    if (!IsEntryIndex(index)) {
        seams.trace.Step(u"no such entry, nothing started");
        return;
    }
    LaunchEntry& entry = entries[static_cast<std::size_t>(index)];
    // Clears the result of an earlier launch, which would otherwise suppress the return pause for
    // entry 2.
    entry.launchFailed = 0;

    // Must precede the pre-start program, whose path and directory are on K:.
    MapEntryDrive(entry, seams.processes, seams.currentDirectory, seams.trace);
    if (index == kPreStartEntry) {
        RunPreStartProgram(seams, entry);
    } else {
        SetEntryWorkingDirectory(entry, seams.currentDirectory, seams.trace);
    }
    SwitchDisplay(seams, u"display for program", entry.displayWidth, entry.displayHeight);
    // The result is ignored: even if the program could not start, the screen is reset and the
    // companion notified.
    RunProgram({u"program", entry.programPath.view(), entry.programArgs.view(), kNoWaitLimit}, seams.processes,
               seams.trace);
    SwitchDisplay(seams, u"display reset to", kResetWidth, kResetHeight);
    NotifyCompanionTraced(seams);
}

void OnEntryDoubleClicked(LaunchSeams& seams, LaunchEntries& entries, std::int32_t index) {
    seams.launcherWindow.Minimise();
    seams.trace.Step(u"double-click: launcher minimised");
    StartEntry(seams, entries, index);
    // The index test comes first, so entries is read only for entry 2, whose flag StartEntry has
    // just set.
    if (index == kPreStartEntry && entries[kPreStartEntry].launchFailed == 0) {
        seams.trace.Step(u"return pause " + DecimalText(kPreStartReturnPauseMs) + u" ms");
        seams.sleeper.SleepMs(kPreStartReturnPauseMs);
    }
    // Runs for a bad index as well, since the launcher was minimised before the index was checked.
    seams.launcherWindow.BringToForeground();
    seams.launcherWindow.Restore();
    seams.launcherWindow.ShowMaximised();
    seams.trace.Step(u"launcher back in front, maximised");
}

}  // namespace ql
