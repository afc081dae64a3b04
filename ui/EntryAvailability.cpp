/*
 * Decides whether an entry can be launched by looking up its program and then, for some entries, a
 * second file. DecideAvailability holds the rule and leaves the lookup to its caller;
 * IsEntryAvailable supplies one based on FileSystem and reduces the answer to yes or no.
 */
#include "ui/EntryAvailability.h"

namespace ql {

std::u16string AvailabilityTestPath(const LaunchEntry& entry) {
    const std::u16string_view program = entry.programPath.view();
    const std::size_t drive = program.find(u"K:");
    if (drive == std::u16string_view::npos) return std::u16string(program);
    // Skips the two characters of "K:" and keeps the backslash after them: "K:\App\a.exe" with
    // mapDirectory "D:\Menu" gives "D:\Menu\App\a.exe".
    return std::u16string(entry.mapDirectory.view()).append(program.substr(drive + 2));
}

std::u16string_view PrerequisiteFile(int entryIndex) {
    switch (entryIndex) {
        case 2: return u"C:\\ZEP_API\\System\\TORVEX\\EXE\\launch.exe";
        case 5: return u"C:\\Palvex\\QDSRepair\\System\\APPS\\QDSRepair\\QDS.exe";
        default: return {};
    }
}

Availability DecideAvailability(int entryIndex, const LaunchEntry& entry, const PathLookup& lookup) {
    if (entry.programPath.empty()) return Availability::NoProgram;
    // The program is looked up first, so when both files are missing the answer is ProgramMissing.
    switch (lookup(AvailabilityTestPath(entry))) {
        case PathAnswer::Unknown: return Availability::NotCheckable;
        case PathAnswer::Missing: return Availability::ProgramMissing;
        case PathAnswer::Exists: break;
    }
    const std::u16string_view prerequisite = PrerequisiteFile(entryIndex);
    if (prerequisite.empty()) return Availability::Available;
    switch (lookup(prerequisite)) {
        case PathAnswer::Unknown: return Availability::NotCheckable;
        case PathAnswer::Missing: return Availability::PrerequisiteMissing;
        case PathAnswer::Exists: break;
    }
    return Availability::Available;
}

bool IsEntryAvailable(int entryIndex, const LaunchEntry& entry, FileSystem& files) {
    // FileSystem answers only yes or no, so NotCheckable cannot come out of this lookup.
    const auto exists = [&](std::u16string_view path) {
        return files.PathExists(path) ? PathAnswer::Exists : PathAnswer::Missing;
    };
    return DecideAvailability(entryIndex, entry, exists) == Availability::Available;
}

}  // namespace ql
