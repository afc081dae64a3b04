/*
 * Remaps drive K: by running subst.exe twice, first to remove the old mapping and then, if the
 * entry names a directory, to create the new one.
 */
#include "launch/DriveMapping.h"

#include "launch/ArgumentQuoting.h"
#include "launch/ProgramRunner.h"
#include "launch/WorkingDirectory.h"

namespace ql {

std::u16string MapDriveKCommandLine(std::u16string_view directory) {
    // D:\My Games gives subst.exe k: "D:\My Games"; without the quotes subst would see two
    // arguments.
    return u"subst.exe k: " + QuoteArgument(directory);
}

void MapEntryDrive(const LaunchEntry& entry, Processes& processes, CurrentDirectory& currentDirectory,
                   LaunchTrace& trace) {
    const std::u16string systemDirectory = processes.SystemDirectory();
    if (systemDirectory.empty()) {
        // Never "\subst.exe", which would be looked for at the root of the current drive.
        trace.Step(u"drive K: not changed: no system directory");
        return;
    }
    const std::u16string substPath = systemDirectory + u"\\subst.exe";

    ChangeDirectory(kSubstDirectory, currentDirectory, trace);
    // Unmapping comes first because subst refuses a letter that is already substituted. It also
    // means an entry without a directory does not inherit the previous entry's K:.
    RunProgram({u"subst (unmap K:)", substPath, kUnmapDriveKCommandLine, kNoWaitLimit, StartKind::ConsoleTool},
               processes, trace);
    if (entry.mapDirectory.empty()) {
        trace.Step(u"drive K: left unmapped (no directory)");
        return;
    }

    ChangeDirectory(kSubstDirectory, currentDirectory, trace);
    const std::u16string mapCommand = MapDriveKCommandLine(entry.mapDirectory.view());
    const std::u16string role = u"subst (map K: to " + std::u16string(entry.mapDirectory.view()) + u")";
    RunProgram({role, substPath, mapCommand, kNoWaitLimit, StartKind::ConsoleTool}, processes, trace);
}

}  // namespace ql
