#pragma once
#include <string>
#include <string_view>

#include "config/LaunchEntry.h"
#include "ui/FileSystem.h"

namespace ql {

// The path tested for the entry's program: at the first "K:" in programPath the drive is
// replaced by mapDirectory (joined as they are), because K: is mapped only at launch time.
std::u16string AvailabilityTestPath(const LaunchEntry& entry);

// A file that must exist as well for the entry to be available; empty for most entries.
std::u16string_view PrerequisiteFile(int entryIndex);

// Whether the entry can be launched: its program exists and so does its prerequisite file.
bool IsEntryAvailable(int entryIndex, const LaunchEntry& entry, FileSystem& files);

}  // namespace ql
