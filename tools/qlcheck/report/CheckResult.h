#pragma once
// Everything one run of qlcheck found, for the report writers.

#include <optional>
#include <string>

#include "config/LaunchEntry.h"
#include "tools/qlcheck/NotOpened.h"
#include "tools/qlcheck/warnings/EntryChecks.h"
#include "tools/qlcheck/warnings/ReadFacts.h"
#include "tools/qlcheck/warnings/WarningList.h"

namespace ql {

struct CheckResult {
    std::u16string commandTail;
    // The menu file's path as the command names it, whole: the launcher's own field
    // (config.configPath) takes at most 127 characters and stays empty for a longer path.
    std::u16string menuPath;
    bool opened = false;
    NotOpened notOpened = NotOpened::None;  // why not, when the file was not opened
    LaunchEntries entries;
    LauncherConfig config;
    ReadFacts facts;
    EntryChecks checks;
    WindowPictures windowPictures;
    WarningList warnings;
    bool probed = false;                   // the system was asked (qlcheck.exe on Windows)
    std::optional<std::u16string> driveK;  // what K: stands for now, when probed
};

}  // namespace ql
