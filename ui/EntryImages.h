#pragma once
// Which entries can be launched, and the pictures of the entry buttons, Close and banner.

#include <string_view>

#include "config/LaunchEntry.h"
#include "ui/FileSystem.h"
#include "ui/LauncherWindow.h"

namespace ql {

// For every entry in order: decide and store `available`, load the button's picture, clear
// the button's text (its label keeps the title).
void RefreshEntries(LaunchEntries& entries, FileSystem& files, LauncherWindow& window);

// The entry button's picture at the button's size; black and white and disabled when the
// entry is unavailable. Nothing happens when the button does not exist.
void LoadEntryImage(int entryIndex, const LaunchEntry& entry, LauncherWindow& window);

// The Close button's picture, at the button's size.
void LoadCloseImage(std::u16string_view path, LauncherWindow& window);

// The banner's picture, at the banner's size (the size it took from its template bitmap).
void LoadBannerImage(std::u16string_view path, LauncherWindow& window);

}  // namespace ql
