#pragma once
// The current directory a launched program inherits.

#include <optional>
#include <string_view>

#include "config/LaunchEntry.h"
#include "launch/LaunchTrace.h"
#include "seams/CurrentDirectory.h"

namespace ql {

// Sets the current directory and traces whether that worked; a failure keeps the old one.
void ChangeDirectory(std::u16string_view directory, CurrentDirectory& currentDirectory, LaunchTrace& trace);

// The directory an ordinary entry's program runs in: everything in programPath before the
// first "launch.exe" (case-sensitive, anywhere in the path); no value when there is none.
std::optional<std::u16string_view> EntryWorkingDirectory(const LaunchEntry& entry);

// Changes to EntryWorkingDirectory when there is one; otherwise leaves the current directory.
void SetEntryWorkingDirectory(const LaunchEntry& entry, CurrentDirectory& currentDirectory, LaunchTrace& trace);

}  // namespace ql
