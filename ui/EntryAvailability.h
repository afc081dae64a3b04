#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "config/LaunchEntry.h"
#include "seams/FileSystem.h"

namespace ql {

// The path tested for the entry's program: at the first "K:" in programPath the drive is
// replaced by mapDirectory (joined as they are), because K: is mapped only at launch time.
std::u16string AvailabilityTestPath(const LaunchEntry& entry);

// A file that must exist as well for the entry to be available; empty for most entries.
std::u16string_view PrerequisiteFile(int entryIndex);

enum class Availability {
    Available,
    NoProgram,            // no -e value at all
    ProgramMissing,       // nothing at the tested path
    PrerequisiteMissing,  // entries 2 and 5 (the third and sixth): their fixed prerequisite file is missing
    NotCheckable,         // a path whose existence cannot be told (qlcheck outside Windows)
};

enum class PathAnswer { Exists, Missing, Unknown };
using PathLookup = std::function<PathAnswer(std::u16string_view path)>;

// The availability rule, for the launcher and qlcheck alike: the entry has a program, it
// exists at AvailabilityTestPath, and so does the entry's prerequisite file.
Availability DecideAvailability(int entryIndex, const LaunchEntry& entry, const PathLookup& lookup);

// Whether the entry can be launched, by DecideAvailability.
bool IsEntryAvailable(int entryIndex, const LaunchEntry& entry, FileSystem& files);

}  // namespace ql
