#include "ui/EntryAvailability.h"

namespace ql {

std::u16string AvailabilityTestPath(const LaunchEntry& entry) {
    const std::u16string_view program = entry.programPath.view();
    const std::size_t drive = program.find(u"K:");
    if (drive == std::u16string_view::npos) return std::u16string(program);
    return std::u16string(entry.mapDirectory.view()).append(program.substr(drive + 2));
}

std::u16string_view PrerequisiteFile(int entryIndex) {
    switch (entryIndex) {
        case 2: return u"C:\\ZEP_API\\System\\TORVEX\\EXE\\launch.exe";
        case 5: return u"C:\\Palvex\\QDSRepair\\System\\APPS\\QDSRepair\\QDS.exe";
        default: return {};
    }
}

bool IsEntryAvailable(int entryIndex, const LaunchEntry& entry, FileSystem& files) {
    if (!files.PathExists(AvailabilityTestPath(entry))) return false;
    const std::u16string_view prerequisite = PrerequisiteFile(entryIndex);
    return prerequisite.empty() || files.PathExists(prerequisite);
}

}  // namespace ql
