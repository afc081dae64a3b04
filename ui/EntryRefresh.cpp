/*
 * Brings each entry's availability, picture and button text up to date, one entry after the other.
 */
#include "ui/EntryRefresh.h"

#include "ui/EntryAvailability.h"
#include "ui/EntryControls.h"
#include "ui/EntryImages.h"

namespace ql {

void RefreshEntries(LaunchEntries& entries, FileSystem& files, LauncherControls& window) {
    for (int i = 0; i < kEntryCount; ++i) {
        LaunchEntry& entry = entries[static_cast<std::size_t>(i)];
        // Must be stored before LoadEntryImage, which reads it to choose black and white and to
        // disable the button.
        entry.available = IsEntryAvailable(i, entry, files) ? 1 : 0;
        LoadEntryImage(i, entry, window);
        window.SetControlText(EntryControlMap(i).buttonId, u"");
    }
}

}  // namespace ql
