#pragma once
// The pictures of the entry buttons, Close and banner.

#include <string_view>

#include "config/LaunchEntry.h"
#include "seams/LauncherControls.h"

namespace ql {

// The entry button's picture at the button's size; black and white and disabled when the
// entry is unavailable. Nothing happens when the button does not exist.
void LoadEntryImage(int entryIndex, const LaunchEntry& entry, LauncherControls& window);

// The Close button's picture, at the button's size.
void LoadCloseImage(std::u16string_view path, LauncherControls& window);

// The banner's picture, at the banner's size (the size it took from its template bitmap).
void LoadBannerImage(std::u16string_view path, LauncherControls& window);

}  // namespace ql
