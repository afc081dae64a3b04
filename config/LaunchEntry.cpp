/*
 * Restores starting values by assigning default-constructed records, so newly added fields are
 * reset too.
 */
#include "config/LaunchEntry.h"

namespace ql {

void ResetConfiguration(LaunchEntries& entries, LauncherConfig& config) {
    entries.fill(LaunchEntry{});
    LauncherConfig fresh;
    fresh.background = config.background;
    config = fresh;
}

}  // namespace ql
