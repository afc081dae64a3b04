#pragma once
// After the load: which entries the launcher would offer, and the files and directories the
// menu names that are missing or wrong.

#include <array>
#include <string>
#include <string_view>

#include "config/LaunchEntry.h"
#include "tools/qlcheck/seams/CheckFileSystem.h"
#include "tools/qlcheck/seams/SystemProbe.h"
#include "tools/qlcheck/warnings/ReadFacts.h"
#include "tools/qlcheck/warnings/WarningList.h"
#include "ui/EntryAvailability.h"

namespace ql {

struct EntryCheck {
    std::u16string testPath;          // the program's path after the K: translation
    std::u16string_view prerequisite; // the fixed file entries 3 and 6 need as well, else empty
    Availability availability = Availability::NoProgram;
    std::optional<ModeTest> modeTest; // what the display said to the entry's screen mode, if asked
};

using EntryChecks = std::array<EntryCheck, kEntryCount>;

// Decides availability the way the launcher does, and warns about missing K: directories,
// images that are missing or no bitmaps, program paths split at a blank although the longer
// path exists, and (with a probe) screen modes the display refuses.
EntryChecks CheckEntries(const LaunchEntries& entries, const ReadFacts& facts, CheckFileSystem& files,
                         SystemProbe* probe, WarningList& warnings);

// The Close and banner images the reader passed to the window.
void CheckWindowImages(const ReadFacts& facts, CheckFileSystem& files, WarningList& warnings);

}  // namespace ql
