#pragma once
// The entry buttons after the configuration is read: which entries can be launched, and how
// their buttons look.

#include "config/LaunchEntry.h"
#include "seams/FileSystem.h"
#include "seams/LauncherControls.h"

namespace ql {

// For every entry in order: decide and store `available`, load the button's picture, clear
// the button's text (its label keeps the title).
void RefreshEntries(LaunchEntries& entries, FileSystem& files, LauncherControls& window);

}  // namespace ql
