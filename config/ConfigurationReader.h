#pragma once
// Reads the configuration file named with -f in the command tail into the eight entries and
// the window-wide settings, and passes each change of the window to the view as it reads it.

#include <string_view>

#include "config/ConfigSource.h"
#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "config/ReadObserver.h"

namespace ql {

// Resets the records, opens the file (or reports it missing to the view and returns), reads
// it line by line, and finally makes the background brush if no valid -k made one.
// observer, when given, hears what the reader takes and ignores; it changes nothing.
void LoadConfiguration(std::u16string_view commandTail, LauncherView& view, ConfigPlatform& platform,
                       LaunchEntries& entries, LauncherConfig& config, ReadObserver* observer = nullptr);

}  // namespace ql
