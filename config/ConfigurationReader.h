#pragma once
// Reads a configuration file into the eight entries and the window-wide settings, and passes
// each change of the window to the view as it reads it.

#include <optional>
#include <string_view>

#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "config/ReadObserver.h"
#include "seams/ConfigFiles.h"

namespace ql {

// The window's background colour when the file gives no valid -k.
constexpr Rgb kDefaultBackground{232, 232, 232};

// Resets the records, opens the file at path (or reports it missing to the view and returns),
// reads it line by line, and finally sets the default background colour if no valid -k set one.
// observer, when given, hears what the reader takes and ignores; it changes nothing.
// Returns how the reading ended; none when the file did not open.
std::optional<ReadEndEvent> LoadConfigurationFile(std::u16string_view path, LauncherView& view, ConfigFiles& api,
                                                  LaunchEntries& entries, LauncherConfig& config,
                                                  ReadObserver* observer = nullptr);

// The launcher's way in: the file named with -f in the command tail (TakeConfigPath), read
// with LoadConfigurationFile.
std::optional<ReadEndEvent> LoadConfiguration(std::u16string_view commandTail, LauncherView& view, ConfigFiles& api,
                                              LaunchEntries& entries, LauncherConfig& config,
                                              ReadObserver* observer = nullptr);

}  // namespace ql
